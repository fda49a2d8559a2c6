#include "table/tutorials/InGameFtueManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TutorialsTest.h"
#include "match/IMatchTutorials.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/MatchRulesTestService.h"
#include "rules/RulesController.h"
#include "rules/RulesDefaults.h"
#include "rules/TutorialProgress.h"
#include "sdk/TournamentServiceScope.h"
#include "support/NamedCase.h"
#include "table/tutorials/FTUEVariableText.h"
#include "table/tutorials/InGameFtue.h"

namespace tutorials {
namespace {

// One panel of the manager, as the table builds it, with every part a moment may use.
struct Panel {
    InGameFtue* ftue = nullptr;
    platform::Button* confirm = nullptr;
    platform::Image* arrow = nullptr;
    platform::Text* total = nullptr;
    platform::Text* change = nullptr;
    platform::Text* rankBonus = nullptr;
    platform::Text* words = nullptr;
};

// The in-game panels for the heart taken, the rank bonus and the two of clubs (which has
// no button); no other moment has one.
class InGameFtueManagerTest : public TutorialsTest {
protected:
    void BuildManager() {
        platform::GameObject& rulesObject = scene.CreateGameObject("Match");
        rules = &rulesObject.AddComponent<RulesController>();
        platform::GameObject& object = platform::CreateUiObject(canvas, "In-Game Tutorials");
        // Its parts are in place before it wakes, as in a scene.
        object.SetActive(false);
        heart = AddPanel(object, TutorialMoments::FirstTimeHeartTaken, true);
        rank = AddPanel(object, TutorialMoments::FirstTimeRankBonus, true);
        two = AddPanel(object, TutorialMoments::FirstTimeTwoOfClubs, false);
        manager = &object.AddComponent<InGameFtueManager>();
        manager->SetParts({rules, nullptr});
        object.SetActive(true);
        app.Tick(kFrame);
    }

    Panel AddPanel(platform::GameObject& parent, TutorialMoments moment, bool withButton) {
        platform::GameObject& object =
            platform::CreateUiObject(parent, std::string(Utility::EnumToString(moment)));
        object.SetActive(false);
        Panel panel;
        InGameFtue::Parts parts;
        parts.tutorialMoment = moment;
        if (withButton) {
            platform::GameObject& button = platform::CreateUiObject(object, "Confirm");
            button.AddComponent<platform::Image>();
            panel.confirm = &button.AddComponent<platform::Button>();
            parts.confirmButton = panel.confirm;
        }
        panel.arrow = &platform::CreateUiObject(object, "Arrow").AddComponent<platform::Image>();
        panel.total = &platform::CreateUiObject(object, "Total").AddComponent<platform::Text>();
        panel.change = &platform::CreateUiObject(object, "Change").AddComponent<platform::Text>();
        panel.rankBonus = &platform::CreateUiObject(object, "Rank").AddComponent<platform::Text>();
        parts.arrow = panel.arrow;
        parts.altenativeText1 = panel.total;
        parts.altenativeText2 = panel.change;
        parts.altenativeText3 = panel.rankBonus;
        platform::GameObject& words = platform::CreateUiObject(object, "Words");
        panel.words = &words.AddComponent<platform::Text>();
        auto& variable = words.AddComponent<FTUEVariableText>();
        variable.format = "Every heart you take scores {0}.";
        variable.tutorialMoment = moment;
        variable.SetText(*panel.words);
        panel.ftue = &object.AddComponent<InGameFtue>();
        panel.ftue->SetParts(parts);
        return panel;
    }

    static bool Shows(const Panel& panel) { return panel.ftue->gameObject().activeSelf(); }

    // The player reads the panel (it starts on the next frame) and presses its button.
    void Confirm(const Panel& panel) {
        app.Tick(kFrame);
        panel.confirm->onClick.Invoke();
        app.Tick(kFrame);
    }

