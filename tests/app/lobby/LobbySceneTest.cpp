/*
 * Builds the lobby screen from a small catalog and lines of results, taps its buttons, and checks
 * the texts shown and the calls that reach the delegate. SetUp launches the lobby on the service
 * with that delegate before a test builds the screen, so starts and exits can be counted. The
 * overlay tests add the managers' fades and back key and step the frames themselves.
 */
#include "app/lobby/LobbyScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/lobby/LobbyScreen.h"
#include "app/lobby/TournamentRulesLine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "sdk/ITournamentMatchDelegate.h"
#include "sdk/LocalTournamentService.h"
#include "sdk/TournamentResultLog.h"
#include "sdk/lobby/LobbyModel.h"
#include "services/AndroidBackManager.h"
#include "services/FullscreenFadeManager.h"
#include "services/ManagerRootObject.h"
#include "services/ServiceOverlays.h"
#include "support/SceneTest.h"

namespace {

// Keeps the names of the matches begun and counts the exits, so that a test can tell one call from
// two.
class CountingDelegate : public ITournamentMatchDelegate {
public:
    void OnMatchWillBegin(const TournamentMatchInfo& info) override { begun.push_back(info.name); }
    void OnSkillzWillExit() override { ++exits; }

    std::vector<std::string> begun;
    int exits = 0;
};

// The tests find rows by these names and expect them in this order. Only the second has
// parameters, which become the rules of its match.
const char* const kCatalog = R"([
    {"name": "Practice", "matchType": "practice", "cash": false},
    {"name": "Three Players", "matchType": "practice", "cash": false,
     "parameters": {"player_amount": "3"}},
    {"name": "Hard Bots", "matchType": "cash", "cash": true}
])";

class LobbySceneTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        // Clears results left by an earlier run; a file that is not there is no error.
        std::filesystem::remove(TournamentResultLog::Path());
        // The delegate goes in here, since Build hands the screen only the service.
        service.LaunchLobby(&delegate);
    }

    LobbyScreen& Build(const std::string& results) {
        // Results are parsed from the text given, one JSON object a line, a later line being a
        // later result.
        return LobbyScene::Build(scene, service,
                                 LobbyModel(TournamentCatalog::Parse(kCatalog),
                                            LobbyResults::Parse(results, "results.jsonl")));
    }

    // The part has to exist and carry a Text, as neither is checked. The reference is good only
    // while that text lives.
    static const std::string& TextOf(const platform::GameObject& row, std::string_view part) {
        return row.transform().Find(part)->gameObject().GetComponent<platform::Text>()->text();
    }

    // Invokes the click directly, so no frame has to pass and no pointer position matters. A null
    // button fails the test but leaves only this helper.
    static void Tap(platform::GameObject* button) {
        ASSERT_NE(button, nullptr);
        button->GetComponent<platform::Button>()->onClick.Invoke();
    }

    LocalTournamentService service{1};
    CountingDelegate delegate;
};

TEST_F(LobbySceneTest, EachTournamentShowsItsRulesAndThePlayersResults) {
    LobbyScreen& screen = Build(R"({"tournament":"Three Players","seed":41,"score":1500})"
                                "\n"
                                R"({"tournament":"Three Players","seed":42,"score":-250})"
                                "\n"
                                R"({"tournament":"Hard Bots","seed":7,"score":null})"
                                "\n");
    const platform::Transform& rows = *screen.transform().Find(LobbyScreen::kRowsName);
    ASSERT_EQ(rows.childCount(), 3);
    struct Row {
        const char* name;
        const char* results;
    };
    // Three Players scored 1500 and then -250: the best is the higher, while the last score and
    // the seed, 42, come from the later line. A null score reads as aborted and gives no best.
    const Row expected[] = {
        {"Practice", "No results yet"},
        {"Three Players", "Best 1,500 · Last -250 · Seed 42"},
        {"Hard Bots", "Last aborted · Seed 7"},
    };
    const TournamentCatalog catalog = TournamentCatalog::Parse(kCatalog);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].name);
        const platform::GameObject& row = rows.GetChild(i).gameObject();
        EXPECT_EQ(row.name(), expected[i].name);
        EXPECT_EQ(TextOf(row, "Name"), expected[i].name);
        // The expected text comes from Describe itself, so this checks that the row shows its own
        // tournament's rules, not how they are worded.
        EXPECT_EQ(TextOf(row, "Rules"),
                  TournamentRulesLine::Describe(catalog.Tournaments()[i].parameters));
        EXPECT_EQ(TextOf(row, "Results"), expected[i].results);
    }
}

