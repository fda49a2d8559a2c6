/*
 * Plays the table preview through the program's frame loop with pointer input, and checks how
 * cards settle, rise, follow a drag and return. Card, Area and VisiblePoint all go through the
 * hand's child order, and Pointer sends one frame of input at a time. The later tests check what
 * ends the run and what makes a still table draw again.
 */
#include "app/hearts/TablePreviewScene.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/hearts/HeartsApp.h"
#include "app/hearts/PreviewCard.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace {

using platform::Vector2;
using platform::Vector3;

constexpr float kDt = 1.0f / 60.0f;

// The program's own frame loop on a hidden 540 x 960 window, with the seed-1 deal.
class TablePreview : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        HeartsArguments arguments;
        arguments.headless = true;
        app = std::make_unique<HeartsApp>(arguments);
        ASSERT_TRUE(app->Start());
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i)
            app->Step(kDt);
    }

    platform::Transform& Hand() {
        // Looked up on each call, so no pointer to the scene or the hand is kept between frames.
        platform::Scene* scene =
            platform::SceneManager::GetSceneByName(TablePreviewScene::kSceneName);
        EXPECT_NE(scene, nullptr);
        platform::Transform* hand =
            scene->GetRootGameObjects().at(0)->transform().Find("Human hand");
        EXPECT_NE(hand, nullptr);
        return *hand;
    }

    // The index is the place among the hand's children, not a fixed card: a card being dragged
    // moves to the last place, 12.
    PreviewCard& Card(int index) {
        return *Hand().GetChild(index).gameObject().GetComponent<PreviewCard>();
    }

    platform::RectTransform& Area(int index) {
        return platform::RectTransform::Of(Hand().GetChild(index).gameObject());
    }

    // A point of the card's left strip, the part of it the fan leaves uncovered.
    Vector2 VisiblePoint(int index) {
        // The point lies 70 units left of the card's own origin. It goes from card to world to
        // screen, because the pointer's position is given in screen pixels.
        const Vector3 world = Area(index).TransformPoint({-70.0f, 0.0f, 0.0f});
        const Vector3 screen = platform::CameraView::ForScreen().WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    // One frame with the pointer at `position`, pressed or not.
    void Pointer(Vector2 position, bool pressed) {
        platform::PointerInput& input = platform::EventSystem::Current().input();
        input.position = position;
        // Must come before pressed is overwritten: a press begins only when the previous frame had
        // none, so holding the pointer down does not start a second one.
        input.pressBegan = pressed && !input.pressed;
        input.pressed = pressed;
        app->Step(kDt);
    }

    std::unique_ptr<HeartsApp> app;
};

TEST_F(TablePreview, HumanHoldsThirteenCardsThatSettleAndStopDrawing) {
    app->Step(kDt);
    EXPECT_TRUE(app->drewLastFrame());
    EXPECT_EQ(Hand().childCount(), 13);
    // 120 frames are two seconds, enough for the deal to come to rest.
    Steps(120);
    for (int i = 0; i < 13; ++i)
        EXPECT_TRUE(Card(i).settled()) << i;
    app->Step(kDt);
    // Once every card has settled, a frame with nothing changed is not drawn.
    EXPECT_FALSE(app->drewLastFrame());
}

TEST_F(TablePreview, TapRaisesACardAndASecondTapLowersIt) {
    Steps(120);
    const Vector2 home = Area(6).anchoredPosition();
    Pointer(VisiblePoint(6), true);
    Pointer(VisiblePoint(6), false);
    EXPECT_TRUE(Card(6).raised());
    EXPECT_TRUE(app->drewLastFrame());
    Steps(90);
    // The 90 frames give the card 1.5 s to arrive, and it must then stand exactly kRaise above its
    // place.
    EXPECT_FLOAT_EQ(Area(6).anchoredPosition().y, home.y + PreviewCard::kRaise);
    EXPECT_FALSE(Card(5).raised());

    // The point is worked out anew, since the strip has moved up with the raised card.
    Pointer(VisiblePoint(6), true);
    Pointer(VisiblePoint(6), false);
    Steps(90);
    EXPECT_FALSE(Card(6).raised());
    EXPECT_EQ(Area(6).anchoredPosition(), home);
}

TEST_F(TablePreview, DraggedCardFollowsThePointerOnTopAndGoesHomeWhenReleased) {
    Steps(120);
    const Vector2 home = Area(3).anchoredPosition();
    const Vector2 start = VisiblePoint(3);
    Pointer(start, true);
    // 100 pixels up on a 540-wide window: 200 canvas units.
    for (int step = 1; step <= 10; ++step)
        Pointer({start.x, start.y + 10.0f * step}, true);
    // The dragged card is now the last of the 13 children, which puts it on top of the others.
    PreviewCard* dragged = &Card(12);
    EXPECT_TRUE(dragged->dragging());
    const Vector2 carried = platform::RectTransform::Of(dragged->gameObject()).anchoredPosition();
    // 200 units for 100 pixels is a scale of 2. The card moves by the pointer's travel and does
    // not jump to centre itself under the pointer, though it was gripped near its left edge.
    EXPECT_NEAR(carried.y - home.y, 200.0f, 1.0f);
    EXPECT_NEAR(carried.x, home.x, 1.0f);

    Pointer({start.x, start.y + 100.0f}, false);
    EXPECT_FALSE(dragged->dragging());
    // The release that ends a drag does not count as a tap.
    EXPECT_FALSE(dragged->raised());
    // The card has its old place among the children back at once, before it has travelled home.
    EXPECT_EQ(&Card(3), dragged);
    Steps(120);
    EXPECT_TRUE(dragged->settled());
    EXPECT_EQ(Area(3).anchoredPosition(), home);
}

TEST_F(TablePreview, BackKeyEndsTheRun) {
    EXPECT_TRUE(app->Step(kDt));
    // Step returns false when the run is to end, and the key must have that effect on the very
    // next frame.
    platform::EventSystem::Current().input().backKeyWentDown = true;
    EXPECT_FALSE(app->Step(kDt));
}

TEST_F(TablePreview, ClosingTheWindowEndsTheRun) {
    EXPECT_TRUE(app->Step(kDt));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL returns 1 only when the event was really queued, so the check below cannot fail for want
    // of it.
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_FALSE(app->Step(kDt));
}

// A phone's graphics context can go away in the background: the art is painted anew
// and the still table drawn again.
TEST_F(TablePreview, LostTexturesBringAFreshFrame) {
    Steps(120);
    app->Step(kDt);
    // The table must be still first; otherwise the later draw could come from a moving card and
    // not from the reset.
    ASSERT_FALSE(app->drewLastFrame());
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    ASSERT_EQ(SDL_PushEvent(&reset), 1);
    EXPECT_TRUE(app->Step(kDt));
    EXPECT_TRUE(app->drewLastFrame());
}

}  // namespace
