/*
 * Checks the three ways to block input: counted names, a span of game time and an end on the wall
 * clock. Requests are only recorded when made; the manager's next update combines them and raises
 * or lowers one blocker, which IsBlockActive reports. The tests therefore run a frame before
 * reading the result. The last tests aim touches at a button under the overlays to see what the
 * raised blocker, or a shown fade, catches.
 */
#include "services/InputBlockManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "ServiceOverlaysTest.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiObject.h"
#include "services/FullscreenFadeManager.h"
#include "services/Utility_Timers.h"
#include "support/NamedCase.h"

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

namespace {

class InputBlockManagerTest : public servicestest::ServiceOverlaysTest {
protected:
    // Drops the start-up lines, so that the log comparisons begin with a test's own calls.
    InputBlockManagerTest() { capture.Clear(); }

    // Whether the blocker is up after each of `count` frames of `dt`.
    std::vector<bool> BlockedPerFrame(int count, float dt = kFrame) {
        std::vector<bool> blocked;
        for (int i = 0; i < count; ++i) {
            app.Tick(dt);
            // Read after the tick, so an entry includes the effect of that frame's update.
            blocked.push_back(InputBlockManager::IsBlockActive());
        }
        return blocked;
    }

    InputBlockManager& blocks = *InputBlockManager::Instance();
};

// Two adds of "x" need two removes: the count goes 1, 2, 1, 0 and the blocker falls only at 0. A
// further remove is logged as not found and does not make the count negative, which would swallow
// a later add.
TEST_F(InputBlockManagerTest, NamedBlocksAreCountedAndTakeEffectAtTheNextUpdate) {
    blocks.AddInputBlock("x");
    blocks.AddInputBlock("x");
    EXPECT_FALSE(InputBlockManager::IsBlockActive()) << "the blocker changes in the update";
    EXPECT_EQ(BlockedPerFrame(1), std::vector<bool>{true});
    blocks.RemoveInputBlock("x");
    EXPECT_EQ(BlockedPerFrame(1), std::vector<bool>{true});
    blocks.RemoveInputBlock("x");
    EXPECT_EQ(BlockedPerFrame(1), std::vector<bool>{false});
    blocks.RemoveInputBlock("x");
    EXPECT_EQ(capture.AllTexts(),
              (Lines{
                  "VANTOR :: InputBlockManager :: AddInputBlock 'x' --> 1",
                  "VANTOR :: InputBlockManager :: AddInputBlock 'x' --> 2",
                  "VANTOR :: InputBlockManager :: RemoveInputBlock 'x' --> 1",
                  "VANTOR :: InputBlockManager :: RemoveInputBlock 'x' --> 0",
                  "VANTOR :: InputBlockManager :: RemoveInputBlock 'x' --> NONE "
                  "FOUND",
              }));
}

TEST_F(InputBlockManagerTest, RemovingAKeyNotHeldLeavesTheOthers) {
    blocks.AddInputBlock("PauseController");
    blocks.RemoveInputBlock("AbortController");
    EXPECT_EQ(BlockedPerFrame(2), (std::vector<bool>{true, true}));
}

// The name also serves as the test's name suffix, so it must be unique and free of spaces and
// punctuation.
struct FrameTimeCase {
    const char* name;
    float dt;
    // Frames blocked after BlockForInGameTime(0.5).
    int blockedFrames;
};
using testsupport::PrintTo;

class InputBlockFrameTimeTest : public InputBlockManagerTest,
                                public testing::WithParamInterface<FrameTimeCase> {};

// The frame in which the block runs out is blocked too.
const FrameTimeCase kFrameTimeCases[] = {
    {"EighthSecondFrames", 0.125f, 4},
    {"FifthSecondFrames", 0.2f, 3},
    {"HalfSecondFrame", 0.5f, 1},
    {"LongFrame", 2.0f, 1},
};

// The number of blocked frames is 0.5 / dt rounded up. With 0.2 s frames the time passed is 0.2,
// 0.4 and 0.6, so the third frame crosses the end and still counts. With 0.125 s the fourth frame
// lands exactly on 0.5 and is the last.
TEST_P(InputBlockFrameTimeTest, BlocksTheFramesThatCoverTheTime) {
    blocks.BlockForInGameTime(0.5f);
    // The two extra frames show that the blocker comes down and stays down.
    std::vector<bool> expected(GetParam().blockedFrames + 2, false);
    std::fill_n(expected.begin(), GetParam().blockedFrames, true);
    EXPECT_EQ(BlockedPerFrame(GetParam().blockedFrames + 2, GetParam().dt), expected);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, InputBlockFrameTimeTest, testing::ValuesIn(kFrameTimeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The longer time wins and the two are not added: 0.5 s gives four frames, where the shorter would
// give two and the sum of 0.75 s would give six.
TEST_F(InputBlockManagerTest, AShorterFrameTimeBlockDoesNotCutALongerOneShort) {
    blocks.BlockForInGameTime(0.5f);
    blocks.BlockForInGameTime(0.25f);
    EXPECT_EQ(BlockedPerFrame(5), (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(capture.AllTexts(),
              (Lines{"VANTOR :: InputBlockManager :: BlockForInGameTime : 0.5",
                     "VANTOR :: InputBlockManager :: BlockForInGameTime : 0.25"}));
}

class InputBlockWallClockTest : public InputBlockManagerTest {
protected:
    InputBlockWallClockTest() {
        // Wall-clock time now moves only when a test changes the member. The lambda reads this
        // fixture, so the destructor must take it out before the fixture is gone.
        Utility_Timers::SetNowSource([this] { return now; });
    }
    ~InputBlockWallClockTest() override { Utility_Timers::SetNowSource({}); }

    // A fixed start, 20000 days after the default DateTime, keeps the tests independent of the
    // real clock.
    Utility_Timers::DateTime now = Utility_Timers::DateTime{} + 24h * 20000;
};

// With the start as 0, the ends are 2 s and 1 s, and the second call must not shorten the first.
// At 2.000 s input is still blocked, at 2.001 s it is free. Setting the clock back to 1.001 s does
// not raise the block again, because the end was dropped once it had passed.
TEST_F(InputBlockWallClockTest, BlocksUntilTheEndTimeInclusive) {
    blocks.BlockForRealWorldTime(2.0f);
    blocks.BlockForRealWorldTime(1s);
    EXPECT_EQ(capture.AllTexts(),
              (Lines{"VANTOR :: InputBlockManager :: BlockForInGameTime : 00:00:02",
                     "VANTOR :: InputBlockManager :: BlockForInGameTime : 00:00:01"}));
    EXPECT_EQ(BlockedPerFrame(3), (std::vector<bool>{true, true, true}))
        << "the wall clock has not moved";
    now += 2s;
    EXPECT_EQ(BlockedPerFrame(1), std::vector<bool>{true}) << "the later end is kept";
    now += 1ms;
    EXPECT_EQ(BlockedPerFrame(1), std::vector<bool>{false});
    now -= 1s;
    EXPECT_EQ(BlockedPerFrame(1), std::vector<bool>{false}) << "a passed end is forgotten";
}

TEST_F(InputBlockWallClockTest, RemoveAllLiftsEveryKindOfBlock) {
    blocks.AddInputBlock("a");
    blocks.AddInputBlock("b");
    // Both timed blocks last 10 s, so neither can run out by itself within the few frames of this
    // test.
    blocks.BlockForInGameTime(10.0f);
    blocks.BlockForRealWorldTime(10s);
    EXPECT_EQ(BlockedPerFrame(1), std::vector<bool>{true});
    capture.Clear();
    blocks.RemoveAllInputBlocks();
    EXPECT_EQ(BlockedPerFrame(1), std::vector<bool>{false});
    EXPECT_EQ(capture.AllTexts(), Lines{"VANTOR :: InputBlockManager :: RemoveAllInputBlocks"});
}

// A button-sized target on a scene canvas, under the overlays.
class InputBlockerTouchTest : public InputBlockManagerTest {
protected:
    // The screen size is global and one test changes it, so it is reset before the canvas is built
    // and again in the destructor.
    InputBlockerTouchTest() {
        platform::Screen::Reset();
        platform::GameObject& canvas = platform::CreateUiRoot(scene, "Scene canvas");
        canvas.AddComponent<platform::Canvas>();
        button = &platform::CreateUiObject(canvas, "Button").AddComponent<platform::Image>();
    }
    ~InputBlockerTouchTest() override { platform::Screen::Reset(); }

    // Gives the object that would receive a touch at this point, or null when nothing is hit.
    const platform::GameObject* TouchedAt(platform::Vector2 point) {
        const platform::Graphic* hit = platform::EventSystem::Current().RaycastTopmost(point);
        return hit != nullptr ? &hit->gameObject() : nullptr;
    }

    platform::Image* button = nullptr;
};

TEST_F(InputBlockerTouchTest, TheBlockerCatchesTouchesOverTheWholeWindowWhileUp) {
    const platform::Vector2 middle{540.0f, 960.0f};
    EXPECT_EQ(TouchedAt(middle), &button->gameObject());
    blocks.AddInputBlock("x");
    app.Tick(kFrame);
    const platform::GameObject* blocker = &overlay.transform().Find("Input blocker")->gameObject();
    EXPECT_EQ(TouchedAt(middle), blocker);
    // A wide window letterboxes the canvas: the bars are covered too.
    platform::Screen::SetSize(3000, 1000);
    // Both points lie 5 units from a side edge of the 3000 by 1000 window, outside the canvas
    // area.
    EXPECT_EQ(TouchedAt({5.0f, 500.0f}), blocker);
    EXPECT_EQ(TouchedAt({2995.0f, 995.0f}), blocker);
    blocks.RemoveInputBlock("x");
    app.Tick(kFrame);
    // The target is the middle of the resized window, where the button is reachable again once the
    // blocker is down.
    EXPECT_EQ(TouchedAt({1500.0f, 500.0f}), &button->gameObject());
}

// A shown fade stops touches with its own panel, the first child, and raises no block.
// IsBlockActive being false therefore does not mean that a touch reaches the scene.
TEST_F(InputBlockerTouchTest, AShownFadeCatchesTouchesWithoutRaisingABlock) {
    FullscreenFadeManager::Instance()->RequestFullscreenBlack();
    app.Tick(kFrame);
    EXPECT_EQ(TouchedAt({540.0f, 960.0f}),
              &overlay.transform().Find("fullblack")->GetChild(0).gameObject());
    EXPECT_FALSE(InputBlockManager::IsBlockActive());
}

// IsBlockActive is static and may be asked before a manager exists; the answer is then false.
TEST(InputBlockManagerAlone, NoManagerMeansNoBlock) {
    EXPECT_EQ(InputBlockManager::Instance(), nullptr);
    EXPECT_FALSE(InputBlockManager::IsBlockActive());
}

}  // namespace
