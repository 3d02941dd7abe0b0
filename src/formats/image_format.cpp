#include "formats/image_format.h"

#include <algorithm>

#include "formats/input_limits.h"
#include "imaging/cell_matching.h"
#include "imaging/exact_cells.h"
#include "imaging/image_fitting.h"
#include "imaging/perceptual_matching.h"
#include "platform/image_codec.h"
#include "c64/glyph_cells.h"
#include "c64/glyphs.h"
#include "c64/palette.h"
#include "c64/picture_drawing.h"
#include "file_system/readable_text.h"

static std::string sizeText(int64_t width, int64_t height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// An image larger than WholeImagePixels is decoded at four times the picture's size, enough for
// fitting to average every picture pixel over many, with its aspect ratio kept.
static void decodedSize(int64_t width, int64_t height, int32_t& decodedWidth, int32_t& decodedHeight) {
    const int64_t boxWidth = 4 * PictureWidth, boxHeight = 4 * PictureHeight;
    decodedWidth = int32_t(boxWidth);
    decodedHeight = int32_t(boxHeight);
    if (width * boxHeight >= height * boxWidth) decodedHeight = int32_t(std::max<int64_t>(1, height * boxWidth / width));
    else decodedWidth = int32_t(std::max<int64_t>(1, width * boxHeight / height));
}

namespace {

// Whether every fitted pixel stands for source pixels all of one palette colour: the image may be a rendering.
bool onlyPaletteColours(const FittedImage& image, const uint32_t* palette) {
    for (const PixelSums& pixel : image.pixels) {
        const int64_t w = image.weight;
        if (pixel.red % w != 0 || pixel.green % w != 0 || pixel.blue % w != 0) return false;
        const int64_t red = pixel.red / w, green = pixel.green / w, blue = pixel.blue / w;
        if (pixel.squares != w * (red * red + green * green + blue * blue)) return false;
        const uint32_t colour = uint32_t(red | green << 8 | blue << 16);
        if (std::none_of(palette, palette + 16, [&](uint32_t entry) { return (entry & 0xFFFFFF) == colour; })) return false;
    }
    return true;
}

// Whether the match draws every fitted pixel in exactly its colour.
bool drawsExactly(const FittedImage& image, const CellMatch& match, const uint8_t* glyphs, const uint32_t* palette) {
    const int32_t width = 8 * image.columns;
    for (int32_t y = 0; y < 8 * image.rows; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const size_t cell = size_t(y / 8) * size_t(image.columns) + size_t(x / 8);
            const bool set = (glyphs[8 * match.codes[cell] + y % 8] >> (7 - x % 8)) & 1;
            const uint32_t drawn = palette[set ? match.colours[cell] & 15 : match.background];
            const PixelSums& pixel = image.pixels[size_t(y) * size_t(width) + size_t(x)];
            if (pixel.red != image.weight * (drawn & 0xFF) || pixel.green != image.weight * ((drawn >> 8) & 0xFF) ||
                pixel.blue != image.weight * ((drawn >> 16) & 0xFF))
                return false;
        }
    return true;
}

// The least error of the metric asked for; an image that a picture draws exactly is read as that picture
// under either metric, and so is every cell that is exactly a glyph on the background (blurring one cell's
// edge into the next could otherwise favour another).
CellMatch bestMatch(const FittedImage& image, const uint8_t* glyphs, const ConvertOptions& options) {
    if (options.metric == MetricRgb) return matchCells(image, glyphs, C64Palette.data(), options.background, options.codes);
    if (onlyPaletteColours(image, C64Palette.data())) {
        CellMatch exact = matchCells(image, glyphs, C64Palette.data(), options.background, options.codes);
        if (drawsExactly(image, exact, glyphs, C64Palette.data())) return exact;
    }
    CellMatch match = matchCellsPerceptual(image, glyphs, C64Palette.data(), options.background, options.codes);
    keepExactCells(match, image, glyphs, C64Palette.data(), options.codes);
    return match;
}

}  // namespace

// The image decoded within the limits every image read keeps to; false with the reason in `error`.
static bool decodeBoundedImage(const Bytes& file, RgbImage& image, std::string& error, std::vector<std::string>& notes) {
    // The declared size is checked before any pixel is decoded.
    int32_t width = 0, height = 0, decodedWidth = 0, decodedHeight = 0;
    const bool declared = readImageSize(file, width, height);
    const int64_t pixels = int64_t(width) * height;
    if (declared && pixels > LargestImagePixels) {
        error = "an image of " + sizeText(width, height) + " pixels (" + std::to_string(pixels / 1000000) +
                " megapixels), more than the " + std::to_string(LargestImagePixels / 1000000) +
                " megapixels an image may have";
        return false;
    }
    if (declared && pixels > WholeImagePixels) decodedSize(width, height, decodedWidth, decodedHeight);
    std::string decodeError;
    if (!decodeImage(file, image, decodeError, decodedWidth, decodedHeight)) {
        error = "not an image that can be read (" + quotedText(decodeError) + ")";
        return false;
    }
    if (int64_t(image.width) * image.height > LargestImagePixels) {
        error = "an image of " + sizeText(image.width, image.height) + " pixels, more than the " +
                std::to_string(LargestImagePixels / 1000000) + " megapixels an image may have";
        return false;
    }
    if (decodedWidth > 0)
        notes.push_back("an image of " + sizeText(width, height) + " pixels, decoded at " +
                        sizeText(image.width, image.height) + " to save memory");
    return true;
}

ImportedPicture importImage(const Bytes& file, const ConvertOptions& options) {
    ImportedPicture result{blankPicture(), {}, {}};
    RgbImage image;
    if (!decodeBoundedImage(file, image, result.error, result.notes)) return result;
    Fitting fitting = fitImage(image);
    Picture& picture = result.picture;
    if (options.charset >= 0) picture.charset = options.charset;
    if (fitting.border >= 0) picture.border = fitting.border;
    result.borderHeld = fitting.border >= 0;
    uint8_t glyphs[GlyphTableBytes];
    buildGlyphs(glyphs, picture.charset);
    const CellMatch match = bestMatch(fitting.image, glyphs, options);
    std::copy(match.codes.begin(), match.codes.end(), picture.codes.begin());
    std::copy(match.colours.begin(), match.colours.end(), picture.colours.begin());
    picture.background = uint8_t(match.background);
    result.notes.insert(result.notes.end(), fitting.notes.begin(), fitting.notes.end());
    return result;
}

// The picture at a whole scale, with or without the visible border around it.
static RgbImage drawnPicture(const Picture& picture, int32_t scale, bool framed) {
    const int32_t left = framed ? BorderLeft : 0, top = framed ? BorderTop : 0;
    const int32_t width = scale * (PictureWidth + (framed ? BorderLeft + BorderRight : 0));
    const int32_t height = scale * (PictureHeight + (framed ? BorderTop + BorderBottom : 0));
    RgbImage image{width, height, std::vector<uint32_t>(size_t(width) * size_t(height),
                                                        C64Palette[size_t(c64Colour(uint8_t(picture.border)))] | OpaquePixel)};
    uint8_t glyphs[GlyphTableBytes];
    buildGlyphs(glyphs, picture.charset);
    const CanvasDrawing target{image.pixels.data() + size_t(scale) * (size_t(top) * size_t(width) + size_t(left)),
                               PictureWidth * scale, PictureHeight * scale, width, false};
    drawPictureCells(target, glyphs, C64Palette.data(), picture.codes.data(), picture.colours.data(), uint8_t(picture.background), scale);
    return image;
}

Bytes exportPng(const Picture& picture, const ConvertOptions& options) {
    if (options.thumbnail <= 0)
        return encodePng(drawnPicture(picture, std::clamp(options.scale, 1, MaxGlyphScale), options.withBorder));
    // Wider than high, so the width decides what fits.
    const int32_t size = options.thumbnail;
    const int32_t width = PictureWidth + (options.withBorder ? BorderLeft + BorderRight : 0);
    const int32_t height = PictureHeight + (options.withBorder ? BorderTop + BorderBottom : 0);
    RgbImage image = drawnPicture(picture, std::clamp(size / width, 1, MaxGlyphScale), options.withBorder);
    if (image.width > size) image = scaleImage(image, size, std::max(1, (height * size + width / 2) / width));
    return encodePng(image);
}

ImportedCells importImageCells(const Bytes& file, int32_t charset, int32_t background) {
    ImportedCells result;
    RgbImage image;
    std::vector<std::string> notes;
    if (!decodeBoundedImage(file, image, result.error, notes)) return result;
    if (image.width > PictureWidth || image.height > PictureHeight) {
        int32_t width = 0, height = 0;
        fittedSize(image.width, image.height, width, height);
        image = scaleImage(image, width, height);
    }
    CellBlock& cells = result.cells;
    cells.columns = (image.width + 7) / 8;
    cells.rows = (image.height + 7) / 8;
    cells.charset = charset;
    // The cells' pixels beyond the image's right and bottom edges show the background.
    RgbImage whole{8 * cells.columns, 8 * cells.rows,
                   std::vector<uint32_t>(size_t(64 * cells.columns * cells.rows), C64Palette[size_t(background & 15)])};
    for (int32_t y = 0; y < image.height; ++y)
        std::copy_n(image.pixels.begin() + int64_t(y) * image.width, image.width,
                    whole.pixels.begin() + int64_t(y) * whole.width);
    ConvertOptions options;
    options.background = background & 15;
    uint8_t glyphs[GlyphTableBytes];
    buildGlyphs(glyphs, charset);
    const CellMatch match = bestMatch(fittedPixels(whole, cells.columns, cells.rows), glyphs, options);
    cells.codes = match.codes;
    cells.colours = match.colours;
    return result;
}

Bytes exportCellsPng(const CellBlock& cells, uint8_t background) {
    RgbImage image{8 * cells.columns, 8 * cells.rows, std::vector<uint32_t>(size_t(64 * cells.columns * cells.rows))};
    uint8_t glyphs[GlyphTableBytes];
    buildGlyphs(glyphs, cells.charset);
    std::vector<uint32_t> foregrounds(cells.colours.size());
    for (size_t cell = 0; cell < foregrounds.size(); ++cell) foregrounds[cell] = C64Palette[c64Colour(cells.colours[cell])];
    const CanvasDrawing target{image.pixels.data(), image.width, image.height, image.width, false};
    drawGlyphCellsOn(target, glyphs, cells.codes.data(), foregrounds.data(), C64Palette[c64Colour(background)],
                     cells.columns, cells.rows, 1);
    return encodePng(image);
}
