#include "app/hearts/AppMatchRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/hearts/HeartsApp.h"
#include "app/lobby/LobbyScreen.h"
#include "app/scenes/MedalSprites.h"
#include "match/AbortController.h"
#include "match/IntroController.h"
#include "match/MatchController.h"
#include "match/MatchTimeController.h"
#include "match/OutroRoot.h"
#include "match/OutroScoreRankLine.h"
#include "match/PauseController.h"
#include "platform/core/Files.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeName.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/HumanPlayerScoreTraking.h"
#include "rules/RoundTracker.h"
#include "rules/ScoreController.h"
#include "sdk/ITournamentService.h"
#include "sdk/TournamentResultLog.h"
#include "sdk/TournamentService.h"
#include "services/NumberFormat.h"

namespace {

using SceneTest = HeartsArguments::SceneTest;

constexpr float kDt = 1.0f / 60.0f;
// The intro's start panel has gone, the first deal is on the table and the pause
// screen or dialog has opened.
constexpr int kFramesToTheMenus = 400;
// The default match's five minutes and its second of grace.
constexpr int kMaxFramesOfAMatch = 18100;
// The outro's total counts up within eight seconds.
constexpr int kFramesOfTheCountUp = 600;

// The hearts program's own frame loop, headless, on a scene test.
class AppMatchRunTest : public testing::Test {
protected:
    void Start(SceneTest sceneTest) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        HeartsArguments arguments;
        arguments.headless = true;
        arguments.sceneTest = sceneTest;
        app = std::make_unique<HeartsApp>(arguments);
        ASSERT_TRUE(app->Start());
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i)
            ASSERT_TRUE(app->Step(kDt));
    }

    // Steps until `done` holds; false when it never did.
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            app->Step(kDt);
        return done();
    }

    template <class T>
    static T& Find() {
        T* found = platform::FindObjectOfType<T>(true);
        if (found == nullptr)
            throw std::runtime_error("no " + platform::TypeName<T>() + " in the scenes");
        return *found;
    }

    // The first text, shown or hidden, that reads `shown`.
    static platform::Text* TextReading(std::string_view shown) {
        for (platform::Text* text : platform::FindObjectsOfType<platform::Text>(true)) {
            if (text->text() == shown)
                return text;
        }
        return nullptr;
    }

    static const std::string& TextOf(const platform::GameObject& parent, std::string_view line,
                                     std::string_view part) {
        platform::Transform* found = parent.transform().Find(line);
        if (found != nullptr)
            found = found->Find(part);
        if (found == nullptr)
            throw std::runtime_error("no " + std::string(line) + "/" + std::string(part));
        return found->gameObject().GetComponent<platform::Text>()->text();
    }

    // "-1,234" -> -1234.
    static int NumberShown(std::string text) {
        std::erase(text, ',');
        return std::stoi(text);
    }

    std::unique_ptr<HeartsApp> app;
};

TEST_F(AppMatchRunTest, IntroShowsTheTitleUntilTheGameHasStarted) {
    Start(SceneTest::Intro);
    Steps(30);
    const IntroController& intro = Find<IntroController>();
    const platform::Text* title = TextReading("Hearts");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->gameObject().activeInHierarchy());
    EXPECT_FALSE(intro.introComplete());

    ASSERT_TRUE(StepUntil([&] { return intro.introComplete(); }, kFramesToTheMenus));
    EXPECT_FALSE(title->gameObject().activeInHierarchy());
    EXPECT_NE(Find<MatchController>().Game(), nullptr);
}

TEST_F(AppMatchRunTest, PauseOpensThePauseScreenOverTheRunningMatch) {
    Start(SceneTest::Pause);
    Steps(kFramesToTheMenus);
    const PauseController& pause = Find<PauseController>();
    EXPECT_TRUE(pause.isPaused());
    EXPECT_EQ(pause.pauseOccurences(), 1);
    ASSERT_NE(pause.pauseHUD(), nullptr);
    EXPECT_TRUE(pause.pauseHUD()->activeInHierarchy());
    EXPECT_TRUE(TextReading("Paused")->gameObject().activeInHierarchy());
    EXPECT_FALSE(pause.abortController()->IsShown());
}

// Escape is the phone's back button in a scene test: it pauses the match instead of
// ending the run.
TEST_F(AppMatchRunTest, BackKeyDuringPlayPausesAndKeepsTheRunGoing) {
    Start(SceneTest::Intro);
    Steps(kFramesToTheMenus);
    ASSERT_TRUE(Find<MatchController>().GameHasBegun());
    platform::EventSystem::Current().input().backKeyWentDown = true;
    EXPECT_TRUE(app->Step(kDt));
    Steps(30);
    EXPECT_TRUE(Find<PauseController>().isPaused());
}

