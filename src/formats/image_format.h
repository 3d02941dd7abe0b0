// Images: a picture written as the C64 shows it (PNG), and any image the image library reads turned into the
// picture closest to it (an exact rendering gives its picture back); the same for a block of cells.
#pragma once
#include "document/cell_block.h"
#include "formats/picture.h"

// --charset chooses the glyphs, --background fixes the background; a cut-away border's colour is noted.
ImportedPicture importImage(const Bytes& file, const ConvertOptions& options);
// A thumbnail's side may be asked from this size up to this one.
constexpr int32_t MinThumbnailSize = 16;
constexpr int32_t MaxThumbnailSize = 4096;

// 320 × 200 pixels times --scale, with --with-border the visible border around them; with --thumbnail
// the largest whole scale that fits the size, or below 320 pixels the picture scaled down smoothly to fit.
Bytes exportPng(const Picture& picture, const ConvertOptions& options);

// Cells as the PNG output draws them at scale 1: 8 pixels a cell, on `background`, no border.
Bytes exportCellsPng(const CellBlock& cells, uint8_t background);

struct ImportedCells {
    CellBlock cells;
    std::string error;  // why there are no cells
};
// An image as cells of its own size: its pixels over 8, rounded up, once an image larger than the picture has
// been scaled down to fit within it (aspect kept). The background is `background`; glyphs of `charset` in
// one palette colour a cell on that background that draw the image exactly give exactly those cells.
ImportedCells importImageCells(const Bytes& file, int32_t charset, int32_t background);
