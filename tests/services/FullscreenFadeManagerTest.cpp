/*
 * Drives the white and black fullscreen fades by name through their manager and reads back opacity
 * and panel state after exact numbers of frames. A frame is 0.125 s, so a one-second fade moves by
 * 0.125 a frame; such steps are exact in binary, which lets the tests compare floats with ==.
 * Fades advance only in the frame update, while jumps act at once, and starting a fade or a jump
 * replaces what was running. The manager counts as clear only when no fade is shown or still in
 * progress.
 */
#include "services/FullscreenFadeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiceOverlaysTest.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiObject.h"
#include "services/FullscreenFade.h"
#include "services/Utility_Assert.h"
#include "support/NamedCase.h"

using platform::LogLevel;
using Lines = std::vector<std::string>;

namespace {

class FullscreenFadeManagerTest : public servicestest::ServiceOverlaysTest {
protected:
    FullscreenFadeManager& manager = *FullscreenFadeManager::Instance();

    // The name must be that of a child of the overlay that carries a FullscreenFade, because the
    // lookup is dereferenced directly.
    FullscreenFade& Fade(const char* name) {
        return *overlay.transform().Find(name)->gameObject().GetComponent<FullscreenFade>();
    }
    bool PanelOn(const char* name) { return Fade(name).fadePanel->activeSelf(); }
    float Opacity(const char* name) { return Fade(name).opacity(); }

