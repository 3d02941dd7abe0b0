// The Open and Save commands of the File menu.
#pragma once
#include <string>

#include "file/loaded_file.h"

struct EditingSession;
struct Screen;

// Used by both dialogs: entry 0 "Raw Text (*.rawtext)", entry 1 "All files (*.*)".
extern const char* const DialogFilter;

LoadedFile openCommand(EditingSession& session);
void saveCommand(EditingSession& session);
// Writes the screen and its background to `path`; reports a failure with "Error write ".
void writeScreenFile(EditingSession& session, const Screen& screen, const std::string& path);