    MatchRulesTestService service;
    TournamentServiceScope serviceScope{service};
    FtueStates states;
    RulesController* rules = nullptr;
    InGameFtueManager* manager = nullptr;
    Panel heart;
    Panel rank;
    Panel two;
};

using States = std::vector<std::string>;

// A moment the match asks for shows once: it is remembered as seen as it opens, the
// clock's and the score's listeners hear it open and close, and it does not come back.
TEST_F(InGameFtueManagerTest, AMomentShowsOnceAndIsRememberedAsItOpens) {
    BuildManager();
    IMatchTutorials::Current().RequestInGameMoment(TutorialMoments::FirstTimeHeartTaken);
    EXPECT_TRUE(Shows(heart));
    EXPECT_TRUE(userData->completedFTUI_FirstTimeHeartTaken());
    EXPECT_EQ(states.heard, States{"Active"});
    Confirm(heart);
    EXPECT_FALSE(Shows(heart));
    EXPECT_FALSE(manager->AnyActive());
    EXPECT_EQ(states.heard, (States{"Active", "Disabled"}));
    IMatchTutorials::Current().RequestInGameMoment(TutorialMoments::FirstTimeHeartTaken);
    EXPECT_FALSE(Shows(heart));
    EXPECT_EQ(states.heard.size(), 2u);
}

// One at a time: the second waits for the first, is asked for once however often, and
// the tutorials are over only when the last has closed.
TEST_F(InGameFtueManagerTest, PanelsWaitTheirTurnAndCloseTheTutorialsOnceAllHaveGone) {
    BuildManager();
    EXPECT_EQ(manager->RequestGameTuttorial(TutorialMoments::FirstTimeHeartTaken), heart.ftue);
    EXPECT_EQ(manager->RequestGameTuttorial(TutorialMoments::FirstTimeRankBonus), rank.ftue);
    EXPECT_EQ(manager->RequestGameTuttorial(TutorialMoments::FirstTimeRankBonus), rank.ftue);
    EXPECT_TRUE(Shows(heart));
    EXPECT_FALSE(Shows(rank));
    EXPECT_FALSE(userData->completedFTUI_FirstTimeRankBonus()) << "not seen while waiting";
    Confirm(heart);
    EXPECT_TRUE(Shows(rank));
    EXPECT_TRUE(userData->completedFTUI_FirstTimeRankBonus());
    EXPECT_EQ(states.heard, (States{"Active", "Active"}));
    Confirm(rank);
    EXPECT_EQ(states.heard, (States{"Active", "Active", "Disabled"}));
    EXPECT_FALSE(manager->AnyActive());
}

TEST_F(InGameFtueManagerTest, AMomentWithoutAPanelShowsNothing) {
    BuildManager();
    EXPECT_EQ(manager->RequestGameTuttorial(TutorialMoments::FirstTimeQueenTaken), nullptr);
    EXPECT_FALSE(manager->AnyActive());
    EXPECT_TRUE(states.heard.empty());
    EXPECT_FALSE(userData->completedFTUI_FirstTimeQueenTaken());
}

// The score moments show the rule's value, the score after the change and the change,
// with the number of cards from two on.
TEST_F(InGameFtueManagerTest, AScoreMomentShowsTheRuleTheScoreAndTheChange) {
    BuildManager();
    manager->RequestScoreTutorial(TutorialMoments::FirstTimeHeartTaken, -25, 475, 2);
    EXPECT_EQ(heart.words->text(), "Every heart you take scores " +
                                       std::to_string(RulesDefaults::defaultScoreHeartTaken()) +
                                       ".");
    EXPECT_EQ(heart.total->text(), "475");
    EXPECT_EQ(heart.change->text(), "-25x2");
    heart.ftue->SetScoresModificators(100, 600, 1);
    EXPECT_EQ(heart.change->text(), "+100");
    rank.ftue->SetRankBonus("1st Place Bonus");
    EXPECT_EQ(rank.rankBonus->text(), "1st Place Bonus");
}

// The two of clubs' arrow goes over the two, fades away and takes its panel with it:
// the play under it goes on meanwhile.
TEST_F(InGameFtueManagerTest, TheTwoOfClubsArrowFadesAwayWithItsPanel) {
    BuildManager();
    InGameFtue* panel = manager->RequestGameTuttorial(TutorialMoments::FirstTimeTwoOfClubs);
    ASSERT_EQ(panel, two.ftue);
    panel->SetTwoOfclubs(-120.0f);
    EXPECT_EQ(two.arrow->transform().localPosition().x, -120.0f);
    EXPECT_EQ(two.arrow->color().a, 1.0f);
    Wait(InGameFtue::kArrowFadeSeconds - 0.2f);
    EXPECT_TRUE(Shows(two));
    EXPECT_LT(two.arrow->color().a, 0.5f);
    Wait(0.4f);
    EXPECT_FALSE(Shows(two));
    EXPECT_EQ(states.heard, (States{"Active", "Disabled"}));
}

struct ResetCase {
    const char* name;
    bool resetAllFtues;
    bool showsAgain;
};
using testsupport::PrintTo;

class InGameFtueResetTest : public InGameFtueManagerTest,
                            public testing::WithParamInterface<ResetCase> {};

// Every moment seen before; a match starting with the debug switch on brings them all
// back, the first pages too.
TEST_P(InGameFtueResetTest, TheDebugSwitchBringsEveryTutorialBack) {
    userData->SetCompletedFTUI_Initial(true);
    for (int moment = 1; moment <= 8; ++moment)
        TutorialProgress::SaveCompleted(static_cast<TutorialMoments>(moment));
    GlobalSettings::ResetAllFTUEs = GetParam().resetAllFtues;
    BuildManager();
    EXPECT_EQ(userData->completedFTUI_Initial(), !GetParam().showsAgain);
    for (int moment = 1; moment <= 8; ++moment) {
        SCOPED_TRACE(moment);
        EXPECT_EQ(TutorialProgress::IsCompleted(static_cast<TutorialMoments>(moment)),
                  !GetParam().showsAgain);
    }
    IMatchTutorials::Current().RequestInGameMoment(TutorialMoments::FirstTimeRankBonus);
    EXPECT_EQ(Shows(rank), GetParam().showsAgain);
}

INSTANTIATE_TEST_SUITE_P(Switch, InGameFtueResetTest,
                         testing::Values(ResetCase{"On", true, true},
                                         ResetCase{"Off", false, false}),
                         [](const testing::TestParamInfo<ResetCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace tutorials
