// Assembler source of the viewer program, or of the picture's labelled data alone, for acme, 64tass or ca65.
#pragma once
#include "formats/picture.h"

// The syntax --syntax names, else ca65 for a .s file and acme for anything else.
AsmSyntax asmSyntaxFor(const ConvertOptions& options);

Bytes exportAsm(const Picture& picture, const ConvertOptions& options);
