/*
 * Checks that MaxAspectRatioFitter centres a panel in its parent and limits its width to a given
 * multiple of the parent's height. PanelTest supplies the canvas, parent and panel, and a tick
 * lets the fitter do its work. Parameterised cases check the anchors, and the other tests cover
 * the resulting size, a nearly flat parent and when a fit is repeated.
 */
#include "services/screen/MaxAspectRatioFitter.h"

#include <gtest/gtest.h>

#include <string>

#include "PanelTest.h"
#include "support/NamedCase.h"

using platform::Vector2;

namespace {

struct RatioCase {
    std::string name;
    Vector2 parentSize;
    float maxAspectRatio;
    float expectedAnchorMinX;
    float expectedAnchorMaxX;
};
using testsupport::PrintTo;

class MaxAspectRatioFitterFit : public screentest::PanelTest,
                                public testing::WithParamInterface<RatioCase> {};

TEST_P(MaxAspectRatioFitterFit, CentresAPanelNoWiderThanTheRatioAllows) {
    const RatioCase& row = GetParam();
    parentArea.SetSizeDelta(row.parentSize);
    panel.AddComponent<MaxAspectRatioFitter>().SetMaxAspectRatio(row.maxAspectRatio);
    app.Tick(0.02f);
    ExpectFitted({row.expectedAnchorMinX, 0.0f}, {row.expectedAnchorMaxX, 1.0f});
}

// For the wide parent the panel may be 1.5 × 1000 = 1500 wide, which is 0.75 of 2000, so 0.125 is
// left free on each side. At or below the ratio the panel fills its parent.
INSTANTIATE_TEST_SUITE_P(
    Parents, MaxAspectRatioFitterFit,
    testing::Values(RatioCase{"WideParentIsCapped", {2000.0f, 1000.0f}, 1.5f, 0.125f, 0.875f},
                    RatioCase{"NarrowParentIsFilled", {1000.0f, 1000.0f}, 1.5f, 0.0f, 1.0f},
                    RatioCase{
                        "ParentExactlyAtTheRatioIsFilled", {1500.0f, 1000.0f}, 1.5f, 0.0f, 1.0f},
                    RatioCase{"DefaultRatioNeverCaps",
                              {20000.0f, 1000.0f},
                              MaxAspectRatioFitter::kDefaultMaxAspectRatio,
                              0.0f,
                              1.0f}),
    [](const testing::TestParamInfo<RatioCase>& info) { return info.param.name; });

class MaxAspectRatioFitterTest : public screentest::PanelTest {};

TEST_F(MaxAspectRatioFitterTest, APanelOf1500IsCentredInA2000By1000Parent) {
    parentArea.SetSizeDelta({2000.0f, 1000.0f});
    panel.AddComponent<MaxAspectRatioFitter>().SetMaxAspectRatio(1.5f);
    app.Tick(0.02f);
    EXPECT_FLOAT_EQ(panelArea.rect().width, 1500.0f);
    EXPECT_FLOAT_EQ(panelArea.rect().height, 1000.0f);
    // The left margin is 0.125 × 2000 = 250.
    EXPECT_FLOAT_EQ(panelArea.GetWorldCorners()[0].x, parentArea.GetWorldCorners()[0].x + 250.0f);
}

TEST_F(MaxAspectRatioFitterTest, FlatParentIsLeftAlone) {
    parentArea.SetSizeDelta({2000.0f, 0.0005f});
    const MaxAspectRatioFitter& fitter = panel.AddComponent<MaxAspectRatioFitter>();
    app.Tick(0.02f);
    // Still the anchor set by PanelTest: a height this close to zero gives no usable ratio, so
    // neither the panel nor the remembered area changes.
    EXPECT_EQ(panelArea.anchorMin(), (Vector2{0.2f, 0.3f}));
    EXPECT_EQ(fitter.lastMaxArea(), platform::Rect{});
}

TEST_F(MaxAspectRatioFitterTest, RefitsWhenTheParentOrTheRatioChangesOnly) {
    parentArea.SetSizeDelta({2000.0f, 1000.0f});
    MaxAspectRatioFitter& fitter = panel.AddComponent<MaxAspectRatioFitter>();
    fitter.SetMaxAspectRatio(1.5f);
    app.Tick(0.02f);

    // Moving the panel itself does not trigger a fit, so the hand-set anchor survives the tick.
    panelArea.SetAnchorMin({0.3f, 0.3f});
    app.Tick(0.02f);
    EXPECT_EQ(panelArea.anchorMin(), (Vector2{0.3f, 0.3f}));

    parentArea.SetSizeDelta({4000.0f, 1000.0f});
    app.Tick(0.02f);
    // The width stays 1500, now 0.375 of 4000, which leaves 0.3125 on each side. With the ratio at
    // 2 below, it is 2000, or half the parent.
    ExpectFitted({0.3125f, 0.0f}, {0.6875f, 1.0f});

    fitter.SetMaxAspectRatio(2.0f);
    app.Tick(0.02f);
    ExpectFitted({0.25f, 0.0f}, {0.75f, 1.0f});
}

}  // namespace
