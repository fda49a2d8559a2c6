#include "platform/sdl/DamageRegion.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::DamageRegion;
using platform::PixelBox;

constexpr PixelBox kScreen{0, 0, 100, 80};

TEST(DamageRegion, OverlappingBoxesMergeAndSeparateOnesStayApart) {
    DamageRegion region(kScreen);
    region.Add({10, 10, 20, 20});
    region.Add({50, 10, 60, 20});
    EXPECT_EQ(region.boxes(), (std::vector<PixelBox>{{10, 10, 20, 20}, {50, 10, 60, 20}}));
    EXPECT_EQ(region.Area(), 200);
    // A box reaching both joins them into the box around all three.
    region.Add({15, 15, 55, 30});
    EXPECT_EQ(region.boxes(), (std::vector<PixelBox>{{10, 10, 60, 30}}));
}

TEST(DamageRegion, BoxesAreCutToTheScreen) {
    DamageRegion region(kScreen);
    region.Add({-10, -5, 10, 5});
    region.Add({120, 10, 130, 20});
    region.Add({30, 30, 30, 40});
    EXPECT_EQ(region.boxes(), (std::vector<PixelBox>{{0, 0, 10, 5}}));
}

TEST(DamageRegion, CoverGrowsOverWholePicturesItWouldCut) {
    DamageRegion region(kScreen);
    region.Add({10, 10, 20, 20});
    region.Add({70, 60, 80, 70});
    const std::vector<PixelBox> whole{
        // Cut by the first box: pulled in whole, and it reaches the next picture.
        {15, 15, 40, 25},
        {35, 20, 50, 40},
        // Inside the second box, and clear of both: left alone.
        {72, 62, 78, 68},
        {85, 5, 95, 15},
    };
    region.Cover(whole);
    EXPECT_EQ(region.boxes(), (std::vector<PixelBox>{{70, 60, 80, 70}, {10, 10, 50, 40}}));
}

}  // namespace
