#include "imaging/image_fitting.h"

#include <algorithm>

#include "c64/palette.h"

namespace {

void addPixel(PixelSums& sums, uint32_t colour) {
    const int64_t red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
    sums.red += red;
    sums.green += green;
    sums.blue += blue;
    sums.squares += red * red + green * green + blue * blue;
}

// Sums every block of scale × scale source pixels whose corner is (left, top) + scale·(x, y).
FittedImage blockSums(const RgbImage& image, int32_t left, int32_t top, int32_t scale) {
    FittedImage fitted{GridColumns, GridRows, int64_t(scale) * scale,
                       std::vector<PixelSums>(size_t(PictureWidth) * PictureHeight, PixelSums{0, 0, 0, 0})};
    for (int32_t y = 0; y < PictureHeight * scale; ++y) {
        const uint32_t* row = image.pixels.data() + size_t(top + y) * size_t(image.width) + size_t(left);
        PixelSums* sums = fitted.pixels.data() + size_t(y / scale) * PictureWidth;
        for (int32_t x = 0; x < PictureWidth * scale; ++x) addPixel(sums[x / scale], row[x]);
    }
    return fitted;
}

constexpr int32_t SeveralColours = -2;

// The palette index every pixel outside the picture shows; -1 for one colour outside the palette,
// SeveralColours when they differ.
int32_t borderColour(const RgbImage& image, int32_t scale) {
    const uint32_t first = image.pixels[0] & 0xFFFFFF;
    const int32_t left = BorderLeft * scale, right = image.width - BorderRight * scale;
    const int32_t top = BorderTop * scale, bottom = image.height - BorderBottom * scale;
    for (int32_t y = 0; y < image.height; ++y)
        for (int32_t x = 0; x < image.width; ++x) {
            const bool inside = x >= left && x < right && y >= top && y < bottom;
            if (!inside && (image.pixels[size_t(y) * size_t(image.width) + size_t(x)] & 0xFFFFFF) != first)
                return SeveralColours;
        }
    for (int32_t index = 0; index < 16; ++index)
        if ((C64Palette[size_t(index)] & 0xFFFFFF) == first) return index;
    return -1;
}

std::string sizeText(int32_t width, int32_t height) { return std::to_string(width) + "x" + std::to_string(height); }

}  // namespace

FittedImage fittedPixels(const RgbImage& image, int32_t columns, int32_t rows) {
    FittedImage fitted{columns, rows, 1, std::vector<PixelSums>(size_t(64) * columns * rows, PixelSums{0, 0, 0, 0})};
    for (size_t index = 0; index < fitted.pixels.size(); ++index) addPixel(fitted.pixels[index], image.pixels[index]);
    return fitted;
}

void fittedSize(int32_t width, int32_t height, int32_t& fittedWidth, int32_t& fittedHeight) {
    // Whole-number rounding of the fitted size, the longer side filling the picture.
    fittedWidth = PictureWidth;
    fittedHeight = PictureHeight;
    if (int64_t(width) * PictureHeight >= int64_t(height) * PictureWidth)
        fittedHeight = int32_t((2 * int64_t(height) * PictureWidth + width) / (2 * int64_t(width)));
    else
        fittedWidth = int32_t((2 * int64_t(width) * PictureHeight + height) / (2 * int64_t(height)));
    fittedWidth = std::max(fittedWidth, 1);
    fittedHeight = std::max(fittedHeight, 1);
}

Fitting fitImage(const RgbImage& image) {
    Fitting fitting;
    const int32_t width = image.width, height = image.height;
    if (width % PictureWidth == 0 && height % PictureHeight == 0 && width / PictureWidth == height / PictureHeight) {
        fitting.image = blockSums(image, 0, 0, width / PictureWidth);
        return fitting;
    }
    const int32_t framedWidth = PictureWidth + BorderLeft + BorderRight;
    const int32_t framedHeight = PictureHeight + BorderTop + BorderBottom;
    if (width % framedWidth == 0 && height % framedHeight == 0 && width / framedWidth == height / framedHeight) {
        const int32_t scale = width / framedWidth;
        fitting.image = blockSums(image, BorderLeft * scale, BorderTop * scale, scale);
        const int32_t border = borderColour(image, scale);
        fitting.border = std::max(border, -1);
        fitting.notes.push_back(border >= 0 ? "border colour " + std::to_string(border) + " found around the picture"
                                : border == SeveralColours ? "the border holds several colours; it is not reported"
                                                           : "the border is not one of the 16 colours; it is not reported");
        return fitting;
    }
    int32_t fittedWidth = 0, fittedHeight = 0;
    fittedSize(width, height, fittedWidth, fittedHeight);
    const RgbImage scaled = scaleImage(image, fittedWidth, fittedHeight);
    RgbImage framed{PictureWidth, PictureHeight, std::vector<uint32_t>(size_t(PictureWidth) * PictureHeight, 0)};
    const int32_t left = (PictureWidth - scaled.width) / 2, top = (PictureHeight - scaled.height) / 2;
    for (int32_t y = 0; y < scaled.height; ++y)
        std::copy_n(scaled.pixels.data() + size_t(y) * size_t(scaled.width), scaled.width,
                    framed.pixels.data() + size_t(top + y) * PictureWidth + size_t(left));
    fitting.image = fittedPixels(framed, GridColumns, GridRows);
    fitting.notes.push_back("scaled from " + sizeText(width, height) + " to " + sizeText(fittedWidth, fittedHeight) +
                            (fittedWidth == PictureWidth && fittedHeight == PictureHeight ? "" : ", centred on black"));
    return fitting;
}
