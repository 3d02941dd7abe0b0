// What a command read from a file, made the picture being edited.
#pragma once
#include "file/loaded_file.h"

struct EditingSession;

// Installs the file's screen as one step; a file that names its character set switches to it as Lower and
// Upper do. Nothing happens when nothing was loaded.
void installLoadedFile(EditingSession& session, const LoadedFile& file);
