// PNG output against the editor's screen view: the same pixels at scale 2, apart from the view's grid.
#include <gtest/gtest.h>

#include <random>

#include "formats/image_format.h"
#include "app/editor_session.h"
#include "platform/canvas.h"
#include "platform/events.h"
#include "platform/image_codec.h"
#include "support/decoded_png.h"
#include "support/program_fixture.h"
#include "view/glyph_set.h"
#include "view/screen_view.h"

namespace {

// Where the screen view draws its dotted grid over the picture.
bool gridDot(int32_t x, int32_t y) { return (x % 16 == 0 && y % 2 == 0) || (y % 16 == 0 && x % 2 == 0); }

using PngAgainstScreenView = ProgramTest;

TEST_F(PngAgainstScreenView, EveryPixelBesideTheGridIsTheSameAtScaleTwo) {
    std::mt19937 random(21);
    for (const int32_t charset : {CharsetUpper, CharsetLower}) {
        Picture picture = blankPicture();
        for (int32_t cell = 0; cell < CellCount; ++cell) {
            shownScreen(session).codes[cell] = picture.codes[cell] = uint8_t(random());
            shownScreen(session).colours[cell] = picture.colours[cell] = uint8_t(random());  // above 15 too
        }
        picture.background = 0xA7;  // a background above 15 shows its low four bits
        shownScreen(session).background = picture.background;
        shownScreen(session).charset = picture.charset = charset;
        buildGlyphSet(session);
        // The pointer outline far off the picture, so only the grid differs.
        postViewEvent(ScreenCanvas, PointerMove, {-100, -100, 0, 0, 0});
        takeNextEvent();
        renderScreenView(session);

        ConvertOptions options;
        options.scale = 2;
        const RgbImage image = decoded(exportPng(picture, options));
        ASSERT_EQ(image.width, 640);
        ASSERT_EQ(image.height, 400);
        int32_t compared = 0;
        for (int32_t y = 0; y < 400; ++y)
            for (int32_t x = 0; x < 640; ++x) {
                if (gridDot(x, y)) continue;
                ASSERT_EQ(pixelAt(image, x, y), canvasPixel(ScreenCanvas, x, y))
                    << "charset " << charset << " at " << x << "," << y;
                ++compared;
            }
        EXPECT_GT(compared, 640 * 400 * 3 / 4);
    }
}

}  // namespace
