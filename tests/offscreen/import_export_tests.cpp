// Import and Export on the real window: real files, the real dialogs answered from a timer, and every
// result compared with what the real tegrel-convert makes of the same picture or file.
#include <sys/resource.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <random>
#include <tuple>

#include "app/menu_bar.h"
#include "app/event_loop.h"
#include "dialog_answers.h"
#include "picture_bytes.h"
#include "app/menu_commands.h"
#include "file/import_export.h"
#include "file/raw_text_file.h"
#include "model/cell_edits.h"
#include "app/editor_session.h"
#include "platform/canvas.h"
#include "platform/window.h"
#include "support/run_process.h"
#include "support/test_names.h"

namespace {

// Random codes and colour bytes (above 15 too) on background 11, from a fixed seed.
void paintBusyPicture() {
    // The fixed seed gives the same picture on each run. Each mt19937 output is cut to its low
    // byte, so codes and colours cover 0 to 255.
    std::mt19937 random(22);
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        shownScreen(session).codes[cell] = uint8_t(random());
        shownScreen(session).colours[cell] = uint8_t(random());
    }
    shownScreen(session).background = 11;
}

// Soft gradients, a round shape and noise, as a photograph has; no picture fits it exactly.
QImage photograph(int width, int height) {
    // Seed 7 makes the noise repeatable. For 400x300, pixels within radius 100 of (200, 150)
    // satisfy dx²+dy² < 300²/9 = 10000. They get an orange-like colour, while the rest get
    // gradients in x and y, each with noise from 0 to 23.
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int inside = (x - width / 2) * (x - width / 2) + (y - height / 2) * (y - height / 2) < height * height / 9;
            const int noise = int(random() % 24);
            image.setPixel(x, y, qRgb(inside ? 220 - noise : 40 + 160 * y / height + noise,
                                      inside ? 160 + noise : 90 + 100 * x / width, inside ? 60 : 170 - noise));
        }
    return image;
}

// The canvas pixels are listed in row-major order, so two whole views can be compared with ==.
std::vector<uint32_t> canvasImage(CanvasId canvas) {
    std::vector<uint32_t> pixels;
    for (int32_t y = 0; y < canvasHeight(canvas); ++y)
        for (int32_t x = 0; x < canvasWidth(canvas); ++x) pixels.push_back(canvasPixel(canvas, x, y));
    return pixels;
}

// Gives the index of the first checked background item, or -1 when none of the 16 is checked.
int checkedBackground() {
    for (int n = 0; n < 16; ++n)
        if (menuChecked(MenuBackgroundBase + n)) return n;
    return -1;
}

// Under one temporary folder, "converter" takes the converter's reference output and "editor"
// takes the editor's. A listing of "editor" can then show any stray file.
class QtImportExport : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkpath("converter"));
        ASSERT_TRUE(QDir(folder.path()).mkpath("editor"));
    }
    QString path(const QString& name) const { return folder.filePath(name); }
    std::string at(const QString& name) const { return path(name).toStdString(); }
    // Runs tegrel-convert with these arguments; fails the test unless it succeeds.
    void convert(const std::vector<std::string>& arguments) const {
        // The command starts with the converter's program path and then takes the arguments in
        // order. An ASSERT failure here ends only this helper.
        std::vector<std::string> command{TEGREL_CONVERT};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const ProcessResult result = runProcess(command);
        ASSERT_EQ(result.status, 0) << result.errors;
    }
    QTemporaryDir folder;
};

const char* charsetWord(int32_t charset) { return charset == CharsetLower ? "lower" : "upper"; }

void useCharset(int32_t charset) { chooseMenuItem(charset == CharsetLower ? MenuLower : MenuUpper); }

// Each File item is listed as its text plus its integer data, with "-" for a separator. The
// expected list puts Import and Export after Save and before the separator that precedes Close.
TEST_F(QtImportExport, FileMenuHoldsImportAndExportBetweenSaveAndClose) {
    QMenu* file = nullptr;
    for (QAction* action : menuBar->actions())
        if (action->text() == "File") file = action->menu();
    ASSERT_NE(file, nullptr);
    std::vector<std::string> items;
    for (const QAction* action : file->actions())
        items.push_back(action->isSeparator() ? "-" : action->text().toStdString() + " " +
                                                          std::to_string(action->data().toInt()));
    EXPECT_EQ(items, (std::vector<std::string>{"Open\tCtrl+O 0", "Save\tCtrl+S 1", "Import...\tCtrl+I 11",
                                               "Export...\tCtrl+E 12", "-", "Close\tCtrl+Q 2"}));
}

