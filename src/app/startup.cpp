#include "app/startup.h"

#include "app/edit_steps.h"
#include "app/editor_session.h"
#include "app/loaded_files.h"
#include "app/menu_bar.h"
#include "app/view_drawing.h"
#include "file/import_export.h"
#include "file/raw_text_file.h"
#include "file/recovered_pictures.h"
#include "model/cell_edits.h"
#include "model/history.h"
#include "platform/canvas.h"
#include "platform/command_line.h"
#include "platform/no_display.h"
#include "platform/window.h"
#include "view/glyph_set.h"
#include "view/palette.h"
#include "view/picker_view.h"
#include "view/program_icon.h"
#include "view/screen_view.h"
#include "view/title_text.h"

// A window that cannot open is a failure, said on standard error; the picture is still empty.
[[noreturn]] static void endWithoutWindow() {
    releaseGlyphSet(session);
    platformTeardown();
    reportNoDisplay("cannot open the main window");
    endProcess(NoDisplayStatus);
}

void startUp() {
    // A new document of one blank screen on the default background, and the tools as they start.
    releaseGlyphSet(session);
    session = EditingSession();
    shownScreen(session).background = DefaultBackgroundColour;
    allocateGlyphSet(session);
    resetLastDirectory(session);
    fillPalette(session);
    session.menuFrameHeight = systemMenuBarHeight() + systemDialogFrameThickness();

    const int32_t screenViewHeight = 400 + session.menuFrameHeight;
    if (!openMainWindow(TitleText, MainWindowWidth, screenViewHeight)) endWithoutWindow();
    for (int32_t size : ProgramIconSizes) addWindowIconImage(size, drawProgramIcon(size));
    createCanvas(ScreenCanvas, 0, 0, ScreenViewWidth, screenViewHeight, true);
    createCanvas(PickerCanvas, ScreenViewWidth, 0, PickerViewWidth, PickerViewHeight, false);
    enableFileDrop(ScreenCanvas);
    if (createMenuBar()) buildMenuBar();

    buildGlyphSet(session);
    clearScreen(session);
    // The cleared picture shows while a load of the command line's picture may ask or tell something.
    drawPendingViews(session);
    if (argumentCount() > 0) installLoadedFile(session, loadOrImportFile(session, firstArgument()));
    // The picture on screen now is where the history begins.
    clearHistory(session);
    resetEventSteps(session);
    updateEditMenu();
    updateModeMenu();
    requestScreenViewDraw(session);
    requestPickerViewDraw(session);
    drawPendingViews(session);
    session.editor.anchorColumn = -1;
    session.editor.anchorRow = -1;
}

void exitProgram() {
    // Nothing asks to save, so the picture is first put where it can be found again.
    keepRecoveredPicture(shownScreen(session));
    releaseGlyphSet(session);
    platformTeardown();
    endProcess(0);
}
