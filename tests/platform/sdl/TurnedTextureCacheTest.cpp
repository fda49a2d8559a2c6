/*
 * Checks that pictures drawn through cached, already turned copies look exactly as the renderer's
 * own turning does, and when such copies are made, shared and dropped. A TurnCase describes one
 * placement, Corners turns it into the four points the painter takes, and Frame draws it over
 * stripes, reads the pixels and ends the cache's frame. A copy needs the same placement in two
 * frames running, so the tests count EndFrame calls with care.
 */
#include "platform/sdl/TurnedTextureCache.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "support/HeadlessWindow.h"
#include "support/NamedCase.h"

namespace {

using platform::Color;
using platform::Vector2;

struct TurnCase {
    std::string name;
    Vector2 centre;
    Vector2 size;
    // Degrees clockwise.
    float angle;
    bool mirrored;
    Color tint;
};

using testsupport::PrintTo;

// The corners (top-left, top-right, bottom-right, bottom-left) of a picture of `size`
// about `centre`, turned, and mirrored by going round the other way.
std::array<Vector2, 4> Corners(const TurnCase& turn) {
    // Builds the half-width and half-height vectors of the turned picture, with y pointing down.
    // For 90 degrees and 30 x 42, across is (0, 15) and down is (-21, 0), so the picture's
    // top-left corner lands at centre + (21, -15), the upper right.
    const float radians = turn.angle * std::numbers::pi_v<float> / 180.0f;
    const Vector2 across = Vector2{std::cos(radians), std::sin(radians)} * (turn.size.x / 2.0f);
    const Vector2 down = Vector2{-std::sin(radians), std::cos(radians)} * (turn.size.y / 2.0f);
    std::array<Vector2, 4> corners{turn.centre - across - down, turn.centre + across - down,
                                   turn.centre + across + down, turn.centre - across + down};
    // Swaps left and right in the order but keeps the same four points, so the picture covers the
    // same area with its sides exchanged.
    if (turn.mirrored)
        corners = {corners[1], corners[0], corners[3], corners[2]};
    return corners;
}

class TurnedTextureCacheTest : public HeadlessWindow {
protected:
    // The base comes first because it makes the painter and window used here.
    void SetUp() override {
        HeadlessWindow::SetUp();
        // A card-like picture: soft rounded edges, a half-transparent spot off its centre.
        picture = painter->PaintTexture(30, 42, 30.0f, [](platform::Painter& art) {
            art.FillRoundedRect({0.0f, 0.0f}, {30.0f, 42.0f}, 5.0f, {0.9f, 0.8f, 0.1f, 1.0f});
            art.FillCircle({10.0f, 14.0f}, 7.0f, {0.1f, 0.2f, 0.9f, 0.5f});
        });
        ASSERT_TRUE(picture);
        copies = std::make_unique<platform::TurnedTextureCache>(window->renderer());
    }

    void TearDown() override {
        // The copies and the picture belong to the window's renderer, so they are released before
        // the base takes the window down.
        copies.reset();
        picture = {};
        HeadlessWindow::TearDown();
    }

    // Stripes under the picture, so blending shows.
    void PaintBackground() {
        painter->Clear({0.0f, 0.0f, 0.0f, 1.0f});
        for (int x = 0; x < kWidth; x += 8)
            painter->FillRect({static_cast<float>(x), 0.0f}, {4.0f, kHeight},
                              {0.3f, 0.6f, 0.4f, 1.0f});
    }

    // One frame with `turn` drawn, through the copies or straight.
    platform::Pixels Frame(const TurnCase& turn, bool throughCopies) {
        // Set for each frame, as the painter keeps the choice; null makes it draw straight.
        painter->UseTurnedCopies(throughCopies ? copies.get() : nullptr);
        PaintBackground();
        painter->DrawTexture(picture, Corners(turn), turn.tint);
        platform::Pixels pixels = window->ReadPixels();
        // Runs for straight frames too, where the cache has seen nothing and the call only counts
        // the frame.
        copies->EndFrame();
        return pixels;
    }

