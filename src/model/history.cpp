#include "model/history.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "model/editor_state.h"
#include "model/screen_buffer.h"

namespace {

// One changed cell as the other side of its step has it: undo and redo swap it with the planes.
struct CellRecord {
    uint16_t cell;
    uint8_t code;
    uint8_t colour;
};

// A finished step holds the state it is not showing: before it while done, after it while undone.
struct Step {
    std::vector<CellRecord> cells;        // the changed cells, when fewer bytes than a whole picture
    std::unique_ptr<uint8_t[]> picture;   // otherwise both planes whole
    int32_t background;
};

// The steps, oldest first, and how many of them are done; the bytes they take.
std::deque<Step> steps;
size_t doneSteps = 0;
int64_t memoryUsed = 0;

// The step being gathered: its nesting, which bytes were reported, and their values before it.
int32_t openDepth = 0;
bool anyReported = false;
bool wholeReported = false;
bool backgroundReported = false;
bool cellReported[CellCount] = {};
std::vector<uint16_t> reportedCells;
uint8_t oldImage[PictureImageBytes];  // codes, then colours, as the planes lie
int32_t oldBackground = 0;

// What the allocator gives for a block of `bytes` (glibc: 8 bytes of header, 16-byte steps, 32 at least).
int64_t heapBlockBytes(size_t bytes) { return std::max<int64_t>(32, (int64_t(bytes) + 8 + 15) & ~int64_t(15)); }

int64_t stepBytes(const Step& step) {
    int64_t bytes = sizeof(Step);
    if (!step.cells.empty()) bytes += heapBlockBytes(step.cells.capacity() * sizeof(CellRecord));
    if (step.picture) bytes += heapBlockBytes(PictureImageBytes);
    return bytes;
}

bool cellChanged(int32_t cell) {
    return oldImage[cell] != screen->codePlane[cell] || oldImage[CellCount + cell] != screen->colourPlane[cell];
}

void forgetReports() {
    if (wholeReported)
        std::memset(cellReported, 0, sizeof cellReported);
    else
        for (uint16_t cell : reportedCells) cellReported[cell] = false;
    reportedCells.clear();
    anyReported = wholeReported = backgroundReported = false;
}

void dropRedoSteps() {
    while (steps.size() > doneSteps) {
        memoryUsed -= stepBytes(steps.back());
        steps.pop_back();
    }
}

void keep(Step&& step) {
    dropRedoSteps();
    memoryUsed += stepBytes(step);
    steps.push_back(std::move(step));
    ++doneSteps;
    while (memoryUsed > HistoryMemoryLimit && steps.size() > 1) {
        memoryUsed -= stepBytes(steps.front());
        steps.pop_front();
        --doneSteps;
    }
}

// Turns what was reported into a step, if anything differs now from before.
void finishReportedChanges() {
    if (!anyReported) return;
    std::vector<uint16_t> changed;
    if (wholeReported) {
        for (int32_t cell = 0; cell < CellCount; ++cell)
            if (cellChanged(cell)) changed.push_back(uint16_t(cell));
    } else {
        for (uint16_t cell : reportedCells)
            if (cellChanged(cell)) changed.push_back(cell);
    }
    const bool backgroundChanged = backgroundReported && oldBackground != editor.backgroundColour;
    if (changed.empty() && !backgroundChanged) {
        forgetReports();
        return;
    }
    Step step;
    step.background = backgroundReported ? oldBackground : editor.backgroundColour;
    if (changed.size() * sizeof(CellRecord) < size_t(PictureImageBytes)) {
        step.cells.reserve(changed.size());
        for (uint16_t cell : changed) step.cells.push_back({cell, oldImage[cell], oldImage[CellCount + cell]});
    } else {
        step.picture.reset(new uint8_t[PictureImageBytes]);
        std::memcpy(step.picture.get(), pictureImage(), PictureImageBytes);
        for (uint16_t cell : changed) {
            step.picture[cell] = oldImage[cell];
            step.picture[CellCount + cell] = oldImage[CellCount + cell];
        }
    }
    forgetReports();
    keep(std::move(step));
}

// Undo and redo are the same exchange: the step takes what the picture shows and gives what it held.
void exchange(Step& step) {
    if (step.picture) std::swap_ranges(step.picture.get(), step.picture.get() + PictureImageBytes, pictureImage());
    for (CellRecord& record : step.cells) {
        std::swap(record.code, screen->codePlane[record.cell]);
        std::swap(record.colour, screen->colourPlane[record.cell]);
    }
    std::swap(step.background, editor.backgroundColour);
}

}  // namespace

void beginStep() {
    if (openDepth++ == 0) finishReportedChanges();
}

void endStep() {
    if (openDepth == 0) return;
    if (--openDepth == 0) finishReportedChanges();
}

void recordCellChange(int32_t cell) {
    if (wholeReported || cellReported[cell]) return;
    cellReported[cell] = true;
    reportedCells.push_back(uint16_t(cell));
    oldImage[cell] = screen->codePlane[cell];
    oldImage[CellCount + cell] = screen->colourPlane[cell];
    anyReported = true;
}

void recordWholePicture() {
    if (!wholeReported) {
        for (int32_t cell = 0; cell < CellCount; ++cell) {
            if (cellReported[cell]) continue;
            oldImage[cell] = screen->codePlane[cell];
            oldImage[CellCount + cell] = screen->colourPlane[cell];
        }
        wholeReported = anyReported = true;
    }
    recordBackgroundChange();
}

void recordBackgroundChange() {
    if (backgroundReported) return;
    oldBackground = editor.backgroundColour;
    backgroundReported = anyReported = true;
}

bool canUndo() { return doneSteps > 0; }
bool changesReported() { return anyReported; }
bool canRedo() { return doneSteps < steps.size(); }

bool undoLastStep() {
    finishReportedChanges();
    if (doneSteps == 0) return false;
    exchange(steps[--doneSteps]);
    return true;
}

bool redoNextStep() {
    finishReportedChanges();
    if (doneSteps == steps.size()) return false;
    exchange(steps[doneSteps++]);
    return true;
}

void clearHistory() {
    openDepth = 0;
    forgetReports();
    steps.clear();
    doneSteps = 0;
    memoryUsed = 0;
}

int64_t undoStepCount() { return int64_t(doneSteps); }
int64_t redoStepCount() { return int64_t(steps.size() - doneSteps); }
int64_t historyMemoryUsed() { return memoryUsed; }
