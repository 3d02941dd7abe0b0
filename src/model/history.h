// The undo history: every change to the picture is one step that can be undone and redone.
//
// A step is opened and closed around one user action with beginStep and endStep; steps nest, and only the
// outermost endStep finishes one, so a procedure may open its own step inside a caller's. Every procedure
// that writes the planes or the background reports first what it is about to change (recordCellChange,
// recordWholePicture, recordBackgroundChange); the first report of a byte in a step keeps its old value,
// later ones cost a test. A finished step keeps the cells that differ from their old values, or the whole
// picture where that is smaller; a step that changed nothing is dropped and leaves the redo steps alone.
// Changes reported while no step is open gather into one step of their own, finished by the next
// beginStep, undo or redo.
//
// The history holds at most HistoryMemoryLimit bytes, dropping the oldest steps first; even whole-picture
// steps take less than 2.2 KB, so at least the last 10,000 always fit. Undo and redo change the planes and
// the background only, and redraw nothing: the caller redraws and moves the background's check mark.
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "c64/grid.h"

struct EditingSession;

constexpr int64_t HistoryMemoryLimit = int64_t(64) << 20;

// One changed cell as the other side of its step has it: undo and redo swap it with the screen.
struct CellRecord {
    uint16_t cell;
    uint8_t code;
    uint8_t colour;
};

// A finished step holds the state it is not showing: before it while done, after it while undone.
struct HistoryStep {
    std::vector<CellRecord> cells;       // the changed cells, when fewer bytes than a whole picture
    std::unique_ptr<uint8_t[]> picture;  // otherwise both planes whole, codes then colours
    int32_t background;
};

struct History {
    std::deque<HistoryStep> steps;  // oldest first
    size_t doneSteps = 0;
    int64_t memoryUsed = 0;         // the bytes the steps take
    // The step being gathered: its nesting, which bytes were reported, and their values before it.
    int32_t openDepth = 0;
    bool anyReported = false;
    bool wholeReported = false;
    bool backgroundReported = false;
    bool cellReported[CellCount] = {};
    std::vector<uint16_t> reportedCells;
    uint8_t oldImage[PictureImageBytes] = {};  // codes, then colours
    int32_t oldBackground = 0;
};

void beginStep(EditingSession& session);
void endStep(EditingSession& session);

// Before writing one cell (both planes); `cell` is x + 40·y of a cell inside the grid.
void recordCellChange(EditingSession& session, int32_t cell);
// Before writing any part of both planes and the background: Clear screen, loads, shifts.
void recordWholePicture(EditingSession& session);
// Before writing the background colour.
void recordBackgroundChange(EditingSession& session);

bool canUndo(const EditingSession& session);
// Changes reported in the step still open.
bool changesReported(const EditingSession& session);
// Reported changes that left a cell or the background other than it was: the open step will be kept.
bool reportedChangesDiffer(const EditingSession& session);
bool canRedo(const EditingSession& session);
// Puts the picture and background back as they were before the last step; false when there is none.
bool undoLastStep(EditingSession& session);
// Puts back what the last undone step had made; false when there is none.
bool redoNextStep(EditingSession& session);

// Forgets every step, open ones and changes not yet finished too: the picture as it is now is where the
// history begins.
void clearHistory(EditingSession& session);
// The steps that can be undone, and those that can be redone.
int64_t undoStepCount(const EditingSession& session);
int64_t redoStepCount(const EditingSession& session);
// Bytes the kept steps take, the bookkeeping of each step and of its heap blocks included.
int64_t historyMemoryUsed(const EditingSession& session);
