// Insert and Delete at the pointer cell: characters, lines and columns.
#pragma once
#include <cstdint>

struct EditingSession;

// One key-down of the screen view; runs each of the six operations whose test passes, in order.
void editKey(EditingSession& session, int32_t key, int32_t modifiers, int32_t column, int32_t row);
void deleteCharacter(EditingSession& session, int32_t column, int32_t row);
void insertCharacter(EditingSession& session, int32_t column, int32_t row);
void deleteLine(EditingSession& session, int32_t row);
void insertLine(EditingSession& session, int32_t row);
void deleteColumn(EditingSession& session, int32_t column);
void insertColumn(EditingSession& session, int32_t column);