// Ctrl+E goes through the window's real key handling. The cancelled dialog is still recorded, with
// the start folder (no trailing slash) in its text.
TEST_F(QtImportExport, ExportDialogOffersEveryFormatTheConverterWritesInTheLastFolder) {
    session.lastDirectory = folder.path().toStdString() + "/";
    cancelNextFileDialog();
    QTest::keyClick(mainWindow, Qt::Key_E, Qt::ControlModifier);
    routeQueuedEvents();
    ASSERT_EQ(seenDialogs().size(), 1u);
    EXPECT_EQ(seenDialogs()[0].title, "Export picture");
    EXPECT_EQ(seenDialogs()[0].text, folder.path());
    EXPECT_EQ(seenDialogs()[0].filters,
              (QStringList{"PNG image (*.png)", "C64 program (*.prg)", "1541 disk image (*.d64)",
                           "Assembler source (*.asm *.s)", "SEQ stream (*.seq)", "Marq's PETSCII C source (*.c)",
                           "Petmate JSON (*.json)", "All files (*)"}));
    EXPECT_EQ(seenDialogs()[0].selectedFilter, "PNG image (*.png)");
}

// Each readable extension appears in both lower and upper case. This combined filter is the one
// the Import dialog selects first.
const QString ReadableFilter =
    "Pictures Tegrel can read (*.png *.jpg *.jpeg *.gif *.bmp *.seq *.c *.json *.petmate *.rawtext "
    "*.PNG *.JPG *.JPEG *.GIF *.BMP *.SEQ *.C *.JSON *.PETMATE *.RAWTEXT)";

TEST_F(QtImportExport, ImportDialogOffersEveryFormatTheConverterReadsInTheLastFolder) {
    session.lastDirectory = folder.path().toStdString() + "/";
    cancelNextFileDialog();
    QTest::keyClick(mainWindow, Qt::Key_I, Qt::ControlModifier);
    routeQueuedEvents();
    ASSERT_EQ(seenDialogs().size(), 1u);
    EXPECT_EQ(seenDialogs()[0].title, "Import picture");
    EXPECT_EQ(seenDialogs()[0].text, folder.path());
    EXPECT_EQ(seenDialogs()[0].filters,
              (QStringList{ReadableFilter, "PNG image (*.png)", "JPEG image (*.jpg *.jpeg)", "GIF image (*.gif)",
                           "BMP image (*.bmp)", "SEQ stream (*.seq)", "Marq's PETSCII C source (*.c)",
                           "Petmate JSON (*.json)", "Petmate project (*.petmate)", "Raw Text (*.rawtext)",
                           "All files (*)"}));
    EXPECT_EQ(seenDialogs()[0].selectedFilter, ReadableFilter);
}

struct ExportCase {
    const char* extension;
    int32_t charset;
};

// PrintTo makes gtest print the case name instead of the struct's raw bytes.
std::string exportCaseName(const ExportCase& c) { return caseName(nameText(c.extension), charsetName(c.charset)); }
void PrintTo(const ExportCase& c, std::ostream* os) { *os << exportCaseName(c); }

class QtExport : public QtImportExport, public ::testing::WithParamInterface<ExportCase> {};

