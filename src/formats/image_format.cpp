#include "formats/image_format.h"

#include <algorithm>

#include "formats/cell_matching.h"
#include "formats/image_fitting.h"
#include "platform/image_codec.h"
#include "c64/glyph_cells.h"
#include "c64/glyphs.h"
#include "c64/palette.h"
#include "c64/picture_drawing.h"

ImportedPicture importImage(const Bytes& file, const ConvertOptions& options) {
    ImportedPicture result{blankPicture(), {}, {}};
    RgbImage image;
    std::string error;
    if (!decodeImage(file, image, error)) {
        result.error = "not an image that can be read (" + error + ")";
        return result;
    }
    Fitting fitting = fitImage(image);
    Picture& picture = result.picture;
    if (options.charset >= 0) picture.charset = options.charset;
    if (fitting.border >= 0) picture.border = fitting.border;
    uint8_t glyphs[GlyphTableBytes];
    buildGlyphs(glyphs, picture.charset);
    const CellMatch match = matchCells(fitting.image, glyphs, C64Palette.data(), options.background);
    std::copy(match.codes.begin(), match.codes.end(), picture.codes);
    std::copy(match.colours.begin(), match.colours.end(), picture.colours);
    picture.background = uint8_t(match.background);
    result.notes = fitting.notes;
    return result;
}

Bytes exportPng(const Picture& picture, const ConvertOptions& options) {
    const int32_t scale = std::clamp(options.scale, 1, MaxGlyphScale);
    const bool framed = options.withBorder;
    const int32_t left = framed ? BorderLeft : 0, top = framed ? BorderTop : 0;
    const int32_t width = scale * (PictureWidth + (framed ? BorderLeft + BorderRight : 0));
    const int32_t height = scale * (PictureHeight + (framed ? BorderTop + BorderBottom : 0));
    RgbImage image{width, height, std::vector<uint32_t>(size_t(width) * size_t(height),
                                                        C64Palette[size_t(c64Colour(uint8_t(picture.border)))] | OpaquePixel)};
    uint8_t glyphs[GlyphTableBytes];
    buildGlyphs(glyphs, picture.charset);
    const CanvasDrawing target{image.pixels.data() + size_t(scale) * (size_t(top) * size_t(width) + size_t(left)),
                               PictureWidth * scale, PictureHeight * scale, width, false};
    drawPictureCells(target, glyphs, C64Palette.data(), picture.codes, picture.colours, picture.background, scale);
    return encodePng(image);
}
