// Import and Export of the File menu: the picture from and into every format tegrel-convert reads and
// writes, through the converter's own table and procedures; drops and the command line import too.
#pragma once
#include <cstdint>
#include <string>

#include "file/loaded_file.h"

struct EditingSession;

// The dialogs' filters, "label (*.ext)|*.ext|...|All files (*.*)|*.*": one entry per format.
std::string importFilter();
std::string exportFilter();

LoadedFile importCommand(EditingSession& session);
void exportCommand(EditingSession& session);
// Reads the file in the format of its extension as the converter does, in the shown screen's character set
// unless the file names one; reports a failure in a message box and gives nothing then.
LoadedFile importPictureFile(EditingSession& session, const std::string& path);
// What a drop or the command line does with a name: a format the converter reads, other than .rawtext,
// is imported; any other name is loaded as a picture file.
LoadedFile loadOrImportFile(EditingSession& session, const std::string& path);
