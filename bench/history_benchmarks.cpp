// The history: undo and redo of a whole-picture step, which must not take longer than one redraw of the
// screen view, and the memory 10,000 one-cell steps take.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstring>

#include "bench_setup.h"
#include "model/cell_edits.h"
#include "app/editor_session.h"
#include "model/history.h"

namespace {

// A Clear screen over a busy picture: every cell changed, so the step keeps the whole picture.
void BM_UndoRedoFullPicture(benchmark::State& state) {
    fillBusyPicture(4);
    clearHistory(session);
    beginStep(session);
    clearScreen(session);
    endStep(session);
    for (auto _ : state) {
        undoLastStep(session);
        redoNextStep(session);
        benchmark::DoNotOptimize(shownScreen(session).codes[0]);
    }
    clearHistory(session);
}

// Makes 10,000 steps of one cell each; the counters give the bytes the history counts and the heap grew by.
void BM_HistoryMemoryTenThousandCells(benchmark::State& state) {
    const int32_t steps = 10000;
    int64_t counted = 0;
    int64_t heap = 0;
    for (auto _ : state) {
        std::memset(shownScreen(session).codes.data(), BlankCode, CellCount);
        clearHistory(session);
        malloc_trim(0);
        const size_t heapBefore = mallinfo2().uordblks;
        for (int32_t number = 0; number < steps; ++number) {
            session.editor.selectedIndex = 1 + number / CellCount % 2;
            beginStep(session);
            plotCell(session, number % GridColumns, number / GridColumns % GridRows);
            endStep(session);
        }
        counted = historyMemoryUsed(session);
        heap = int64_t(mallinfo2().uordblks) - int64_t(heapBefore);
    }
    state.counters["steps"] = double(undoStepCount(session));
    state.counters["counted_bytes"] = double(counted);
    state.counters["heap_bytes"] = double(heap);
    state.counters["heap_bytes_per_step"] = double(heap) / steps;
    clearHistory(session);
}

}  // namespace

BENCHMARK(BM_UndoRedoFullPicture);
BENCHMARK(BM_HistoryMemoryTenThousandCells)->Unit(benchmark::kMillisecond);
