/*
 * Tests the program's start-up state and the event loop's ways of ending, against a fake platform
 * whose records and switches the tests read and set (fake.menuLog, fake.menuBarCreates,
 * fake.windowOpens, fake.escapeDown). The ProgramTest tests check the state left by the fixture's
 * set-up and never call startUp themselves. The other tests reset the fake platform and start the
 * program on their own. Death tests run start-up or the event loop inside EXPECT_EXIT, so the exit
 * status and standard error are checked in a child process.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "app/event_loop.h"
#include "app/menu_bar.h"
#include "app/startup.h"
#include "app/editor_session.h"
#include "platform/canvas.h"
#include "platform/command_line.h"
#include "platform/events.h"
#include "platform/window.h"
#include "support/program_fixture.h"
#include "support/temp_folder.h"

using StartUp = ProgramTest;

// Every cell holds code 32 in colour 14, and both anchor coordinates start at -1, which is outside
// the grid.
TEST_F(StartUp, LeavesABlankPictureAndTheDefaultState) {
    for (int i = 0; i < CellCount; ++i) {
        ASSERT_EQ(shownScreen(session).codes[i], 32);
        ASSERT_EQ(shownScreen(session).colours[i], 14);
    }
    EXPECT_EQ(session.editor.selectedIndex, 0);
    EXPECT_EQ(session.editor.selectedColour, 14);
    EXPECT_EQ(shownScreen(session).background, 6);
    EXPECT_EQ(shownScreen(session).charset, CharsetUpper);
    EXPECT_EQ(session.editor.toolMode, ToolPen);
    EXPECT_EQ(session.editor.anchorColumn, -1);
    EXPECT_EQ(session.editor.anchorRow, -1);
    EXPECT_EQ(windowTitle(), "Tegrel 0.9");
}

TEST_F(StartUp, BuildsTheMenusInOrderWithTheirShortcuts) {
    // The log holds one string per menu call in call order: titles, items with their id and label,
    // separators and the submenu bracket, then all keyboard shortcuts after the menus. The whole
    // vector is compared, so the order matters.
    std::vector<std::string> expected = {"title File", "item 0 Open\tCtrl+O", "item 1 Save\tCtrl+S",
                                         "item 11 Import...\tCtrl+I", "item 12 Export...\tCtrl+E", "separator",
                                         "item 2 Close\tCtrl+Q", "title Edit", "item 9 Undo\tCtrl+Z",
                                         "item 10 Redo\tCtrl+Y", "separator", "item 13 Cut\tCtrl+X",
                                         "item 14 Copy\tCtrl+C", "item 31 Paste\tCtrl+V", "separator",
                                         "item 32 Select all\tCtrl+A", "title Mode", "item 3 Lower", "item 4 Upper",
                                         "submenu Background"};
    // The Background submenu has sixteen items with ids 15 to 30 and labels 0 to 15, so background
    // 6 has id 21.
    for (int n = 0; n < 16; ++n) expected.push_back("item " + std::to_string(15 + n) + " " + std::to_string(n));
    // Ctrl+Shift+Z is a second shortcut for Redo (id 10) and has no menu item of its own.
    for (const char* line : {"end submenu", "title Draw", "item 5 Pen", "item 6 line", "item 7 fill",
                             "item 33 Text", "item 34 Select", "separator", "item 8 Clear screen",
                             "shortcut Ctrl+O 0", "shortcut Ctrl+S 1", "shortcut Ctrl+Q 2",
                             "shortcut Ctrl+Z 9", "shortcut Ctrl+Y 10", "shortcut Ctrl+Shift+Z 10",
                             "shortcut Ctrl+I 11", "shortcut Ctrl+E 12", "shortcut Ctrl+X 13", "shortcut Ctrl+C 14",
                             "shortcut Ctrl+V 31", "shortcut Ctrl+A 32"})
        expected.push_back(line);
    EXPECT_EQ(fake.menuLog, expected);
}

TEST_F(StartUp, ChecksUpperAndBackgroundSixOnly) {
    // Ids 0 to 30 run up to the last background entry. Only Upper and background 6 are checked,
    // which matches the default charset and background. The id is printed when a check fails.
    for (int32_t id = 0; id <= 30; ++id) EXPECT_EQ(menuChecked(id), id == MenuUpper || id == MenuBackgroundBase + 6) << id;
}

// With no history yet, Undo and Redo start disabled while Clear screen stays enabled.
TEST_F(StartUp, GreysUndoAndRedo) {
    EXPECT_FALSE(menuEnabled(MenuUndo));
    EXPECT_FALSE(menuEnabled(MenuRedo));
    EXPECT_TRUE(menuEnabled(MenuClearScreen));
}

TEST_F(StartUp, CreatesTheScreenViewTallerThanThePicture) {
    EXPECT_EQ(canvasWidth(ScreenCanvas), 640);
    // The screen canvas is the 640 by 400 picture plus the rows of the menu frame.
    EXPECT_EQ(canvasHeight(ScreenCanvas), 400 + session.menuFrameHeight);
    EXPECT_GT(session.menuFrameHeight, 0);
    EXPECT_EQ(canvasWidth(PickerCanvas), 256);
    EXPECT_EQ(canvasHeight(PickerCanvas), 272);
}

// No fixture is used here, so menuBarCreates can be turned off before startUp runs. The argv
// arrays are static so their pointers outlive the call.
TEST(StartUpWithoutMenuBar, RunsWithoutMenusOrCheckMarks) {
    resetFakePlatform();
    fake.menuBarCreates = false;
    static char name[] = "tegrel";
    static char* argv[] = {name, nullptr};
    recordCommandLine(1, argv);
    startUp();
    EXPECT_TRUE(fake.menuLog.empty());
    EXPECT_FALSE(menuChecked(MenuUpper));
    EXPECT_EQ(shownScreen(session).codes[0], 32);
}

// A failure is not reported as success: one line on standard error, status 1, and the still empty
// picture is not kept as a recovered one.
TEST(StartUpDeathTest, AWindowThatCannotOpenEndsWithALineAndStatusOne) {
    // The folder becomes XDG_STATE_HOME in the child, so the rmdir afterwards shows whether
    // anything was written into it.
    const std::string made = makeTempFolder("state");
    ASSERT_FALSE(made.empty());
    const char* folder = made.c_str();
    // std::exit(3) is reached only if startUp returns, and that would fail the status-1 check. The
    // pattern accepts exactly one line.
    EXPECT_EXIT(
        {
            setenv("XDG_STATE_HOME", folder, 1);
            resetFakePlatform();
            fake.windowOpens = false;
            startUp();
            std::exit(3);
        },
        ::testing::ExitedWithCode(1),
        "^tegrel: cannot open the main window; the editor needs a graphical display\n$");
    // rmdir fails on a folder that is not empty.
    EXPECT_EQ(rmdir(folder), 0) << "nothing was written into the state folder";
}

// A Clear screen event is queued, but with Escape held the loop exits with status 0 before
// handling it.
TEST(EventLoopDeathTest, EscapeHeldEndsTheProgramBeforeTheEventIsHandled) {
    EXPECT_EXIT(
        {
            startFakeProgram();
            postMenuEvent(MenuClearScreen);
            fake.escapeDown = true;
            runEventLoop();
        },
        ::testing::ExitedWithCode(0), "");
}

// A window close request ends the program with status 0, just as the Close menu command does
// below.
TEST(EventLoopDeathTest, CloseRequestEndsWithStatusZero) {
    EXPECT_EXIT(
        {
            startFakeProgram();
            postCloseEvent();
            runEventLoop();
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(EventLoopDeathTest, CloseCommandEndsWithStatusZero) {
    EXPECT_EXIT(
        {
            startFakeProgram();
            postMenuEvent(MenuClose);
            runEventLoop();
        },
        ::testing::ExitedWithCode(0), "");
}
