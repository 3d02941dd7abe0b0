// Images: a picture written as the C64 shows it (PNG), and any image the image library reads turned into the
// picture closest to it (an exact rendering gives its picture back).
#pragma once
#include "formats/picture.h"

// --charset chooses the glyphs, --background fixes the background; a cut-away border's colour is noted.
ImportedPicture importImage(const Bytes& file, const ConvertOptions& options);
// A thumbnail's side may be asked from this size up to this one.
constexpr int32_t MinThumbnailSize = 16;
constexpr int32_t MaxThumbnailSize = 4096;

// 320 × 200 pixels times --scale, with --with-border the visible border around them; with --thumbnail
// the largest whole scale that fits the size, or below 320 pixels the picture scaled down smoothly to fit.
Bytes exportPng(const Picture& picture, const ConvertOptions& options);
