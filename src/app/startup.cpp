#include "app/startup.h"

#include "app/edit_steps.h"
#include "app/menu_bar.h"
#include "file/import_export.h"
#include "file/raw_text_file.h"
#include "file/recovered_pictures.h"
#include "model/brush.h"
#include "model/cell_edits.h"
#include "model/editor_state.h"
#include "model/selection.h"
#include "model/text_tool.h"
#include "model/history.h"
#include "model/screen_buffer.h"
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
#include "program_version.h"

int32_t menuFrameHeight = 0;

// A window that cannot open is a failure, said on standard error; the picture is still empty.
[[noreturn]] static void endWithoutWindow() {
    releaseGlyphSet();
    releaseScreenBuffer();
    platformTeardown();
    reportNoDisplay("cannot open the main window");
    endProcess(NoDisplayStatus);
}

void startUp() {
    allocateScreenBuffer();
    allocateGlyphSet();
    editor.selectedIndex = 0;
    editor.selectedColour = 14;
    editor.backgroundColour = DefaultBackgroundColour;
    editor.charset = CharsetUpper;
    resetLastDirectory();
    editor.toolMode = ToolPen;
    dropTextCursor();
    dropSelection();
    putBrushAway();
    TitleText = std::string("Tegrel ") + ProgramVersion;
    fillPalette();
    menuFrameHeight = systemMenuBarHeight() + systemDialogFrameThickness();

    const int32_t screenViewHeight = 400 + menuFrameHeight;
    if (!openMainWindow(TitleText, MainWindowWidth, screenViewHeight)) endWithoutWindow();
    for (int32_t size : ProgramIconSizes) addWindowIconImage(size, drawProgramIcon(size));
    createCanvas(ScreenCanvas, 0, 0, ScreenViewWidth, screenViewHeight, true);
    createCanvas(PickerCanvas, ScreenViewWidth, 0, PickerViewWidth, PickerViewHeight, false);
    enableFileDrop(ScreenCanvas);
    if (createMenuBar()) buildMenuBar();

    buildGlyphSet();
    clearScreen();
    if (argumentCount() > 0) loadOrImportFile(firstArgument());
    // The picture on screen now is where the history begins.
    clearHistory();
    resetEventSteps();
    updateEditMenu();
    renderScreenView();
    renderPickerView();
    editor.anchorColumn = -1;
    editor.anchorRow = -1;
}

void exitProgram() {
    // Nothing asks to save, so the picture is first put where it can be found again.
    keepRecoveredPicture();
    releaseGlyphSet();
    releaseScreenBuffer();
    platformTeardown();
    endProcess(0);
}
