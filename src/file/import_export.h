// Import and Export of the File menu: the picture from and into every format tegrel-convert reads and
// writes, through the converter's own table and procedures; drops and the command line import too.
#pragma once
#include <cstdint>
#include <string>

// The dialogs' filters, "label (*.ext)|*.ext|...|All files (*.*)|*.*": one entry per format.
std::string importFilter();
std::string exportFilter();

void importCommand();
void exportCommand();
// Reads the file in the format of its extension into the picture, switching to the character set it
// names; reports a failure in a message box and changes nothing then.
void importPictureFile(const std::string& path);
// What a drop or the command line does with a name: a format the converter reads, other than .rawtext,
// is imported; any other name is loaded as a picture file.
void loadOrImportFile(const std::string& path);
