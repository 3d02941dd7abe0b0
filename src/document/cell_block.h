// A rectangle of cells cut from a screen or made to go into one: what the clipboard and the brush carry.
// It is a screen of its own size; its background and border go unused.
#pragma once
#include "document/screen.h"

using CellBlock = Screen;

inline bool cellBlockEmpty(const CellBlock& block) { return screenEmpty(block); }
