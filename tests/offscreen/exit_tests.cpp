// Every way of ending the real program leaves the process with status 0 and without a question, and
// keeps the picture among the recovered ones first.
#include <QTest>
#include <QWindow>

#include "app/event_loop.h"
#include "app/menu_bar.h"
#include "app/menu_commands.h"
#include "file/recovered_pictures.h"
#include "app/editor_session.h"
#include "offscreen_fixture.h"

#include <QDir>
#include <QFile>
#include <cstdlib>

namespace {

// ask runs inside the death-test child, just before runEventLoop.
struct ExitCase {
    const char* name;
    std::function<void()> ask;
};

const ExitCase ExitCases[] = {
    {"CloseButton", [] { mainWindow->windowHandle()->close(); }},
    {"CloseMenuItem", [] { handleMenuCommand(MenuClose); }},
    {"ControlQ", [] { QTest::keyClick(canvasWidgets[PickerCanvas], Qt::Key_Q, Qt::ControlModifier); }},
    {"EscapeHeld", [] { QTest::keyPress(canvasWidgets[ScreenCanvas], Qt::Key_Escape); }},
    {"EscapeHeldDuringAMenuCommand",
     [] {
         // Escape is pressed, the queued events are dropped and a menu Open event is posted, so
         // the loop meets a menu command while Escape is still held.
         QTest::keyPress(canvasWidgets[ScreenCanvas], Qt::Key_Escape);
         clearEventQueue();
         postMenuEvent(MenuOpen);
     }},
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

// Exit tests run in a fresh copy of the test program, which inherits the environment: the state folder
// made here is the one that copy writes to.
class Ending : public QtProgramTest, public ::testing::WithParamInterface<ExitCase> {
protected:
    // The first run points XDG_STATE_HOME at a temporary folder named after the process id. The
    // child copy inherits that value, finds "tegrel-exit-state" in it and uses the same folder, so
    // the parent can read what the child wrote.
    void SetUp() override {
        QtProgramTest::SetUp();
        const char* state = std::getenv("XDG_STATE_HOME");
        if (state == nullptr || !QString(state).contains("tegrel-exit-state")) {
            stateFolder = QDir::temp().filePath("tegrel-exit-state-" + QString::number(QCoreApplication::applicationPid()));
            setenv("XDG_STATE_HOME", QFile::encodeName(stateFolder).constData(), 1);
        } else {
            stateFolder = QFile::decodeName(state);
        }
    }
    QString stateFolder;
};

TEST_P(Ending, KeepsThePictureAndLeavesTheProcessWithStatusZero) {
    // Removes what an earlier run left, so that exactly one kept picture can be counted.
    QDir(stateFolder).removeRecursively();
    shownScreen(session).codes[41] = 1;
    shownScreen(session).colours[41] = 2;
    EXPECT_EXIT(
        {
            GetParam().ask();
            runEventLoop();
        },
        ::testing::ExitedWithCode(0), "");
    const QDir recovered(QString::fromStdString(recoveredFolder()));
    const QStringList kept = recovered.entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(kept.size(), 1) << "exactly one picture kept, in " << recovered.path().toStdString();
    QFile file(recovered.filePath(kept[0]));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file holds 2001 bytes. The colour of cell 41 sits at 1041, 1000 bytes after its code,
    // and the last byte is the background, which stays 6 because the test never sets it.
    ASSERT_EQ(bytes.size(), 2001);
    EXPECT_EQ(bytes[41], 1);
    EXPECT_EQ(bytes[1041], 2);
    EXPECT_EQ(bytes[2000], 6);
    QDir(stateFolder).removeRecursively();
}

INSTANTIATE_TEST_SUITE_P(EveryWay, Ending, ::testing::ValuesIn(ExitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A close request that is posted, waited for and routed must end the process with status 0.
TEST_F(QtProgramTest, RoutedCloseRequestEnds) {
    EXPECT_EXIT(
        {
            postCloseEvent();
            waitEvent();
            routeEvent();
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
