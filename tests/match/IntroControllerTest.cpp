/*
 * Checks when the intro lets a match start: after the how-to-play pages on a first match, at once
 * on later ones, and not while level assets are awaited. The fixture builds the match and hands it
 * bot brains, but each test adds the intro itself, so that user data can be set first. Frames are
 * then stepped, and match->Game() turning non-null marks the start. The last test follows the
 * transition out, during which input stays blocked.
 */
#include "match/IntroController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchSceneTest.h"
#include "RecordingMatchTutorials.h"
#include "ai/BotsConfig.h"
#include "ai/HeartsAIBrainFactory.h"
#include "analytics/AnalyticEvnNames.h"
#include "game/HeartsGame.h"
#include "game/ISeatBrains.h"
#include "platform/tween/TransformTweens.h"
#include "services/InputBlockManager.h"

namespace {

constexpr float kTransitionOutSeconds = 0.5f;

// The bots' brains, one scene object each.
class SeatBrains : public ISeatBrains {
public:
    // BotsConfig is added before the first brain is created. The scene's objects hold the brains;
    // this class keeps plain pointers and deletes nothing.
    explicit SeatBrains(platform::Scene& scene) {
        scene.CreateGameObject("Bots Config").AddComponent<BotsConfig>();
        for (int seat = 0; seat < 3; ++seat)
            _brains.push_back(&CreateHeartsAIBrain(
                scene.CreateGameObject("Bot Seat " + std::to_string(seat)), BotTreeForSeat(seat)));
    }
    // Seats run from 0 to 2; at() throws for any other index.
    HeartsAIBrain& BotSeatBrain(int botSeat) override { return *_brains.at(botSeat); }

private:
    std::vector<HeartsAIBrain*> _brains;
};

// A match whose seats are ready, and the intro with its panels and a transition out
// of kTransitionOutSeconds, created when a test asks.
class IntroControllerTest : public matchtest::MatchSceneTest {
protected:
    IntroControllerTest() {
        BuildMatch();
        match->SetSeatBrains(seats);
    }
    // Runs before the members are destroyed, so the game is released while the seats object it was
    // given still exists.
    ~IntroControllerTest() override { match->ReleaseGame(); }

    IntroController& AddIntro() {
        platform::GameObject& root = platform::CreateUiRoot(scene, "Location");
        startGamePanel = &platform::CreateUiObject(root, "Start Game Panel");
        platform::GameObject& background = platform::CreateUiObject(root, "Background");
        auto& tweens = root.AddComponent<platform::TweenGroups>();
        // The panel pointer is read when the tween is made, so startGamePanel has to stay set for
        // as long as the intro can play this group.
        tweens.Add("InNonbackground", [this] {
            return platform::TransformTweens::Scale(startGamePanel->transform(), {2, 2, 2},
                                                    kTransitionOutSeconds);
        });
        IntroController& intro = root.AddComponent<IntroController>();
        intro.SetPanels({startGamePanel, &background, &tweens});
        return intro;
    }

    RecordingMatchTutorials tutorials;
    SeatBrains seats{scene};
    platform::GameObject* startGamePanel = nullptr;
};

TEST_F(IntroControllerTest, AFirstMatchStartsOnlyOnceTheHowToPlayPagesClose) {
    // Overrides the fixture's default of true, and has to come before the intro's first frame,
    // which would otherwise start the match.
    userData->SetCompletedFTUI_Initial(false);
    const IntroController& intro = AddIntro();
    Step(10);
    EXPECT_EQ(tutorials.howToPlayRequests, 1);
    EXPECT_EQ(match->Game(), nullptr);
    EXPECT_FALSE(intro.userSelectedGo());
    EXPECT_FALSE(userData->completedFTUI_Initial());

    tutorials.howToPlayOpen = false;
    Step(2);
    EXPECT_NE(match->Game(), nullptr);
    EXPECT_TRUE(userData->completedFTUI_Initial());
    // Still one request after 12 frames: waiting for the pages does not ask for them again.
    EXPECT_EQ(tutorials.howToPlayRequests, 1);
}

TEST_F(IntroControllerTest, ALaterMatchStartsAtOnce) {
    AddIntro();
    Step(1);
    EXPECT_NE(match->Game(), nullptr);
    EXPECT_EQ(tutorials.howToPlayRequests, 0);
    EXPECT_EQ(Sent(AnalyticEvnNames::EvnSkillzMatchStart), 1);
    EXPECT_EQ(Sent(AnalyticEvnNames::EvnHeartsGameStart), 1);
}

TEST_F(IntroControllerTest, TheLocationHoldsTheStartUntilItsAssetsAreInPlace) {
    IntroController& intro = AddIntro();
    // Called before any frame is stepped, since a single frame is enough to start a match that
    // nothing holds.
    intro.HoldForLevelAssets();
    Step(5);
    EXPECT_EQ(match->Game(), nullptr);
    intro.OnLevelAssetsUpdated();
    Step(1);
    EXPECT_NE(match->Game(), nullptr);
}

TEST_F(IntroControllerTest, GoTwiceStartsOneGame) {
    IntroController& intro = AddIntro();
    Step(1);
    const HeartsGame* game = match->Game();
    // This is the second go: with nothing to wait for, the intro has already selected go by itself
    // in the first frame.
    intro.UserSelectsGo();
    Step(1);
    EXPECT_EQ(match->Game(), game);
    EXPECT_EQ(Played(SoundNames::UI_START_GAME), 1);
    EXPECT_EQ(Sent(AnalyticEvnNames::EvnHeartsGameStart), 1);
}

TEST_F(IntroControllerTest, InputStaysBlockedUntilTheTransitionOutHasPlayed) {
    const IntroController& intro = AddIntro();
    Step(1);
    ASSERT_TRUE(intro.userSelectedGo());
    // Three frames make 0.375 s at most, short of the 0.5 s transition.
    Step(2);
    EXPECT_TRUE(InputBlockManager::IsBlockActive());
    EXPECT_FALSE(intro.introComplete());
    EXPECT_TRUE(startGamePanel->activeSelf());

    // 0.5 / 0.125 is exactly 4, so the cast loses nothing; the extra frame lets the intro notice
    // that the tween has ended.
    Step(static_cast<int>(kTransitionOutSeconds / kFrame) + 1);
    EXPECT_TRUE(intro.introComplete());
    EXPECT_FALSE(startGamePanel->activeSelf());
    Step(1);
    EXPECT_FALSE(InputBlockManager::IsBlockActive());
}

}  // namespace