    platform::Texture picture;
    std::unique_ptr<platform::TurnedTextureCache> copies;
};

class TurnedCopy : public TurnedTextureCacheTest, public testing::WithParamInterface<TurnCase> {};

// The first frame draws straight, the second makes the copy, the third reuses it: all
// three match the renderer's own turn pixel for pixel.
TEST_P(TurnedCopy, DrawsTheRenderersOwnTurnPixelForPixel) {
    const platform::Pixels straight = Frame(GetParam(), false);
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        const platform::Pixels drawn = Frame(GetParam(), true);
        ASSERT_EQ(drawn.argb.size(), straight.argb.size());
        int differences = 0;
        for (std::size_t i = 0; i < drawn.argb.size(); ++i)
            differences += drawn.argb[i] != straight.argb[i] ? 1 : 0;
        EXPECT_EQ(differences, 0);
        // Equal pixels alone would also pass if the cache never made a copy; the size shows that
        // one exists from the second frame on.
        EXPECT_EQ(copies->size(), frame == 0 ? 0u : 1u);
    }
}

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Centres with fractions test the rounding to whole pixels, and the sizes cover scaling as well:
// 18.9 x 26.46 is 0.63 of the picture and 45 x 63 is 1.5 times it. The tints show that colour and
// transparency still apply when a copy is drawn.
INSTANTIATE_TEST_SUITE_P(
    Turns, TurnedCopy,
    testing::Values(
        TurnCase{"SlightlyTurnedInAFan", {60.3f, 50.7f}, {30.0f, 42.0f}, 6.12f, false, kWhite},
        TurnCase{
            "SteeplyTurnedAndShrunk", {100.6f, 60.2f}, {18.9f, 26.46f}, -71.66f, false, kWhite},
        TurnCase{"NearlyAQuarterTurnAndEnlarged",
                 {50.0f, 60.0f},
                 {45.0f, 63.0f},
                 90.0066f,
                 false,
                 kWhite},
        TurnCase{"ExactQuarterTurn", {80.5f, 40.5f}, {30.0f, 42.0f}, 90.0f, false, kWhite},
        TurnCase{"UpsideDown", {120.25f, 70.75f}, {30.0f, 42.0f}, 180.0f, false, kWhite},
        TurnCase{"MirroredUpright", {70.0f, 60.0f}, {30.0f, 42.0f}, 0.0f, true, kWhite},
        TurnCase{"MirroredAndTurned", {90.4f, 55.5f}, {30.0f, 42.0f}, -161.67f, true, kWhite},
        TurnCase{"TintedAndHalfTransparent",
                 {60.0f, 60.0f},
                 {30.0f, 42.0f},
                 12.23f,
                 false,
                 {0.6f, 0.6f, 0.6f, 0.6f}},
        TurnCase{
            "ShadowTint", {60.0f, 60.0f}, {30.0f, 42.0f}, -18.35f, false, {0.0f, 0.0f, 0.0f, 0.6f}},
        // Partly off the left and top edges: the renderer's whole-pixel corner is
        // rounded towards zero there.
        TurnCase{"CutByTheTopLeftCorner", {-3.7f, 4.3f}, {30.0f, 42.0f}, 33.3f, false, kWhite},
        TurnCase{
            "CutByTheBottomRightCorner", {197.2f, 118.9f}, {30.0f, 42.0f}, -47.1f, false, kWhite}),
    [](const testing::TestParamInfo<TurnCase>& info) { return info.param.name; });

const TurnCase kFanned{"Fanned", {60.3f, 50.7f}, {30.0f, 42.0f}, 6.12f, false, kWhite};

// Frame ends the cache's frame itself, so the extra EndFrame is a whole frame without the picture
// and the count of sightings starts again. Two frames running then make the copy.
TEST_F(TurnedTextureCacheTest, CopyComesWithTheSecondFrameRunningAndGoesWhenLongUnused) {
    Frame(kFanned, true);
    EXPECT_EQ(copies->size(), 0u);
    // A frame without it forgets the sighting.
    copies->EndFrame();
    Frame(kFanned, true);
    EXPECT_EQ(copies->size(), 0u);
    Frame(kFanned, true);
    EXPECT_EQ(copies->size(), 1u);
    // Starts at 1 and so ends kKeepFrames - 1 idle frames, the longest a copy may go unused; the
    // EndFrame after the check is the one that drops it.
    for (long frame = 1; frame < platform::TurnedTextureCache::kKeepFrames; ++frame)
        copies->EndFrame();
    EXPECT_EQ(copies->size(), 1u);
    copies->EndFrame();
    EXPECT_EQ(copies->size(), 0u);
}

// The larger size is 1.2 times the first at the same angle, and the mirrored case has the same
// four points in another order. Each must get a copy of its own, or it would be shown with the
// wrong picture.
TEST_F(TurnedTextureCacheTest, OtherAnglesSizesAndSidesAreOtherCopies) {
    TurnCase turned = kFanned;
    TurnCase larger = kFanned;
    larger.size = {36.0f, 50.4f};
    TurnCase mirrored = kFanned;
    mirrored.mirrored = true;
    for (int frame = 0; frame < 2; ++frame) {
        PaintBackground();
        painter->UseTurnedCopies(copies.get());
        for (const TurnCase& turn : {turned, larger, mirrored, turned})
            painter->DrawTexture(picture, Corners(turn), turn.tint);
        copies->EndFrame();
    }
    // The picture drawn twice shares one copy.
    EXPECT_EQ(copies->size(), 3u);
    // Clear drops the copies at once, without waiting for them to go unused.
    copies->Clear();
    EXPECT_EQ(copies->size(), 0u);
}

}  // namespace
