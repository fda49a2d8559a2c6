/*
 * Draws through the painter on a headless window and compares single pixels, read back afterwards,
 * with the expected colours. One parameterised test lays a two-colour texture on four given
 * corners, turned, sheared, mirrored or tinted. The other tests cover rounded shapes, the clip and
 * painting into textures. The screen is cleared to black before drawing, so a black sample usually
 * means that nothing landed there.
 */
#include "platform/sdl/Painter.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/HeadlessWindow.h"
#include "support/NamedCase.h"

namespace {

using platform::Color;
using platform::Vector2;

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A position in window pixels and the colour it must have once the quad is drawn.
struct Sample {
    int x;
    int y;
    Color expected;
};

struct QuadCase {
    std::string name;
    // The order is the image's top left, top right, bottom right and bottom left. Where each lands
    // sets the turn or mirroring: in QuarterTurn the image's left edge runs from 70, 10 to 30, 10,
    // so red ends up on top.
    std::array<Vector2, 4> corners;
    // Multiplied into the image channel by channel, so white leaves it unchanged. An alpha of 0.5
    // over black turns full red into about 128 of 255.
    Color tint;
    std::vector<Sample> samples;
};

using testsupport::PrintTo;

// HeadlessWindow is already a test fixture, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test base.
class PainterQuad : public HeadlessWindow, public testing::WithParamInterface<QuadCase> {};

// The known image: a 40 x 20 texture, red on its left half and blue on its right.
platform::Texture RedBlue(platform::Painter& painter) {
    // The third argument is the width in art units. Here 40 units span 40 pixels, so one unit is
    // one pixel.
    return painter.PaintTexture(40, 20, 40.0f, [](platform::Painter& art) {
        art.FillRect({0.0f, 0.0f}, {20.0f, 20.0f}, kRed);
        art.FillRect({20.0f, 0.0f}, {20.0f, 20.0f}, kBlue);
    });
}

TEST_P(PainterQuad, DrawsTheKnownImageWhereItsCornersLie) {
    const platform::Texture image = RedBlue(*painter);
    ASSERT_TRUE(image);
    EXPECT_EQ(image.width(), 40);
    EXPECT_EQ(image.height(), 20);

    painter->Clear(kBlack);
    painter->DrawTexture(image, GetParam().corners, GetParam().tint);
    const platform::Pixels pixels = window->ReadPixels();
    // The samples are window pixels, so a picture of another width would put them in the wrong
    // places. The assert stops the test before they are read.
    ASSERT_EQ(pixels.width, kWidth);
    for (const Sample& sample : GetParam().samples) {
        SCOPED_TRACE(testing::Message() << "pixel " << sample.x << ", " << sample.y);
        EXPECT_TRUE(ColorNear(pixels.At(sample.x, sample.y), sample.expected));
    }
}

// Samples sit a few pixels inside the halves, away from the edges where rounding decides.
INSTANTIATE_TEST_SUITE_P(
    Corners, PainterQuad,
    testing::Values(
        QuadCase{
            "Upright",
            {{{10, 10}, {90, 10}, {90, 50}, {10, 50}}},
            kWhite,
            {{20, 30, kRed}, {80, 30, kBlue}, {5, 30, kBlack}, {95, 30, kBlack}, {50, 55, kBlack}}},
        // Turned a quarter clockwise: the left half is now on top.
        QuadCase{"QuarterTurn",
                 {{{70, 10}, {70, 90}, {30, 90}, {30, 10}}},
                 kWhite,
                 {{50, 20, kRed}, {50, 80, kBlue}, {25, 50, kBlack}, {75, 50, kBlack}}},
        // A card half way through a flip: the same height, half the width.
        QuadCase{"SquashedByAYTurn",
                 {{{30, 10}, {70, 10}, {70, 50}, {30, 50}}},
                 kWhite,
                 {{35, 30, kRed}, {65, 30, kBlue}, {25, 30, kBlack}, {75, 30, kBlack}}},
        // Not a rectangle: drawn as two triangles.
        QuadCase{"ShearedCornersSlantTheImage",
                 {{{20, 10}, {100, 10}, {80, 50}, {0, 50}}},
                 kWhite,
                 {{20, 30, kRed}, {80, 30, kBlue}, {5, 15, kBlack}, {95, 45, kBlack}}},
        QuadCase{"MirroredCornersFlipTheImage",
                 {{{90, 10}, {10, 10}, {10, 50}, {90, 50}}},
                 kWhite,
                 {{20, 30, kBlue}, {80, 30, kRed}}},
        // The quarter turn seen from behind: the left half is now at the bottom.
        QuadCase{"MirroredQuarterTurn",
                 {{{70, 90}, {70, 10}, {30, 10}, {30, 90}}},
                 kWhite,
                 {{50, 20, kBlue}, {50, 80, kRed}, {25, 50, kBlack}}},
        QuadCase{"TintMultipliesColour",
                 {{{10, 10}, {90, 10}, {90, 50}, {10, 50}}},
                 {1.0f, 1.0f, 0.0f, 1.0f},
                 {{20, 30, kRed}, {80, 30, kBlack}}},
        QuadCase{"HalfAlphaBlendsOverTheBackground",
                 {{{10, 10}, {90, 10}, {90, 50}, {10, 50}}},
                 {1.0f, 1.0f, 1.0f, 0.5f},
                 {{20, 30, {128 / 255.0f, 0.0f, 0.0f, 1.0f}},
                  {80, 30, {0.0f, 0.0f, 128 / 255.0f, 1.0f}}}}),
    [](const testing::TestParamInfo<QuadCase>& info) { return info.param.name; });

// The texture is painted between the clear and the fill. If it stayed the target, the white square
// would go into the texture and 5, 5 would still be black on screen.
TEST_F(HeadlessWindow, PaintingATextureLeavesTheScreenAsTheTarget) {
    painter->Clear(kBlack);
    const platform::Texture image = RedBlue(*painter);
    painter->FillRect({0.0f, 0.0f}, {10.0f, 10.0f}, kWhite);
    const platform::Pixels pixels = window->ReadPixels();
    EXPECT_TRUE(ColorNear(pixels.At(5, 5), kWhite));
    EXPECT_TRUE(ColorNear(pixels.At(50, 50), kBlack));
}

TEST_F(HeadlessWindow, RoundedRectangleLeavesItsCornersEmpty) {
    painter->Clear(kBlack);
    painter->FillRoundedRect({10.0f, 10.0f}, {100.0f, 80.0f}, 20.0f, kWhite);
    const platform::Pixels pixels = window->ReadPixels();
    // The rectangle spans 10..110 by 10..90. The corner arc at the top left is centred on 30, 30
    // with radius 20, and 12, 12 is about 25.5 away, so it lies outside. The samples at 60, 12 and
    // 12, 50 sit on the straight edges, which must be filled.
    EXPECT_TRUE(ColorNear(pixels.At(12, 12), kBlack));
    EXPECT_TRUE(ColorNear(pixels.At(107, 87), kBlack));
    EXPECT_TRUE(ColorNear(pixels.At(60, 50), kWhite));
    EXPECT_TRUE(ColorNear(pixels.At(60, 12), kWhite));
    EXPECT_TRUE(ColorNear(pixels.At(12, 50), kWhite));
}

TEST_F(HeadlessWindow, StrokeFillsOnlyTheBandInsideTheEdge) {
    painter->Clear(kBlack);
    painter->StrokeRoundedRect({10.0f, 10.0f}, {100.0f, 80.0f}, 12.0f, 6.0f, kWhite);
    const platform::Pixels pixels = window->ReadPixels();
    // The stroke is 6 wide and lies inside the edge, so it covers y 10..16 at the top, x 10..16 at
    // the left and x 104..110 at the right. 60, 20 is just past the band, and 5, 50 is outside the
    // shape.
    EXPECT_TRUE(ColorNear(pixels.At(60, 13), kWhite));
    EXPECT_TRUE(ColorNear(pixels.At(13, 50), kWhite));
    EXPECT_TRUE(ColorNear(pixels.At(106, 50), kWhite));
    EXPECT_TRUE(ColorNear(pixels.At(60, 50), kBlack));
    EXPECT_TRUE(ColorNear(pixels.At(60, 20), kBlack));
    EXPECT_TRUE(ColorNear(pixels.At(5, 50), kBlack));
}

TEST_F(HeadlessWindow, ClipKeepsDrawingInsideUntilCleared) {
    painter->Clear(kBlack);
    painter->SetClip({0.0f, 0.0f}, {50.0f, 120.0f});
    painter->FillRect({0.0f, 0.0f}, {100.0f, 60.0f}, kRed);
    painter->ClearClip();
    painter->FillRect({0.0f, 60.0f}, {100.0f, 60.0f}, kBlue);
    const platform::Pixels pixels = window->ReadPixels();
    // The red fill is 100 wide but the clip ends at x 50, so 75, 30 stays black. The blue sample
    // at x 75 shows that the clip no longer applies.
    EXPECT_TRUE(ColorNear(pixels.At(25, 30), kRed));
    EXPECT_TRUE(ColorNear(pixels.At(75, 30), kBlack));
    EXPECT_TRUE(ColorNear(pixels.At(75, 90), kBlue));
}

// Art described in its own units lands at the same relative place at any pixel size.
TEST_F(HeadlessWindow, PaintedArtScalesItsUnitsToThePixelSize) {
    // In art units the circle reaches from y 10 to y 50, so the centre sample is red and the one
    // at y 55 is just below it.
    const auto paint = [](platform::Painter& art) { art.FillCircle({50.0f, 30.0f}, 20.0f, kRed); };
    for (const int pixelWidth : {50, 100, 150}) {
        SCOPED_TRACE(pixelWidth);
        // The art is 100 units wide at each pixel size, giving scales of 0.5, 1 and 1.5. The
        // height multiplies before it divides because 14 / 10 alone is 1 in integers: 50 gives 70.
        const platform::Texture art =
            painter->PaintTexture(pixelWidth, pixelWidth * 14 / 10, 100.0f, paint);
        ASSERT_TRUE(art);
        painter->Clear(kBlack);
        const float w = static_cast<float>(art.width());
        const float h = static_cast<float>(art.height());
        // Drawn from the window's origin at its own size, so a texture pixel and a window pixel
        // have the same coordinates.
        painter->DrawTexture(art, {{{0, 0}, {w, 0}, {w, h}, {0, h}}}, kWhite);
        const platform::Pixels pixels = window->ReadPixels();
        const float scale = pixelWidth / 100.0f;
        EXPECT_TRUE(
            ColorNear(pixels.At(static_cast<int>(50 * scale), static_cast<int>(30 * scale)), kRed));
        // At 50 pixels wide the scale is 0.5: the red sample is 25, 15 and this one is 25, 27,
        // below the circle's end at 25.
        EXPECT_TRUE(ColorNear(pixels.At(static_cast<int>(50 * scale), static_cast<int>(55 * scale)),
                              kBlack));
    }
}

}  // namespace
