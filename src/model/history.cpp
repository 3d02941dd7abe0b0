/*
 * Keeps undo history by snapshotting each byte's old value in oldImage the first time a step
 * reports it. When a step finishes, those values are compared with the shown screen, and only the
 * differences are packed into a HistoryStep. keep appends the step after the done ones, discarding
 * redo steps, and trims the oldest while memoryUsed is over the limit. doneSteps splits steps into
 * done and undone ones. Undo and redo both call exchange, which swaps a step's stored state with
 * the screen, so the same step serves either direction.
 */
#include "model/history.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "model/editing_session.h"

namespace {

// What the allocator gives for a block of `bytes` (glibc: 8 bytes of header, 16-byte steps, 32 at least).
int64_t heapBlockBytes(size_t bytes) { return std::max<int64_t>(32, (int64_t(bytes) + 8 + 15) & ~int64_t(15)); }

// Counts the struct plus each heap block as rounded by heapBlockBytes. Example: 10 four-byte
// records take 40 bytes, rounded to (40 + 8 + 15) & ~15 = 48. Capacity is used because that is
// what was allocated.
int64_t stepBytes(const HistoryStep& step) {
    int64_t bytes = sizeof(HistoryStep);
    if (!step.cells.empty()) bytes += heapBlockBytes(step.cells.capacity() * sizeof(CellRecord));
    if (step.picture) bytes += heapBlockBytes(PictureImageBytes);
    return bytes;
}

bool cellChanged(const History& history, const Screen& screen, int32_t cell) {
    return history.oldImage[cell] != screen.codes[size_t(cell)] ||
           history.oldImage[CellCount + cell] != screen.colours[size_t(cell)];
}

// After a whole-picture report the flag array is cleared in one memset; otherwise only the flags
// listed in reportedCells are reset, so the cost follows the number of reports.
void forgetReports(History& history) {
    if (history.wholeReported)
        std::memset(history.cellReported, 0, sizeof history.cellReported);
    else
        for (uint16_t cell : history.reportedCells) history.cellReported[cell] = false;
    history.reportedCells.clear();
    history.anyReported = history.wholeReported = history.backgroundReported = false;
}

// Steps past doneSteps are undone ones. A new step makes them unreachable, so they go from the
// back with their bytes.
void dropRedoSteps(History& history) {
    while (history.steps.size() > history.doneSteps) {
        history.memoryUsed -= stepBytes(history.steps.back());
        history.steps.pop_back();
    }
}

// Right after the push every step is a done one, so dropping the front one also lowers doneSteps.
// At least one step stays even if it alone is over the limit.
void keep(History& history, HistoryStep&& step) {
    dropRedoSteps(history);
    history.memoryUsed += stepBytes(step);
    history.steps.push_back(std::move(step));
    ++history.doneSteps;
    while (history.memoryUsed > HistoryMemoryLimit && history.steps.size() > 1) {
        history.memoryUsed -= stepBytes(history.steps.front());
        history.steps.pop_front();
        --history.doneSteps;
    }
}

// Turns what was reported into a step, if anything differs now from before.
void finishReportedChanges(EditingSession& session) {
    History& history = session.history;
    const Screen& screen = shownScreen(session);
    if (!history.anyReported) return;
    std::vector<uint16_t> changed;
    if (history.wholeReported) {
        for (int32_t cell = 0; cell < CellCount; ++cell)
            if (cellChanged(history, screen, cell)) changed.push_back(uint16_t(cell));
    } else {
        for (uint16_t cell : history.reportedCells)
            if (cellChanged(history, screen, cell)) changed.push_back(cell);
    }
    const bool backgroundChanged = history.backgroundReported && history.oldBackground != screen.background;
    if (changed.empty() && !backgroundChanged) {
        forgetReports(history);
        return;
    }
    HistoryStep step;
    // Without a background report the current background is stored, so the swap in exchange leaves
    // it unchanged.
    step.background = history.backgroundReported ? history.oldBackground : screen.background;
    // Four-byte records against the 2000-byte image: up to 499 changed cells are kept as records,
    // and 500 or more as a whole picture.
    if (changed.size() * sizeof(CellRecord) < size_t(PictureImageBytes)) {
        step.cells.reserve(changed.size());
        for (uint16_t cell : changed)
            step.cells.push_back({cell, history.oldImage[cell], history.oldImage[CellCount + cell]});
    } else {
        // The picture is first filled with the screen as it is now, then the changed cells get
        // their old values back, so it holds the picture from before the step.
        step.picture.reset(new uint8_t[PictureImageBytes]);
        std::memcpy(step.picture.get(), screen.codes.data(), CellCount);
        std::memcpy(step.picture.get() + CellCount, screen.colours.data(), CellCount);
        for (uint16_t cell : changed) {
            step.picture[cell] = history.oldImage[cell];
            step.picture[CellCount + cell] = history.oldImage[CellCount + cell];
        }
    }
    forgetReports(history);
    keep(history, std::move(step));
}

// Undo and redo are the same exchange: the step takes what the screen shows and gives what it held.
void exchange(HistoryStep& step, Screen& screen) {
    // A step holds either a picture or records, so running both parts does no harm.
    if (step.picture) {
        std::swap_ranges(step.picture.get(), step.picture.get() + CellCount, screen.codes.data());
        std::swap_ranges(step.picture.get() + CellCount, step.picture.get() + PictureImageBytes, screen.colours.data());
    }
    for (CellRecord& record : step.cells) {
        std::swap(record.code, screen.codes[record.cell]);
        std::swap(record.colour, screen.colours[record.cell]);
    }
    std::swap(step.background, screen.background);
}

}  // namespace

