#include "formats/prg_format.h"

#include "formats/viewer_data.h"
#include "formats/viewer_program.h"

Bytes exportPrg(const Picture& picture, const ConvertOptions&) {
    Bytes program(ViewerProgram, ViewerProgram + ViewerProgramSize);
    for (const ViewerDataBlock& block : viewerData(picture))
        program.insert(program.end(), block.bytes.begin(), block.bytes.end());
    return program;
}
