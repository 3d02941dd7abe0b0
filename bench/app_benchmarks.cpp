// Whole operations as the user meets them: a pointer move, a fill, a save and a load.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "app/event_loop.h"
#include "app/loaded_files.h"
#include "bench_setup.h"
#include "file/file_commands.h"
#include "file/raw_text_file.h"
#include "model/brush.h"
#include "app/editor_session.h"
#include "model/fill_tool.h"
#include "platform/events.h"

namespace {

// Moves over the screen view along a diagonal, each routed and then shown by the toolkit.
void moveAcrossTheView(benchmark::State& state, int32_t buttons) {
    int32_t step = 0;
    for (auto _ : state) {
        step = (step + 1) % 600;
        postViewEvent(ScreenCanvas, PointerMove, {20 + step, 30 + step / 2, buttons, 0, 0});
        takeNextEvent();
        routeEvent();
        QCoreApplication::processEvents();
    }
}

// Title, tool and redraw of one move, then the toolkit shows the new image.
void BM_PointerMove(benchmark::State& state) {
    fillBusyPicture(2);
    session.editor.toolMode = ToolPen;
    moveAcrossTheView(state, 0);
}

// The same move with a 40 × 25 brush following the pointer: the brush's cells are drawn instead of the picture's.
void BM_PointerMoveWithBrush(benchmark::State& state) {
    fillBusyPicture(2);
    session.editor.toolMode = ToolPen;
    CellBlock cells = blankScreen();
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        cells.codes[size_t(cell)] = uint8_t(cell * 5);
        cells.colours[size_t(cell)] = uint8_t(cell % 16);
    }
    takeUpBrush(session, cells);
    moveAcrossTheView(state, 0);
    putBrushAway(session);
}

// The same with the left button held: every move paints its cell, as a pen drag does.
void BM_PenDrag(benchmark::State& state) {
    fillBusyPicture(2);
    session.editor.toolMode = ToolPen;
    session.editor.selectedIndex = 81;
    moveAcrossTheView(state, ButtonLeft);
}

void BM_FloodFillBlank(benchmark::State& state) {
    session.editor.selectedIndex = 81;
    for (auto _ : state) {
        std::memset(shownScreen(session).codes.data(), BlankCode, CellCount);
        floodFill(session, 0, 0);
        benchmark::DoNotOptimize(shownScreen(session).codes[999]);
    }
}

void BM_SaveLoadRoundTrip(benchmark::State& state) {
    fillBusyPicture(3);
    char folder[] = "/tmp/tegrel-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string path = std::string(folder) + "/picture.rawtext";
    for (auto _ : state) {
        writeScreenFile(session, shownScreen(session), path);
        installLoadedFile(session, loadScreenFile(session, path));
    }
    unlink(path.c_str());
    rmdir(folder);
}

}  // namespace

BENCHMARK(BM_PointerMove);
BENCHMARK(BM_PointerMoveWithBrush);
BENCHMARK(BM_PenDrag);
BENCHMARK(BM_FloodFillBlank);
BENCHMARK(BM_SaveLoadRoundTrip);
