/*
 * Makes a screen of the given size with every cell the blank code and colour.
 */
#include "document/screen.h"

Screen blankScreen(int32_t columns, int32_t rows) {
    Screen screen;
    screen.columns = columns;
    screen.rows = rows;
    screen.codes.assign(size_t(columns) * size_t(rows), BlankCode);
    screen.colours.assign(size_t(columns) * size_t(rows), BlankColour);
    return screen;
}
