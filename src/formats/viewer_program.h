// The picture viewer's machine code and source, from src/formats/viewer/viewer.asm and its listing.
#pragma once
#include <cstdint>

// The assembled viewer as a C64 program file: load address $0801, the BASIC line, the code; the
// picture's data (see viewer_data.h) follow it.
extern const uint8_t ViewerProgram[];
extern const int32_t ViewerProgramSize;

// viewer.asm's lines from its origin to its last instruction, in acme's syntax.
extern const char* const ViewerCodeLines[];
extern const int32_t ViewerCodeLineCount;
