// Import and Export of the File menu: the picture from and into every format tegrel-convert reads and
// writes, through the converter's own table and procedures; drops and the command line import too.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "formats/picture.h"
#include "platform/dialogs.h"

// The Import dialog's choices for images (characters, measure, background), kept from one import to the
// next until the program ends; empty until the first Import.
extern std::vector<DialogChoice> importChoices;

// The dialogs' filters, "label (*.ext)|*.ext|...|All files (*.*)|*.*": one entry per format, and on Import
// first "Pictures Tegrel can read" with the extensions of them all, in lower and upper case.
std::string importFilter();
std::string exportFilter();

void importCommand();
void exportCommand();
// The file read as Import reads it: in the format of its extension, images with the dialog's choices in the
// current character set; the reason in `error` when it cannot be.
ImportedPicture readImportFile(const std::string& path);
// Reads the file in the format of its extension into the picture, switching to the character set it
// names; reports a failure in a message box and changes nothing then.
void importPictureFile(const std::string& path);
// What a drop or the command line does with a name: a format the converter reads, other than .rawtext,
// is imported; any other name is loaded as a picture file.
void loadOrImportFile(const std::string& path);