TEST_F(LobbySceneTest, StartBeginsThatTournamentsMatchOnceHoweverOftenItIsTapped) {
    LobbyScreen& screen = Build("");
    platform::LogCapture log;
    Tap(screen.StartButtonOf("Three Players"));
    Tap(screen.StartButtonOf("Three Players"));
    // Another tournament's button must do nothing either once a match has begun.
    Tap(screen.StartButtonOf("Practice"));
    EXPECT_EQ(delegate.begun, std::vector<std::string>{"Three Players"});
    EXPECT_EQ(service.GetMatchRules(), (MatchRules{{"player_amount", "3"}}));
    EXPECT_EQ(delegate.exits, 0);
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning), std::vector<std::string>{});
    // A name outside the catalog gives null, not some other row's button.
    EXPECT_EQ(screen.StartButtonOf("Nowhere"), nullptr);
}

TEST_F(LobbySceneTest, LeaveTellsTheDelegateOnceAndStartsNothing) {
    LobbyScreen& screen = Build("");
    Tap(&screen.transform().Find("Leave")->gameObject());
    Tap(&screen.transform().Find("Leave")->gameObject());
    // Leaving also disarms the start buttons, so no match may begin after it.
    Tap(screen.StartButtonOf("Practice"));
    EXPECT_EQ(delegate.exits, 1);
    EXPECT_TRUE(delegate.begun.empty());
    EXPECT_FALSE(service.IsMatchInProgress());
}

// The managers' overlays under the lobby: the fades and the back key.
class LobbyOverlaysTest : public LobbySceneTest {
protected:
    // Long frames keep the counts small: the five stepped before the fade is checked as clear make
    // half a second.
    static constexpr float kFrame = 0.1f;

    void SetUp() override {
        // This override replaces the base's SetUp, so without the call the lobby would not be
        // launched with the delegate.
        LobbySceneTest::SetUp();
        platform::GameObject& root = scene.CreateGameObject("Managers");
        root.AddComponent<ManagerRootObject>();
        BuildServiceOverlays(root);
        app.Tick(kFrame);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            app.Tick(kFrame);
    }
};

TEST_F(LobbyOverlaysTest, TheLobbyClearsTheHandOffsBlackAndTheBackKeyLeavesIt) {
    FullscreenFadeManager& fades = *FullscreenFadeManager::Instance();
    fades.RequestFullscreenBlack();
    // The pre-lobby menu stops the back key as it hands over.
    AndroidBackManager::Instance()->StopHandler();
    // Built after the request for black, so it is the new screen that has to clear it.
    LobbyScreen& screen = Build("");
    Frames(1);
    // Not clear after 0.1 s but clear after 0.5 s, with no fade still running: the black goes
    // gradually and is done by then.
    EXPECT_FALSE(fades.IsClear());
    Frames(4);
    EXPECT_TRUE(fades.IsClear());
    EXPECT_FALSE(fades.IsFading());

    AndroidBackManager& back = *AndroidBackManager::Instance();
    // The lobby's id is the only one on the stack, so the press below is the lobby's to answer.
    EXPECT_EQ(back.handlerIDStack(),
              std::vector<std::string>{std::string(LobbyScreen::kBackResponderId)});
    platform::EventSystem::Current().input().backKeyWentDown = true;
    Frames(1);
    EXPECT_EQ(delegate.exits, 1);

    platform::Destroy(screen.gameObject());
    Frames(1);
    // The screen takes its id off the stack as it goes; otherwise a later press would be meant for
    // a screen that no longer exists.
    EXPECT_TRUE(back.handlerIDStack().empty());
}

}  // namespace