// The converter writes the reference file from the same picture, saved as rawtext with the same
// character set. The editor's export must match it byte for byte.
TEST_P(QtExport, WritesWhatTheConverterWritesAndChangesNothingElse) {
    const ExportCase& c = GetParam();
    useCharset(c.charset);
    paintBusyPicture();
    const QByteArray before = pictureBytes();
    writeFile(path("picture.rawtext"), before);
    const QString name = QString("pic.") + c.extension;
    convert({"--charset", charsetWord(c.charset), at("picture.rawtext"), at("converter/" + name)});

    // A stream has no code for the background; every other format keeps all the editor's picture has.
    const bool noted = std::string(c.extension) == "seq";
    // The full path is typed, so the export lands in "editor" whatever lastDirectory was. The box
    // answer is queued only when the format drops the background.
    typeIntoNextFileDialog(path("editor/" + name));
    if (noted) pressOnNextBox(QMessageBox::Ok);
    chooseMenuItem(MenuExport);

    ASSERT_EQ(seenDialogs().size(), noted ? 2u : 1u) << "a message after the dialog only for what is not kept";
    if (noted) {
        EXPECT_EQ(seenDialogs()[1].title, "Export");
        EXPECT_EQ(seenDialogs()[1].text, path("editor/" + name) +
                                             ": the background colour is not kept: SEQ stream files have no place for it");
    }
    const QByteArray expected = contentsOf(path("converter/" + name));
    ASSERT_GT(expected.size(), 0);
    EXPECT_TRUE(contentsOf(path("editor/" + name)) == expected) << "the exported file differs from the converter's";
    // Only the exported file remains in "editor", so a temporary file used for the write must be
    // gone.
    EXPECT_EQ(QDir(path("editor")).entryList(QDir::Files), QStringList{name}) << "no temporary file is left";
    // The picture and character set stay as they were, while lastDirectory moves to the folder of
    // the export.
    EXPECT_TRUE(pictureBytes() == before);
    EXPECT_EQ(shownScreen(session).charset, c.charset);
    EXPECT_EQ(session.lastDirectory, at("editor") + "/");
}

// Each written format is run in both character sets, and "asm" and "s" are tested as separate
// extensions.
const ExportCase ExportCases[] = {
    {"png", CharsetUpper}, {"png", CharsetLower}, {"prg", CharsetUpper}, {"prg", CharsetLower},
    {"d64", CharsetUpper}, {"d64", CharsetLower}, {"asm", CharsetUpper}, {"asm", CharsetLower},
    {"s", CharsetUpper},   {"s", CharsetLower},   {"seq", CharsetUpper}, {"seq", CharsetLower},
    {"c", CharsetUpper},   {"c", CharsetLower},   {"json", CharsetUpper}, {"json", CharsetLower},
};

INSTANTIATE_TEST_SUITE_P(EveryWrittenFormat, QtExport, ::testing::ValuesIn(ExportCases),
                         [](const auto& info) { return exportCaseName(info.param); });

// A name without an extension takes the selected filter's; a typed extension wins over the filter.
struct NamingCase {
    const char* name;
    const char* typed;
    int entry;
    const char* written;
};

void PrintTo(const NamingCase& c, std::ostream* os) { *os << c.name; }

class QtExportNaming : public QtImportExport, public ::testing::WithParamInterface<NamingCase> {};

// The converter is given the expected file name, so it picks the format from that extension. The
// editor must write the same file under exactly that name.
TEST_P(QtExportNaming, FollowsTheTypedExtensionElseTheFilter) {
    const NamingCase& c = GetParam();
    writeFile(path("picture.rawtext"), pictureBytes());
    convert({"--charset", "upper", at("picture.rawtext"), at(QString("converter/") + c.written)});
    session.lastDirectory = at("editor") + "/";
    typeIntoNextFileDialog(c.typed, c.entry);
    // A ".SEQ" result raises the background note, so its Ok answer is queued first.
    if (QString(c.written).endsWith(".SEQ")) pressOnNextBox(QMessageBox::Ok);
    chooseMenuItem(MenuExport);
    EXPECT_EQ(QDir(path("editor")).entryList(QDir::Files), QStringList{c.written});
    EXPECT_TRUE(contentsOf(path(QString("editor/") + c.written)) == contentsOf(path(QString("converter/") + c.written)));
}

// Traces: "pic" with entry 0 becomes pic.png. "pic.art" with entry 1 keeps the unknown extension
// and gains ".prg". "pic.SEQ" with entry 0 stays a SEQ stream although PNG was selected.
const NamingCase NamingCases[] = {
    {"BareNameTakesPng", "pic", 0, "pic.png"},
    {"BareNameTakesTheDiskImage", "pic", 2, "pic.d64"},
    {"UnknownExtensionTakesTheFilters", "pic.art", 1, "pic.art.prg"},
    {"TypedExtensionWinsOverTheFilter", "pic.SEQ", 0, "pic.SEQ"},
    {"AllFilesWithAnExtension", "pic.json", 7, "pic.json"},
};

