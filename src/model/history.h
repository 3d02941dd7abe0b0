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

constexpr int64_t HistoryMemoryLimit = int64_t(64) << 20;

void beginStep();
void endStep();

// Before writing one cell (both planes); `cell` is x + 40·y of a cell inside the grid.
void recordCellChange(int32_t cell);
// Before writing any part of both planes and the background: Clear screen, loads, shifts.
void recordWholePicture();
// Before writing the background colour.
void recordBackgroundChange();

bool canUndo();
// Changes reported in the step still open.
bool changesReported();
bool canRedo();
// Puts the picture and background back as they were before the last step; false when there is none.
bool undoLastStep();
// Puts back what the last undone step had made; false when there is none.
bool redoNextStep();

// Forgets every step, open ones and changes not yet finished too: the picture as it is now is where the
// history begins.
void clearHistory();
// The steps that can be undone, and those that can be redone.
int64_t undoStepCount();
int64_t redoStepCount();
// Bytes the kept steps take, the bookkeeping of each step and of its heap blocks included.
int64_t historyMemoryUsed();
