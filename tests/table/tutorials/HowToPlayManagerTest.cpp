/*
 * Opens the how-to-play pages through the tutorial interface and checks how they turn, close and
 * answer the back key. The fixture registers a small two-page scene under the name the manager
 * loads; a request then brings up a HowToPlayRoot, which the tests reach through the manager.
 * Requests and key presses take effect over later frames, so the helpers wait a little after each.
 * The back-key cases vary the saved first-pages flag and whether a match is in progress.
 */
#include "table/tutorials/HowToPlayManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TutorialsTest.h"
#include "match/IMatchTutorials.h"
#include "platform/core/FindObjects.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "rules/MatchRulesTestService.h"
#include "sdk/TournamentServiceScope.h"
#include "services/InputBlockManager.h"
#include "support/NamedCase.h"
#include "table/tutorials/HowToPlayRoot.h"

namespace tutorials {
namespace {

using platform::GameObject;

// The plain pages' scene, two pages; the game's own variant is not there.
class HowToPlayManagerTest : public TutorialsTest {
protected:
    // The base fixture has already created the manager by now. Registering only stores the builder
    // for the scene, so it must be done before a test asks for the pages.
    HowToPlayManagerTest() {
        platform::SceneManager::Register(
            HowToPlayManager::kHowToPlayScene, [](platform::Scene& pages) {
                GameObject& root = platform::CreateUiRoot(pages, "How To Play");
                auto& component = root.AddComponent<HowToPlayRoot>();
                // The order given here is the page order: index 0 is shown first, index 1 after
                // one request for the next.
                component.SetPages({&platform::CreateUiObject(root, "Page 1"),
                                    &platform::CreateUiObject(root, "Page 2")});
            });
    }

    // Null while no pages are open, so a test must know they are up before calling PageShows,
    // which reads through it.
    HowToPlayRoot* Root() const { return howToPlay->RegisteredRoot(); }
    bool PageShows(int page) const {
        return Root()->howToPlayPanels()[static_cast<std::size_t>(page)]->activeSelf();
    }

    void OpenPages() {
        IMatchTutorials::Current().RequestHowToPlay();
        Wait(0.1f);
    }

    void PressBack() {
        // Set before the tick so that this very frame sees the key go down; the wait after it
        // gives the pages time to close.
        platform::EventSystem::Current().input().backKeyWentDown = true;
        app.Tick(kFrame);
        Wait(0.1f);
    }

    int TimesPlayed(std::string_view sound) const {
        const std::vector<std::string> played = audio.PlayedGroups();
        return static_cast<int>(std::count(played.begin(), played.end(), sound));
    }

    // Declared before the scope that refers to it, so it is built first and destroyed last.
    MatchRulesTestService service;
    TournamentServiceScope serviceScope{service};
};

// The pages open over what shows, one at a time from the first, each with its sounds; a
// request while they show is dropped; past the last they go, and nothing is left blocked.
TEST_F(HowToPlayManagerTest, PagesShowOneAtATimeAndGoAfterTheLast) {
    OpenPages();
    ASSERT_NE(Root(), nullptr);
    EXPECT_TRUE(IMatchTutorials::Current().IsHowToPlayRunning());
    EXPECT_TRUE(PageShows(0));
    EXPECT_FALSE(PageShows(1));
    EXPECT_FALSE(InputBlockManager::IsBlockActive()) << "the pages take touches";
    // Kept to show that the request made below, while the pages are up, leaves the same root in
    // place.
    HowToPlayRoot* first = Root();
    Root()->UserRequestsNext();
    EXPECT_FALSE(PageShows(0));
    EXPECT_TRUE(PageShows(1));
    EXPECT_EQ(TimesPlayed(SoundNames::UI_BUTTON_TONE), 1);
    EXPECT_EQ(TimesPlayed(SoundNames::UI_DIALOG_FLY_UP), 1);
    OpenPages();
    EXPECT_EQ(Root(), first);
    // The second page is the last, so asking for the next one closes the pages instead of turning.
    Root()->UserRequestsNext();
    Wait(0.1f);
    EXPECT_FALSE(howToPlay->isDisplayed());
    EXPECT_EQ(Root(), nullptr);
    EXPECT_EQ(platform::FindObjectOfType<HowToPlayRoot>(true), nullptr) << "cleaned up";
    EXPECT_FALSE(InputBlockManager::IsBlockActive());
}

TEST_F(HowToPlayManagerTest, PagesWithoutTheirSceneDoNotOpen) {
    // Must exist before the request, or the warning could be logged with nobody listening.
    platform::LogCapture log;
    // The fixture registers only the plain pages' scene, so this variant finds none and ends in a
    // warning with nothing displayed.
    howToPlay->RequestHowToPlayVNH();
    app.Tick(kFrame);
    EXPECT_FALSE(howToPlay->isDisplayed());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning,
                             "HowToPlayManager: no scene \"Menu - How To Play VantorHearts\" is "
                             "registered; the pages are not shown"));
}

struct BackCase {
    const char* name;
    bool firstPagesSeen;
    bool inMatch;
    bool closes;
};
using testsupport::PrintTo;

class HowToPlayBackTest : public HowToPlayManagerTest,
                          public testing::WithParamInterface<BackCase> {};

// The first match's pages are read to the end; the back key closes them anywhere else.
TEST_P(HowToPlayBackTest, TheBackKeyClosesThePagesUnlessAFirstMatchWaitsForThem) {
    const BackCase& row = GetParam();
    // Both conditions are in place before the pages open and the key is pressed.
    userData->SetCompletedFTUI_Initial(row.firstPagesSeen);
    service.inProgress = row.inMatch;
    OpenPages();
    PressBack();
    EXPECT_EQ(howToPlay->isDisplayed(), !row.closes);
}

// Only the pair "pages not seen" and "in a match" keeps the pages open. Changing either one, as
// the other two rows do, lets the back key close them.
INSTANTIATE_TEST_SUITE_P(Places, HowToPlayBackTest,
                         testing::Values(BackCase{"FirstMatch", false, true, false},
                                         BackCase{"LaterMatch", true, true, true},
                                         BackCase{"MenusBeforeAnyMatch", false, false, true}),
                         [](const testing::TestParamInfo<BackCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace tutorials
