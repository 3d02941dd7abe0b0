// Images: the best conversions (both measures) against their exhaustive searches on one photograph-like
// image, PNG out and in.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "bench_setup.h"
#include "imaging/cell_matching.h"
#include "imaging/image_fitting.h"
#include "formats/image_format.h"
#include "c64/char_rom.h"
#include "imaging/perceptual_matching.h"
#include "support/exhaustive_matching.h"
#include "c64/glyphs.h"
#include "c64/palette.h"

namespace {

// Soft light, a few round shapes, fine texture and sensor noise: smooth areas and edges as a photograph has.
RgbImage photographLikeImage() {
    RgbImage image{PictureWidth, PictureHeight, std::vector<uint32_t>(size_t(PictureWidth) * PictureHeight)};
    std::mt19937 random(14);
    std::normal_distribution<double> noise(0.0, 6.0);
    struct Shape {
        double x, y, radius, red, green, blue;
    };
    const Shape shapes[] = {{90, 80, 45, 220, 170, 120}, {230, 120, 60, 60, 110, 170}, {160, 170, 30, 200, 60, 50}};
    for (int32_t y = 0; y < PictureHeight; ++y)
        for (int32_t x = 0; x < PictureWidth; ++x) {
            double red = 40 + 120.0 * y / PictureHeight, green = 80 + 60.0 * x / PictureWidth, blue = 150 - 50.0 * y / PictureHeight;
            for (const Shape& shape : shapes) {
                const double distance = std::hypot(x - shape.x, y - shape.y);
                const double cover = std::clamp((shape.radius - distance) / 3.0, 0.0, 1.0);
                const double shade = 0.75 + 0.25 * std::cos(distance / shape.radius * 2.0);
                red += cover * (shade * shape.red - red);
                green += cover * (shade * shape.green - green);
                blue += cover * (shade * shape.blue - blue);
            }
            const double texture = 12.0 * std::sin(x * 0.7) * std::sin(y * 0.9);
            auto channel = [&](double value) { return uint32_t(std::clamp(std::lround(value + texture + noise(random)), 0L, 255L)); };
            image.pixels[size_t(y) * PictureWidth + x] = channel(red) | channel(green) << 8 | channel(blue) << 16;
        }
    return image;
}

struct ConversionInput {
    FittedImage image;
    uint8_t glyphs[2048];
};

const ConversionInput& conversionInput() {
    static ConversionInput input = [] {
        ConversionInput made;
        made.image = fittedPixels(photographLikeImage(), GridColumns, GridRows);
        buildGlyphs(made.glyphs, CharsetUpper);
        return made;
    }();
    return input;
}

void BM_ConvertImage(benchmark::State& state) {
    const ConversionInput& input = conversionInput();
    for (auto _ : state) benchmark::DoNotOptimize(matchCells(input.image, input.glyphs, C64Palette.data(), -1));
}

void BM_ConvertImageExhaustive(benchmark::State& state) {
    const ConversionInput& input = conversionInput();
    for (auto _ : state) benchmark::DoNotOptimize(exhaustiveMatchCells(input.image, input.glyphs, C64Palette.data(), -1));
}

void BM_ConvertImagePerceptual(benchmark::State& state) {
    const ConversionInput& input = conversionInput();
    for (auto _ : state) benchmark::DoNotOptimize(matchCellsPerceptual(input.image, input.glyphs, C64Palette.data(), -1));
}

void BM_ConvertImagePerceptualExhaustive(benchmark::State& state) {
    const ConversionInput& input = conversionInput();
    for (auto _ : state)
        benchmark::DoNotOptimize(exhaustivePerceptualMatchCells(input.image, input.glyphs, C64Palette.data(), -1));
}

Picture busyPicture() {
    Picture picture = blankPicture();
    std::mt19937 random(3);
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        picture.codes[cell] = uint8_t(random());
        picture.colours[cell] = uint8_t(random());
    }
    picture.background = 6;
    return picture;
}

void BM_ExportPng(benchmark::State& state) {
    const Picture picture = busyPicture();
    for (auto _ : state) benchmark::DoNotOptimize(exportPng(picture, ConvertOptions{}));
}

void BM_ImportPngExact(benchmark::State& state) {
    const Bytes file = exportPng(busyPicture(), ConvertOptions{});
    for (auto _ : state) benchmark::DoNotOptimize(importImage(file, ConvertOptions{}));
}

}  // namespace

bool fastConversionMatchesExhaustive() {
    const ConversionInput& input = conversionInput();
    auto same = [](const CellMatch& fast, const CellMatch& exhaustive) {
        return fast.codes == exhaustive.codes && fast.colours == exhaustive.colours &&
               fast.background == exhaustive.background;
    };
    const bool rgb = same(matchCells(input.image, input.glyphs, C64Palette.data(), -1),
                          exhaustiveMatchCells(input.image, input.glyphs, C64Palette.data(), -1));
    const bool perceptual = same(matchCellsPerceptual(input.image, input.glyphs, C64Palette.data(), -1),
                                 exhaustivePerceptualMatchCells(input.image, input.glyphs, C64Palette.data(), -1));
    std::printf("fast conversion equals the exhaustive search: rgb %s, perceptual %s\n", rgb ? "yes" : "NO",
                perceptual ? "yes" : "NO");
    return rgb && perceptual;
}

BENCHMARK(BM_ConvertImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertImageExhaustive)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ConvertImagePerceptual)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertImagePerceptualExhaustive)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ExportPng)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportPngExact)->Unit(benchmark::kMillisecond);