// The score shown is the one of the moment the dialog opened; the clock is held
// meanwhile.
TEST_F(AppMatchRunTest, AbortShowsWhatLeavingNowScoresWithSeparators) {
    Start(SceneTest::Abort);
    Steps(kFramesToTheMenus);
    const AbortController& dialog = Find<AbortController>();
    ASSERT_TRUE(dialog.IsBodyShown());
    EXPECT_FALSE(Find<PauseController>().isPaused());
    ScoreController& scores = Find<ScoreController>();
    const int remaining = static_cast<int>(Find<MatchTimeController>().timeRemainingForPlay());
    const int bonus = scores.Score_RemainingTime(remaining, true, true);
    ASSERT_GE(bonus, 1000);

    const platform::GameObject& shown = dialog.gameObject();
    const std::string& score = TextOf(shown, "Panel", "Score value");
    EXPECT_EQ(Utility::FormatN0(NumberShown(score)), score);
    EXPECT_EQ(TextOf(shown, "Panel", "Time bonus value"), Utility::FormatN0(bonus));
    EXPECT_EQ(TextOf(shown, "Panel", "Total value"), Utility::FormatN0(NumberShown(score) + bonus));
}

TEST_F(AppMatchRunTest, OutroShowsTheMatchsBreakdownAndDoneHandsTheScoreIn) {
    Start(SceneTest::Outro);
    ASSERT_TRUE(StepUntil(
        [] {
            const MatchController* match = platform::FindObjectOfType<MatchController>();
            return match != nullptr && match->HasOutroBegun();
        },
        kMaxFramesOfAMatch));
    Steps(kFramesOfTheCountUp);

    OutroRoot& outro = Find<OutroRoot>();
    ASSERT_TRUE(outro.gameObject().activeInHierarchy());
    const ScoreController& s = Find<ScoreController>();
    const platform::GameObject& panel = outro.gameObject();
    struct Line {
        std::string_view name;
        int score;
    };
    for (const Line& line :
         {Line{"Opponents' hearts", s.opponentHeartTakenScore()},
          Line{"Opponents' queen", s.opponentQueenTakenScore()},
          Line{"Shooting the moon", s.shootingToTheMoonScore()},
          Line{"Time bonus", s.timeBonusScore()}, Line{"Place bonus", s.placeScore()},
          Line{"Hearts taken", s.penaltyHeartTakenScore()},
          Line{"Queen taken", s.penaltyQueenTakenScore()}, Line{"Total", s.actualScore()}}) {
        SCOPED_TRACE(std::string(line.name));
        EXPECT_EQ(TextOf(panel, line.name, "Score"), Utility::FormatN0(line.score));
    }
    // One medal per hand, each the picture of the place the human finished it in.
    const OutroScoreRankLine& places = Find<OutroScoreRankLine>();
    ASSERT_EQ(static_cast<int>(places.RankMedals().size()), s.totalAmoutnOfRounds());
    const HumanPlayerScoreTraking& human = *s.HumanPlayerScoreTraking();
    for (int hand = 0; hand < s.totalAmoutnOfRounds(); ++hand) {
        SCOPED_TRACE(hand);
        EXPECT_EQ(places.RankMedals()[static_cast<std::size_t>(hand)]->sprite(),
                  MedalSprites::kPlaces.at(static_cast<std::size_t>(human[hand].rank)));
    }

    // The seed a player replays or reports the match by.
    EXPECT_EQ(panel.transform().Find("Seed")->gameObject().GetComponent<platform::Text>()->text(),
              "Seed 1");

    ASSERT_TRUE(TournamentService::Current().IsMatchInProgress());
    // The match's scenes go once it is handed in.
    const int score = s.actualScore();
    outro.UserSelectsDone();
    outro.UserSelectsDone();
    Steps(30);
    EXPECT_FALSE(TournamentService::Current().IsMatchInProgress());
    // Handed in once: one line in the player's results, with the outro's score and the
    // match's report, and the service's lobby shows.
    const std::string results = platform::Files::ReadAll(TournamentResultLog::Path()).value_or("");
    ASSERT_EQ(std::count(results.begin(), results.end(), '\n'), 1) << results;
    const nlohmann::json line = nlohmann::json::parse(results);
    EXPECT_EQ(line["score"], score);
    EXPECT_EQ(line["report"]["score"], score);
    EXPECT_EQ(line["report"]["seed"], 1);
    EXPECT_NE(platform::FindObjectOfType<LobbyScreen>(), nullptr);
}

}  // namespace
