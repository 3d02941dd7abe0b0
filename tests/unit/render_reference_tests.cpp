/*
 * Checks that the fast screen and picker renderers give exactly the same pixels as reference
 * renderers, across canvas sizes and pointer positions that go off the canvas and to the int
 * limits. imageFrom resets the fake platform, makes a fresh canvas, and posts and takes a pointer
 * event so it is the current event. It then renders and returns the pixels, and each renderer
 * draws under identical conditions. The screen test uses random picture bytes, backgrounds and
 * character sets. The picker test uses random selections and also checks that the fast renderer
 * records the same hover cell as the reference.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

#include "app/editor_session.h"
#include "support/picture_image.h"
#include "platform/canvas.h"
#include "platform/events.h"
#include "support/program_fixture.h"
#include "support/reference_render.h"
#include "view/glyph_set.h"
#include "view/picker_view.h"
#include "view/screen_view.h"
#include "support/test_names.h"

namespace {

// Width and height of the canvas to create, in pixels.
struct CanvasSize {
    int32_t width;
    int32_t height;
};

// Where the event being handled puts the pointer; an event of the other canvas gives (0, 0).
struct PointerCase {
    // The canvas the posted event belongs to. It may differ from the canvas being drawn.
    CanvasId view;
    int32_t x;
    int32_t y;
};

// Draws with `render` on a new white canvas of exactly the given size, the pointer event current,
// and returns the image. A new canvas holds just its own pixels, so a stray write shows under ASan.
template <typename Render>
std::vector<uint32_t> imageFrom(CanvasId canvas, CanvasSize size, const PointerCase& pointer, Render render) {
    resetFakePlatform();
    createCanvas(canvas, 0, 0, size.width, size.height, canvas == ScreenCanvas);
    // takeNextEvent makes this the current event, so the renderer reads the pointer through it as
    // real event handling would.
    postViewEvent(pointer.view, PointerMove, {pointer.x, pointer.y, 0, 0, 0});
    takeNextEvent();
    render();
    return fakeCanvasImage(canvas);
}

// Positions inside, on the last pixel, below the grid, negative, far off, and at INT_MIN and
// INT_MAX. Each is paired with either canvas, so half the time the pointer belongs to the view not
// being drawn.
const PointerCase Pointers[] = {
    {ScreenCanvas, 123, 77},       {ScreenCanvas, 639, 399},        {ScreenCanvas, 100, 405},
    {ScreenCanvas, -5, -20},       {ScreenCanvas, -40, 300},        {ScreenCanvas, 100000, -100000},
    {ScreenCanvas, INT_MIN, INT_MAX}, {PickerCanvas, 50, 50},       {PickerCanvas, 40, 265},
    {PickerCanvas, -20, 5},        {PickerCanvas, 250, -20},        {PickerCanvas, 300, 280},
};

// "640x423_Screen_x123_y77": the canvas size, the view whose event it is, the pointer.
std::string sizeAndPointerName(const ::testing::TestParamInfo<std::tuple<CanvasSize, PointerCase>>& info) {
    // Builds the name from the size, the view and the point, so each combination gets a distinct
    // test name.
    const CanvasSize& size = std::get<0>(info.param);
    const PointerCase& pointer = std::get<1>(info.param);
    return caseName(std::to_string(size.width), "x", std::to_string(size.height),
                    pointer.view == ScreenCanvas ? "_Screen_" : "_Picker_", pointName(pointer.x, pointer.y));
}

class ScreenViewAgainstReference
    : public ::testing::TestWithParam<std::tuple<CanvasSize, PointerCase>> {
protected:
    void SetUp() override { startFakeProgram(); }
};

TEST_P(ScreenViewAgainstReference, DrawsTheSameImage) {
    const auto& [size, pointer] = GetParam();
    const int32_t backgrounds[] = {0, 6, 15, 16, 200, 255};
    for (int32_t picture = 0; picture < 3; ++picture) {
        // The seed mixes the picture number, the width and pointer.x, so the data is reproducible
        // and still varies between combinations. unsigned() makes negative x wrap in a defined
        // way.
        std::mt19937 random(unsigned(picture * 1000 + size.width) + unsigned(pointer.x));
        // Busy pictures: any code, any colour byte, also above 15.
        {
            std::vector<uint8_t> image(PictureImageBytes);
            for (uint8_t& byte : image) byte = uint8_t(random());
            setPictureImage(image.data(), image.size());
        }
        // Backgrounds above 15 are included, as are colour bytes above 15 in the random image, to
        // check both renderers treat out-of-range values alike.
        shownScreen(session).background = backgrounds[random() % 6];
        shownScreen(session).charset = int32_t(random() % 2);
        // Rebuilt after the character set is chosen, so both renders draw with glyphs for that
        // set.
        buildGlyphSet(session);
        const std::vector<uint32_t> fast = imageFrom(ScreenCanvas, size, pointer, [] { renderScreenView(session); });
        const std::vector<uint32_t> reference = imageFrom(ScreenCanvas, size, pointer, referenceRenderScreenView);
        // Stops at the first differing picture and reports its number and background.
        ASSERT_EQ(fast, reference) << "picture " << picture << ", background " << shownScreen(session).background;
    }
}

// The real canvas, taller than the dotted lines reach, wider, smaller in both directions, tiny.
INSTANTIATE_TEST_SUITE_P(SizesAndPointers, ScreenViewAgainstReference,
                         ::testing::Combine(::testing::Values(CanvasSize{640, 423}, CanvasSize{640, 700},
                                                              CanvasSize{700, 700}, CanvasSize{300, 200},
                                                              CanvasSize{17, 31}, CanvasSize{1, 1}),
                                            ::testing::ValuesIn(Pointers)),
                         sizeAndPointerName);

class PickerViewAgainstReference
    : public ::testing::TestWithParam<std::tuple<CanvasSize, PointerCase>> {
protected:
    void SetUp() override { startFakeProgram(); }
};

TEST_P(PickerViewAgainstReference, DrawsTheSameImageAndHoverCell) {
    const auto& [size, pointer] = GetParam();
    for (int32_t round = 0; round < 4; ++round) {
        // Seeded from the height and pointer.y, so the picker rounds vary along other parameters
        // than the screen test.
        std::mt19937 random(unsigned(round * 1000 + size.height) + unsigned(pointer.y));
        shownScreen(session).charset = round % 2;
        session.editor.selectedIndex = int32_t(random() % 256);
        session.editor.selectedColour = int32_t(random() % 16);
        buildGlyphSet(session);
        const std::vector<uint32_t> fast = imageFrom(PickerCanvas, size, pointer, [] { renderPickerView(session); });
        // The hover cell the fast renderer recorded is saved. The fields are then set to 12345, so
        // they only match afterwards if the reference render writes the same cell itself.
        const int32_t hoverColumn = session.lastHoverColumn;
        const int32_t hoverRow = session.lastHoverRow;
        session.lastHoverColumn = session.lastHoverRow = 12345;
        const std::vector<uint32_t> reference = imageFrom(PickerCanvas, size, pointer, referenceRenderPickerView);
        ASSERT_EQ(fast, reference) << "round " << round;
        EXPECT_EQ(hoverColumn, session.lastHoverColumn);
        EXPECT_EQ(hoverRow, session.lastHoverRow);
    }
}

// The picker sizes are the 256 by 272 canvas, a larger one, a short wide one, and a single pixel.
INSTANTIATE_TEST_SUITE_P(SizesAndPointers, PickerViewAgainstReference,
                         ::testing::Combine(::testing::Values(CanvasSize{256, 272}, CanvasSize{300, 300},
                                                              CanvasSize{100, 31}, CanvasSize{1, 1}),
                                            ::testing::ValuesIn(Pointers)),
                         sizeAndPointerName);

}  // namespace