void beginStep(EditingSession& session) {
    // Only the outermost begin finishes changes gathered while no step was open, so they stay a
    // step of their own and do not merge into this one.
    if (session.history.openDepth++ == 0) finishReportedChanges(session);
}

void endStep(EditingSession& session) {
    // An unmatched endStep is ignored, so the depth never goes below zero.
    if (session.history.openDepth == 0) return;
    if (--session.history.openDepth == 0) finishReportedChanges(session);
}

void recordCellChange(EditingSession& session, int32_t cell) {
    History& history = session.history;
    // After a whole-picture report every old value is already saved.
    if (history.wholeReported || history.cellReported[cell]) return;
    const Screen& screen = shownScreen(session);
    history.cellReported[cell] = true;
    history.reportedCells.push_back(uint16_t(cell));
    // This must run before the caller writes, while the screen still shows the old value.
    history.oldImage[cell] = screen.codes[size_t(cell)];
    history.oldImage[CellCount + cell] = screen.colours[size_t(cell)];
    history.anyReported = true;
}

void recordWholePicture(EditingSession& session) {
    History& history = session.history;
    if (!history.wholeReported) {
        const Screen& screen = shownScreen(session);
        for (int32_t cell = 0; cell < CellCount; ++cell) {
            // These cells already hold their values from before the step; copying them again would
            // save a value from the middle of it.
            if (history.cellReported[cell]) continue;
            history.oldImage[cell] = screen.codes[size_t(cell)];
            history.oldImage[CellCount + cell] = screen.colours[size_t(cell)];
        }
        history.wholeReported = history.anyReported = true;
    }
    recordBackgroundChange(session);
}

void recordBackgroundChange(EditingSession& session) {
    History& history = session.history;
    if (history.backgroundReported) return;
    history.oldBackground = shownScreen(session).background;
    history.backgroundReported = history.anyReported = true;
}

bool canUndo(const EditingSession& session) { return session.history.doneSteps > 0; }
bool changesReported(const EditingSession& session) { return session.history.anyReported; }
// Makes the same comparisons as finishReportedChanges but stops at the first difference and
// changes nothing.
bool reportedChangesDiffer(const EditingSession& session) {
    const History& history = session.history;
    const Screen& screen = shownScreen(session);
    if (!history.anyReported) return false;
    if (history.backgroundReported && history.oldBackground != screen.background) return true;
    if (history.wholeReported) {
        for (int32_t cell = 0; cell < CellCount; ++cell)
            if (cellChanged(history, screen, cell)) return true;
        return false;
    }
    for (uint16_t cell : history.reportedCells)
        if (cellChanged(history, screen, cell)) return true;
    return false;
}

bool canRedo(const EditingSession& session) { return session.history.doneSteps < session.history.steps.size(); }

bool undoLastStep(EditingSession& session) {
    // Pending changes become a step first, so this undoes them rather than an older step.
    finishReportedChanges(session);
    History& history = session.history;
    if (history.doneSteps == 0) return false;
    exchange(history.steps[--history.doneSteps], shownScreen(session));
    return true;
}

bool redoNextStep(EditingSession& session) {
    // If finishing kept a new step, the redo steps are already gone and this returns false.
    finishReportedChanges(session);
    History& history = session.history;
    if (history.doneSteps == history.steps.size()) return false;
    exchange(history.steps[history.doneSteps++], shownScreen(session));
    return true;
}

void clearHistory(EditingSession& session) {
    History& history = session.history;
    // With the depth at zero, later endStep calls of steps opened before this are ignored.
    history.openDepth = 0;
    forgetReports(history);
    history.steps.clear();
    history.doneSteps = 0;
    history.memoryUsed = 0;
}

int64_t undoStepCount(const EditingSession& session) { return int64_t(session.history.doneSteps); }
int64_t redoStepCount(const EditingSession& session) {
    // doneSteps never exceeds the number of steps, so this difference cannot wrap.
    return int64_t(session.history.steps.size() - session.history.doneSteps);
}
int64_t historyMemoryUsed(const EditingSession& session) { return session.history.memoryUsed; }