INSTANTIATE_TEST_SUITE_P(Names, QtExportNaming, ::testing::ValuesIn(NamingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Filter 7, "All files", gives no extension to add, so a bare name cannot be exported. A message
// says why, and "editor" stays empty.
TEST_F(QtImportExport, ExportWithAllFilesAndNoExtensionSaysWhyAndWritesNothing) {
    session.lastDirectory = at("editor") + "/";
    typeIntoNextFileDialog("pic", 7);
    pressOnNextBox(QMessageBox::Ok);
    chooseMenuItem(MenuExport);
    ASSERT_EQ(seenDialogs().size(), 2u);
    EXPECT_EQ(seenDialogs()[1].title, "Export");
    EXPECT_EQ(seenDialogs()[1].text,
              path("editor/pic") + ": cannot tell the format from its extension; add one or choose a format");
    EXPECT_TRUE(QDir(path("editor")).entryList(QDir::Files).isEmpty());
}

// "jpg" is a format the import filter lists but export does not, so the message names it as
// read-only and no file is written.
TEST_F(QtImportExport, ExportToAFormatOnlyReadSaysSo) {
    session.lastDirectory = at("editor") + "/";
    typeIntoNextFileDialog("pic.jpg");
    pressOnNextBox(QMessageBox::Ok);
    chooseMenuItem(MenuExport);
    ASSERT_EQ(seenDialogs().size(), 2u);
    EXPECT_EQ(seenDialogs()[1].text, path("editor/pic.jpg") + ": the jpeg format can be read, not written");
    EXPECT_TRUE(QDir(path("editor")).entryList(QDir::Files).isEmpty());
}

// The parameter is the answer given to the overwrite box.
class QtExportOverwrite : public QtImportExport, public ::testing::WithParamInterface<QMessageBox::StandardButton> {};

// Entry 4 is the SEQ filter. Both branches record three dialogs: the export dialog, the overwrite
// box, and then either the reopened dialog (after No, then cancelled) or the SEQ background note
// (after Yes).
TEST_P(QtExportOverwrite, NamesTheFileAndOnlyYesReplacesItWhileNoGoesBackToTheDialog) {
    writeFile(path("editor/pic.seq"), "an older file");
    paintBusyPicture();
    writeFile(path("picture.rawtext"), pictureBytes());
    convert({"--charset", "upper", at("picture.rawtext"), at("converter/pic.seq")});
    typeIntoNextFileDialog(path("editor/pic.seq"), 4);
    pressOnNextBox(GetParam());
    // No brings the dialog back; Yes writes the stream, and says that it holds no background.
    if (GetParam() == QMessageBox::No) cancelNextFileDialog();
    else pressOnNextBox(QMessageBox::Ok);
    chooseMenuItem(MenuExport);

    ASSERT_EQ(seenDialogs().size(), 3u);
    EXPECT_EQ(seenDialogs()[1].title, "File exists");
    EXPECT_EQ(seenDialogs()[1].text, "pic.seq already exists.\nOverwrite?");
    EXPECT_EQ(seenDialogs()[1].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(seenDialogs()[1].defaultButton, QMessageBox::Yes);
    if (GetParam() == QMessageBox::No) {
        EXPECT_EQ(seenDialogs()[2].title, "Export picture");
        EXPECT_EQ(seenDialogs()[2].text, path("editor"));
        // After No, the reopened dialog keeps the typed name and the SEQ filter, and starts in
        // "editor".
        EXPECT_EQ(seenDialogs()[2].typedName, "pic.seq");
        EXPECT_EQ(seenDialogs()[2].selectedFilter, "SEQ stream (*.seq)");
    }
    EXPECT_TRUE(contentsOf(path("editor/pic.seq")) ==
                (GetParam() == QMessageBox::Yes ? contentsOf(path("converter/pic.seq")) : QByteArray("an older file")));
}

INSTANTIATE_TEST_SUITE_P(Answers, QtExportOverwrite, ::testing::Values(QMessageBox::No, QMessageBox::Yes),
                         [](const auto& info) { return info.param == QMessageBox::Yes ? "Yes" : "No"; });

TEST_F(QtImportExport, ExportIntoAFolderThatTakesNoFileSaysSoAndKeepsThePicture) {
    paintBusyPicture();
    const QByteArray before = pictureBytes();
    // The start folder is saved so the test can show that a failed export does not move
    // lastDirectory.
    const std::string startDirectory = session.lastDirectory;
    // Not even root may make a file here.
    typeIntoNextFileDialog("/proc/tegrel-export.png");
    pressOnNextBox(QMessageBox::Ok);
    chooseMenuItem(MenuExport);
    ASSERT_EQ(seenDialogs().size(), 2u);
    EXPECT_EQ(seenDialogs()[1].title, "Export");
    EXPECT_EQ(seenDialogs()[1].text, "/proc/tegrel-export.png: cannot be written");
    EXPECT_EQ(seenDialogs()[1].icon, QMessageBox::NoIcon);
    EXPECT_TRUE(pictureBytes() == before);
    EXPECT_EQ(session.lastDirectory, startDirectory);
}

// The queued answers are used in order: Yes for the overwrite box, then Ok for the failure
// message.
TEST_F(QtImportExport, ExportThatFailsPartWayKeepsTheEarlierFileWhole) {
    writeFile(path("editor/pic.asm"), "the earlier file");
    paintBusyPicture();
    typeIntoNextFileDialog(path("editor/pic.asm"));
    pressOnNextBox(QMessageBox::Yes);
    pressOnNextBox(QMessageBox::Ok);
    // A real write failure: files may not grow beyond 1000 bytes while the export runs.
    rlimit before{}, limited{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    limited = before;
    // Writes past 1000 bytes fail while the limit holds. SIGXFSZ is ignored so the process is not
    // killed and the write returns an error instead.
    limited.rlim_cur = 1000;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    chooseMenuItem(MenuExport);
    // The limit and the signal handler are restored straight after the command, before any ASSERT
    // that could end the test with them still lowered.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_EQ(seenDialogs().size(), 3u);
    EXPECT_EQ(seenDialogs()[2].title, "Export");
    EXPECT_EQ(seenDialogs()[2].text, path("editor/pic.asm") + ": cannot be written");
    // After the failed write, the earlier file is unchanged and no partial or temporary file is
    // left beside it.
    EXPECT_TRUE(contentsOf(path("editor/pic.asm")) == "the earlier file");
    EXPECT_EQ(QDir(path("editor")).entryList(QDir::Files), QStringList{"pic.asm"});
}

// Import: a file of each format the converter reads, made from the busy picture or a photograph.
struct ImportCase {
    const char* extension;
    int32_t charset;  // the editor's when the import starts
};

std::string importCaseName(const ImportCase& c) {
    return caseName(nameText(c.extension), "_into", charsetName(c.charset));
}
void PrintTo(const ImportCase& c, std::ostream* os) { *os << importCaseName(c); }

// makeSource returns the source file name relative to the folder.
class QtImport : public QtImportExport, public ::testing::WithParamInterface<ImportCase> {
protected:
    // The file to import; C64 formats in the lower-case set, which they name.
    QString makeSource(const char* extension) {
        const QString name = QString("source.") + extension;
        const std::string ext = extension;
        // Image formats come from the photograph saved by QImage. GIF is made by an external
        // convert program from a PNG copy.
        if (ext == "png" || ext == "jpg" || ext == "bmp") {
            EXPECT_TRUE(photograph(400, 300).save(path(name)));
        } else if (ext == "gif") {
            EXPECT_TRUE(photograph(400, 300).save(path("photo.png")));
            const std::string convertTool = programInPath("convert");
            EXPECT_FALSE(convertTool.empty()) << "ImageMagick's convert is needed (scripts/install_deps.sh installs it)";
            const ProcessResult made = runProcess({convertTool, at("photo.png"), at(name)});
            EXPECT_EQ(made.status, 0) << made.errors;
        } else {
            paintBusyPicture();
            writeFile(path("picture.rawtext"), pictureBytes());
            if (ext == "rawtext") return "picture.rawtext";
            // C64 formats are written by the converter from the busy picture in the lower set. For
            // "petmate" the converter is given a .json name, and the file is then renamed to
            // .petmate.
            convert({"--charset", "lower", at("picture.rawtext"), at(ext == "petmate" ? QString("source.json") : name)});
            if (ext == "petmate") QFile::rename(path("source.json"), path(name));
        }
        return name;
    }
};

TEST_P(QtImport, GivesWhatTheConverterMakesOfTheFileAndItsCharacterSet) {
    const ImportCase& c = GetParam();
    const QString source = makeSource(c.extension);
    // The character set and background 3 are set after the source is made, so the test can see
    // what the import replaces.
    useCharset(c.charset);
    shownScreen(session).background = 3;
    // The reference comes from the converter with the editor's character set, and it must be a
    // full picture file of RawTextFileSize bytes.
    convert({"--charset", charsetWord(c.charset), at(source), at("converter/expected.rawtext")});
    const QByteArray expected = contentsOf(path("converter/expected.rawtext"));
    ASSERT_EQ(expected.size(), RawTextFileSize);
    const int64_t screenShown = canvasShowCount(ScreenCanvas), pickerShown = canvasShowCount(PickerCanvas);

    typeIntoNextFileDialog(path(source));
    chooseMenuItem(MenuImport);

    EXPECT_EQ(seenDialogs().size(), 1u) << "no message after the dialog";
    EXPECT_TRUE(pictureBytes() == expected) << "the picture differs from the converter's";
    // The byte at PictureImageBytes is the background. When it is below 16 its menu item must be
    // checked; otherwise no item is checked.
    EXPECT_EQ(checkedBackground(), uint8_t(expected[PictureImageBytes]) < 16 ? int(uint8_t(expected[PictureImageBytes])) : -1);
    const std::string ext = c.extension;
    // These formats name their own character set, and their sources were made in the lower set, so
    // the import switches to lower. The other formats keep the editor's set.
    const bool namesCharset = ext == "c" || ext == "json" || ext == "petmate" || ext == "seq";
    const int32_t charset = namesCharset ? CharsetLower : c.charset;
    EXPECT_EQ(shownScreen(session).charset, charset);
    EXPECT_EQ(menuChecked(MenuLower), charset == CharsetLower);
    EXPECT_EQ(menuChecked(MenuUpper), charset == CharsetUpper);
    // Both the screen and the picker must have been redrawn by the import.
    EXPECT_GT(canvasShowCount(ScreenCanvas), screenShown);
    EXPECT_GT(canvasShowCount(PickerCanvas), pickerShown);
    EXPECT_EQ(session.lastDirectory, folder.path().toStdString() + "/");

    // Both views show what the Lower or Upper command shows for that picture.
    const std::vector<uint32_t> screenImage = canvasImage(ScreenCanvas), pickerImage = canvasImage(PickerCanvas);
    // Running the character-set command again redraws both views. Equal pixels show that the
    // import left them just as that command draws them.
    useCharset(charset);
    EXPECT_TRUE(canvasImage(ScreenCanvas) == screenImage);
    EXPECT_TRUE(canvasImage(PickerCanvas) == pickerImage);
}

// Not every format runs in both sets. seq, json, petmate and rawtext have one case each, and gif
// and bmp cover one set each.
const ImportCase ImportCases[] = {
    {"png", CharsetUpper}, {"png", CharsetLower}, {"jpg", CharsetUpper},     {"jpg", CharsetLower},
    {"gif", CharsetUpper}, {"bmp", CharsetLower}, {"seq", CharsetUpper},     {"c", CharsetUpper},
    {"c", CharsetLower},   {"json", CharsetUpper}, {"petmate", CharsetUpper}, {"rawtext", CharsetLower},
};

INSTANTIATE_TEST_SUITE_P(EveryReadFormat, QtImport, ::testing::ValuesIn(ImportCases),
                         [](const auto& info) { return importCaseName(info.param); });

// The clear and background 3 set the state before the import. The seq file made from the busy
// picture makes sure the import changes it.
TEST_F(QtImportExport, ImportIsOneStepThatUndoesAndRedoes) {
    paintBusyPicture();
    writeFile(path("picture.rawtext"), pictureBytes());
    convert({"--charset", "upper", at("picture.rawtext"), at("art.seq")});
    clearScreen(session);
    finishEvent();
    shownScreen(session).background = 3;
    const QByteArray before = pictureBytes();
    typeIntoNextFileDialog(path("art.seq"));
    chooseMenuItem(MenuImport);
    const QByteArray imported = pictureBytes();
    ASSERT_FALSE(imported == before);
    EXPECT_TRUE(menuItem(MenuUndo)->isEnabled());

    chooseMenuItem(MenuUndo);
    EXPECT_TRUE(pictureBytes() == before) << "one undo takes the whole import back";
    // Undo brings back background 3. Redo checks item 0, the background the imported stream gives.
    EXPECT_EQ(checkedBackground(), 3);
    chooseMenuItem(MenuRedo);
    EXPECT_TRUE(pictureBytes() == imported);
    EXPECT_EQ(checkedBackground(), 0);
}

TEST_F(QtImportExport, DamagedFileShowsTheConvertersReasonAndKeepsThePicture) {
    // The test first makes sure the converter really refuses this C source with status 1, so the
    // editor is checked against a real refusal.
    writeFile(path("broken.c"), "unsigned char frame0000[]={1,2,3};\n");
    const ProcessResult converter = runProcess({TEGREL_CONVERT, at("broken.c"), at("converter/out.rawtext")});
    ASSERT_EQ(converter.status, 1);
    paintBusyPicture();
    const QByteArray before = pictureBytes();
    const int64_t screenShown = canvasShowCount(ScreenCanvas);
    typeIntoNextFileDialog(path("broken.c"));
    pressOnNextBox(QMessageBox::Ok);
    chooseMenuItem(MenuImport);

    ASSERT_EQ(seenDialogs().size(), 2u);
    EXPECT_EQ(seenDialogs()[1].title, "Import");
    // The converter's line names the file and gives its reason; the message gives the same reason.
    const std::string line = converter.errors.substr(0, converter.errors.find('\n'));
    const std::string reason = line.substr(line.find(": ", std::string("tegrel-convert: ").size()) + 2);
    EXPECT_EQ(seenDialogs()[1].text.toStdString(), at("broken.c") + ": " + reason) << line;
    EXPECT_TRUE(pictureBytes() == before);
    EXPECT_EQ(shownScreen(session).charset, CharsetUpper);
    EXPECT_EQ(canvasShowCount(ScreenCanvas), screenShown);
}

// The converter's reason for refusing `file`, from its one line on standard error.
std::string converterReason(const std::string& file, const std::string& output) {
    const ProcessResult converter = runProcess({TEGREL_CONVERT, file, output});
    EXPECT_EQ(converter.status, 1);
    const std::string line = converter.errors.substr(0, converter.errors.find('\n'));
    return line.substr(line.find(": ", std::string("tegrel-convert: ").size()) + 2);
}

class QtImportDamaged : public QtImportExport, public ::testing::WithParamInterface<const char*> {};

TEST_P(QtImportDamaged, ImageShowsTheConvertersReasonAndKeepsThePicture) {
    // Only the corpus file's extension is kept, so "damaged-cut-in-half.jpg" is copied as
    // "in.jpg".
    const QString name = QString("in.") + QString(GetParam()).section('.', -1);
    QFile::copy(QString(TEGREL_SOURCE_DIR "/tests/fuzz/corpus/image/") + GetParam(), path(name));
    const std::string reason = converterReason(at(name), at("converter/out.rawtext"));
    paintBusyPicture();
    const QByteArray before = pictureBytes();
    typeIntoNextFileDialog(path(name));
    pressOnNextBox(QMessageBox::Ok);
    chooseMenuItem(MenuImport);

    ASSERT_EQ(seenDialogs().size(), 2u);
    EXPECT_EQ(seenDialogs()[1].title, "Import");
    EXPECT_EQ(seenDialogs()[1].text.toStdString(), at(name) + ": " + reason);
    EXPECT_NE(reason.find("not an image that can be read"), std::string::npos) << reason;
    EXPECT_TRUE(pictureBytes() == before);
}

INSTANTIATE_TEST_SUITE_P(Corpus, QtImportDamaged,
                         ::testing::Values("damaged-cut-in-half.jpg", "damaged-bad-checksum.png",
                                           "damaged-cut-in-half.gif", "damaged-cut-in-half.bmp"),
                         [](const auto& info) {
                             // The part before the first '.' loses its first 8 characters, then
                             // "_" and the extension are added and dashes become underscores.
                             // "damaged-cut-in-half.jpg" becomes "cut_in_half_jpg".
                             std::string name = QString(info.param).section('.', 0, 0).mid(8).toStdString() + "_" +
                                                QString(info.param).section('.', -1).toStdString();
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// Each entry is a label, a colon, then items separated by '|'. Background item 0 is "Best", and
// items 1 to 16 are colours 0 to 15.
const QStringList ImageChoices = {"Characters: All characters|Graphics only: no letters or digits|Blocks and lines",
                                  "Measure: Perceptual|RGB",
                                  "Background: Best|0|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15"};

TEST_F(QtImportExport, ImportDialogOffersImageChoicesKeptUntilTheProgramEnds) {
    EXPECT_TRUE(QFile::copy(QString(TEGREL_SOURCE_DIR "/tests/fuzz/corpus/image/ramp.png"), path("ramp.png")));
    cancelNextFileDialog();
    // The queued answers are used in order: the first import is cancelled, the second picks
    // choices {2, 1, 7} and imports ramp.png, and the third is cancelled.
    typeIntoNextFileDialog(path("ramp.png"), 0, {2, 1, 7});
    cancelNextFileDialog();
    chooseMenuItem(MenuImport);
    chooseMenuItem(MenuImport);
    chooseMenuItem(MenuImport);
    ASSERT_EQ(seenDialogs().size(), 3u);
    EXPECT_EQ(seenDialogs()[0].choices, ImageChoices);
    EXPECT_EQ(seenDialogs()[0].chosen, (QList<int>{0, 0, 0})) << "all characters, perceptual, the best background";
    // The third dialog opens with the second import's choices, so choices carry over between
    // imports.
    EXPECT_EQ(seenDialogs()[2].chosen, (QList<int>{2, 1, 7})) << "as the last import chose them";
}

// Each choice is the converter's option of the same name: the picture is what tegrel-convert makes with it.
// Every characters and measure item, with the best background and the first and last colour.
using ChoiceCase = std::tuple<int, int, int>;  // characters, measure, background item (0 best, 1 + colour)

// The order of these names matches the items in ImageChoices, so a choice index picks the
// converter option of the same position.
const char* const CodeSetNames[] = {"all", "graphics", "blocks"};
const char* const MetricNames[] = {"perceptual", "rgb"};

// Background item 16 is colour 15, so a case with item 16 is named with background_15. Item 0 is
// named best_background.
std::string choiceCaseName(const testing::TestParamInfo<ChoiceCase>& info) {
    const auto [characters, measure, background] = info.param;
    return caseName(nameText(CodeSetNames[characters]), "_", nameText(MetricNames[measure]), "_",
                    background == 0 ? std::string("best_background") : "background_" + std::to_string(background - 1));
}

class QtImportChoices : public QtImportExport, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(QtImportChoices, GiveWhatTheConverterMakesWithTheSameOptions) {
    const auto [characters, measure, background] = GetParam();
    ASSERT_TRUE(photograph(400, 300).save(path("photo.jpg")));
    std::vector<std::string> arguments{"--codes", CodeSetNames[characters], "--metric", MetricNames[measure]};
    // Item 0, "Best", adds no --background option. Any other item passes colour item-1.
    if (background > 0) arguments.insert(arguments.end(), {"--background", std::to_string(background - 1)});
    arguments.insert(arguments.end(), {"--charset", "upper", at("photo.jpg"), at("converter/expected.rawtext")});
    convert(arguments);
    typeIntoNextFileDialog(path("photo.jpg"), 0, {characters, measure, background});
    chooseMenuItem(MenuImport);
    EXPECT_EQ(seenDialogs().size(), 1u) << "no message after the dialog";
    EXPECT_TRUE(pictureBytes() == contentsOf(path("converter/expected.rawtext")));
}

// The combinations give 3 × 2 × 3 = 18 cases, with backgrounds Best, 0 and 15.
INSTANTIATE_TEST_SUITE_P(Combinations, QtImportChoices,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Values(0, 1), ::testing::Values(0, 1, 16)),
                         choiceCaseName);

// The choices are for images: a stream is read as before, whatever they say.
TEST_F(QtImportExport, ImageChoicesLeaveOtherFormatsAlone) {
    paintBusyPicture();
    writeFile(path("picture.rawtext"), pictureBytes());
    convert({"--charset", "upper", at("picture.rawtext"), at("art.seq")});
    // The reference is the converter's reading of the same stream with no image options. Choices
    // {1, 1, 4}, none of them defaults, must change nothing.
    convert({"--charset", "upper", at("art.seq"), at("converter/expected.rawtext")});
    typeIntoNextFileDialog(path("art.seq"), 0, {1, 1, 4});
    chooseMenuItem(MenuImport);
    EXPECT_TRUE(pictureBytes() == contentsOf(path("converter/expected.rawtext")));
}

TEST_F(QtImportExport, ImportOfAMissingFileSaysSo) {
    const QByteArray before = pictureBytes();
    // No file is created at this path, so the import fails and the picture must stay as it was.
    typeIntoNextFileDialog(path("missing.seq"));
    pressOnNextBox(QMessageBox::Ok);
    chooseMenuItem(MenuImport);
    ASSERT_EQ(seenDialogs().size(), 2u);
    EXPECT_EQ(seenDialogs()[1].text, path("missing.seq") + ": no such file");
    EXPECT_TRUE(pictureBytes() == before);
}

}  // namespace
