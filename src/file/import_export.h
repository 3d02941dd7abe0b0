// Import and Export of the File menu: the picture from and into every format tegrel-convert reads and
// writes, through the converter's own table and procedures; drops and the command line import too.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "file/loaded_file.h"
#include "formats/picture.h"

struct EditingSession;

// The dialogs' filters, "label (*.ext)|*.ext|...|All files (*.*)|*.*": one entry per format, and on Import
// first "Pictures Tegrel can read" with the extensions of them all, in lower and upper case.
std::string importFilter();
std::string exportFilter();

LoadedFile importCommand(EditingSession& session);
void exportCommand(EditingSession& session);
// The file read as Import reads it: in the format of its extension, images with the dialog's choices in the
// shown screen's character set; the reason in `error` when it cannot be.
ImportedPicture readImportFile(EditingSession& session, const std::string& path);
// Reads the file in the format of its extension as the converter does, in the shown screen's character set
// unless the file names one; reports a failure in a message box and gives nothing then.
LoadedFile importPictureFile(EditingSession& session, const std::string& path);
// What a drop or the command line does with a name: a format the converter reads, other than .rawtext,
// is imported; any other name is loaded as a picture file.
LoadedFile loadOrImportFile(EditingSession& session, const std::string& path);