    // The black fade's opacity after each of `count` frames.
    std::vector<float> BlackOpacities(int count) {
        // Each reading follows its tick, so the first entry is the opacity after one frame and not
        // the starting one.
        std::vector<float> opacities;
        for (int i = 0; i < count; ++i) {
            app.Tick(kFrame);
            opacities.push_back(Opacity("fullblack"));
        }
        return opacities;
    }
};

// The capture is not cleared first, since the start-up lines are the subject here. Their order is
// part of the check: the managers wake before the fades register, and the ready line comes only
// after both fades are in.
TEST_F(FullscreenFadeManagerTest, BothFadesRegisterAtStartAndMakeTheManagerReady) {
    EXPECT_EQ(capture.AllTexts(),
              (Lines{"VANTOR :: Managers :: InputBlockManager instance awake",
                     "VANTOR :: InputBlockManager :: RemoveAllInputBlocks",
                     "VANTOR :: Managers :: FullscreenFadeManager instance awake",
                     "VANTOR :: Managers :: AndroidBackManager instance awake",
                     "registering fade : fullwhite", "registering fade : fullblack",
                     "_fullscreenFadeManagerReady : True"}));
    EXPECT_TRUE(FullscreenFadeManager::fullscreenFadeManagerReady());
    EXPECT_TRUE(manager.IsClear());
    EXPECT_FALSE(PanelOn("fullwhite"));
    EXPECT_FALSE(PanelOn("fullblack"));
}

TEST_F(FullscreenFadeManagerTest, ASecondFadeOfTheSameNameFailsAndIsNotRegistered) {
    // With this switch on, a failing assertion leaves a line in the log that the test can compare.
    // It is static, so it is put back below.
    Utility_Assert::prelog_assert_message = true;
    FullscreenFade* made = nullptr;
    platform::Instantiate(
        [&made](platform::GameObject& parent) -> platform::GameObject& {
            platform::GameObject& holder = platform::CreateUiObject(parent, "late black");
            // The factory hands the component out through this pointer. Name and panel have to be
            // set in here, before the next frame, because that is when the fade tries to register.
            made = &holder.AddComponent<FullscreenFade>();
            made->fadeName = "fullblack";
            made->fadePanel = &platform::CreateUiObject(holder, "Panel");
            return holder;
        },
        overlay);
    FullscreenFade& late = *made;
    capture.Clear();
    app.Tick(kFrame);
    Utility_Assert::prelog_assert_message = false;
    EXPECT_EQ(
        capture.AllTexts(),
        Lines{"Utility_Assert about to fail : multiple instances of FullscreenFade for name : "
              "fullblack"});

    // The request goes by name, so it would light the late panel if the second fade had replaced
    // the first.
    manager.RequestFullscreenBlack();
    EXPECT_EQ(Opacity("fullblack"), 1.0f);
    EXPECT_FALSE(late.fadePanel->activeSelf()) << "the manager still reaches the first one";
}

// A time of zero still takes frames to act: the panel is on at once, the opacity has left 0 after
// one frame and is 1 after the second.
TEST_F(FullscreenFadeManagerTest, ZeroSecondFadeIsFullWithinTwoFrames) {
    manager.FadeToFullBlack(0.0f);
    EXPECT_TRUE(PanelOn("fullblack"));
    app.Tick(1.0f / 60.0f);
    EXPECT_GT(Opacity("fullblack"), 0.0f);
    app.Tick(1.0f / 60.0f);
    EXPECT_EQ(Opacity("fullblack"), 1.0f);
    EXPECT_EQ(Opacity("fullwhite"), 0.0f);
    EXPECT_FALSE(manager.IsClear());
}

// The rate is 1 / 0.5 = 2 per second, or 0.25 a frame. Three frames give 0.75, and the fifth would
// give 1.25 but is clamped to 1, where it stays with the panel on.
TEST_F(FullscreenFadeManagerTest, FadeInRisesAtOneOverTheTimeAndStops) {
    manager.FadeToFullWhite(0.5f);
    // This call also supplies the first frame of the white fade.
    EXPECT_EQ(BlackOpacities(1), std::vector<float>{0.0f}) << "only the white fade moves";
    EXPECT_EQ(Opacity("fullwhite"), 0.25f);
    Frames(2);
    EXPECT_EQ(Opacity("fullwhite"), 0.75f);
    Frames(2);
    EXPECT_EQ(Opacity("fullwhite"), 1.0f);
    Frames(3);
    EXPECT_EQ(Opacity("fullwhite"), 1.0f);
    EXPECT_TRUE(PanelOn("fullwhite"));
}

// The fade out begins at 0.375, not at 1, and loses 0.125 a frame, so it reaches 0 on the third
// frame. A fade in that was still running would push the opacity up again.
TEST_F(FullscreenFadeManagerTest, StartingAFadeStopsTheOneInProgress) {
    manager.FadeToFullBlack(1.0f);
    EXPECT_EQ(BlackOpacities(3), (std::vector<float>{0.125f, 0.25f, 0.375f}));
    manager.FadeToClear("fullblack", 1.0f);
    EXPECT_EQ(BlackOpacities(5), (std::vector<float>{0.25f, 0.125f, 0.0f, 0.0f, 0.0f}))
        << "down from where the fade in stopped";
    EXPECT_FALSE(PanelOn("fullblack"));
    EXPECT_TRUE(manager.IsClear());
}

// The name becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores.
struct HoldCase {
    const char* name;
    // Frames of a one-second fade in before the fade in, hold and out starts.
    int framesFadedInFirst;
    // Frames the opacity reads 1 before it falls again.
    int framesAtFull;
};
using testsupport::PrintTo;

class FullscreenFadeHoldTest : public FullscreenFadeManagerTest,
                               public testing::WithParamInterface<HoldCase> {};

// A two-frame top (reaching 1, then clamped) plus the hold: the starting opacity over
// the rate, here 0.5 s of 0.125 s frames.
const HoldCase kHoldCases[] = {
    {"FromClearNoHold", 0, 2},
    {"FromHalfHoldsHalfASecond", 4, 6},
};

// Four frames of a one-second fade reach 0.5, so the hold is 0.5 / 1 = 0.5 s, or four frames. With
// the two frames at the top that makes six. From clear the hold is zero and only the two remain.
TEST_P(FullscreenFadeHoldTest, HoldsAtFullForTheStartingOpacityOverTheRate) {
    if (GetParam().framesFadedInFirst > 0) {
        manager.FadeToFullBlack(1.0f);
        Frames(GetParam().framesFadedInFirst);
    }
    manager.FadeToFullBlackThenBackToClear(1.0f);
    // 40 frames are 5 s, enough for the rise, the hold and the fall with time to spare, so the
    // last entry must be 0.
    const std::vector<float> opacities = BlackOpacities(40);
    int framesAtFull = 0;
    for (float opacity : opacities)
        framesAtFull += opacity == 1.0f ? 1 : 0;
    EXPECT_EQ(framesAtFull, GetParam().framesAtFull);
    EXPECT_EQ(opacities.back(), 0.0f);
    EXPECT_FALSE(PanelOn("fullblack"));
    EXPECT_TRUE(manager.IsClear());
}

INSTANTIATE_TEST_SUITE_P(Starts, FullscreenFadeHoldTest, testing::ValuesIn(kHoldCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A fade counts as running until the frame after it finishes, even if it had no opacity to lose.
// Code that waits for IsClear therefore waits at least that extra frame.
TEST_F(FullscreenFadeManagerTest, NotClearWhileAFadeRunsEvenAtZeroOpacity) {
    manager.FadeToClear(0.5f);
    EXPECT_EQ(Opacity("fullwhite"), 0.0f);
    EXPECT_FALSE(Fade("fullwhite").IsClear());
    EXPECT_FALSE(manager.IsClear());
    app.Tick(kFrame);
    EXPECT_FALSE(manager.IsClear()) << "done this frame, forgotten in the next";
    app.Tick(kFrame);
    EXPECT_TRUE(manager.IsClear());
}

TEST_F(FullscreenFadeManagerTest, JumpsAreImmediateAndStopRunningFades) {
    manager.RequestFullscreenWhite();
    EXPECT_EQ(Opacity("fullwhite"), 1.0f);
    EXPECT_TRUE(PanelOn("fullwhite"));

    manager.FadeToFullBlack(1.0f);
    app.Tick(kFrame);
    // The black fade is at 0.125 here. If the jump only set the opacity and left the fade running,
    // the next three frames would raise it again.
    manager.PrepareForRTUI();
    Frames(3);
    for (const char* name : {"fullwhite", "fullblack"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Opacity(name), 0.0f);
        EXPECT_FALSE(PanelOn(name));
    }
    EXPECT_TRUE(manager.IsClear());

    manager.RequestFullscreenBlack();
    // No frame passes between the two calls, so both must act immediately.
    manager.RemoveAnyFullscreen();
    EXPECT_EQ(Opacity("fullblack"), 0.0f);
    EXPECT_FALSE(PanelOn("fullblack"));
}

TEST_F(FullscreenFadeManagerTest, UnknownNamesDoNothing) {
    manager.RequestFullscreen("fullred");
    manager.FadeToFull("fullred", 0.0f);
    manager.FadeToFullThenBackToClear("fullred", 0.0f);
    // Three frames are enough for a zero-second fade to become visible if a name were matched
    // wrongly.
    Frames(3);
    EXPECT_TRUE(manager.IsClear());
    EXPECT_FALSE(PanelOn("fullwhite"));
    EXPECT_FALSE(PanelOn("fullblack"));
}

// Runs without the fixture, so no manager exists. The ready query is static and must answer
// without an instance.
TEST(FullscreenFadeManagerAlone, NotReadyWithoutAManager) {
    EXPECT_EQ(FullscreenFadeManager::Instance(), nullptr);
    EXPECT_FALSE(FullscreenFadeManager::fullscreenFadeManagerReady());
}

}  // namespace
