/*
 * Drives a TrackingVarManager in a test scene and checks the values of the running match, the
 * events it sends and the counts it keeps across launches. Calls arrive directly or through
 * ITrackingVarCounters::Current(), events leave through the recorder registered by the fixture,
 * and lifetime counts go to PlayerPrefs. ResetVars separates one match from the next, and until it
 * is called the first result stands. Debug logging is switched on, so many tests compare the
 * complete log and clear it before the step they are about.
 */
#include "analytics/TrackingVarManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingAnalyticsEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"
#include "services/GlobalSettings.h"
#include "support/SceneTest.h"

using platform::LogCapture;
using platform::LogLevel;
using platform::PlayerPrefs;
using Lines = std::vector<std::string>;

namespace {

constexpr float kFrame = 0.1f;

// Builds the whole line as the manager's debug log writes it, so that complete logs can be
// compared and an unexpected extra line fails the test.
std::string Logged(const std::string& message) {
    return "VANTOR :: TrackingVarManager :: " + message;
}

// Nothing stored, every event and log line kept.
class TrackingVarManagerTest : public testsupport::SceneTest {
protected:
    TrackingVarManagerTest() {
        // This switch and the manager's own on the next line are static and outlive the test,
        // which is why the destructor puts both back.
        GlobalSettings::ALLOW_DEBUG_LOGS = true;
        TrackingVarManager::DEBUG_TRACKING_VAR_MANAGER.enableDebug = true;
        PlayerPrefs::DeleteAll();
    }
    ~TrackingVarManagerTest() override {
        TrackingVarManager::DEBUG_TRACKING_VAR_MANAGER.enableDebug = false;
        GlobalSettings::RestoreShippingValues();
        PlayerPrefs::DeleteAll();
    }

    // Each call makes another game object with its own manager, so calling it twice produces the
    // duplicate case. The frame lets the component start before it is used. The scene owns the
    // manager.
    TrackingVarManager& StartedManager() {
        auto& manager = scene.CreateGameObject("Tracking").AddComponent<TrackingVarManager>();
        app.Tick(kFrame);
        return manager;
    }

    // Registers itself when the fixture is built, before a manager exists, so no event goes
    // unrecorded.
    RecordingAnalyticsEvents analytics;
    LogCapture capture;
};

TEST_F(TrackingVarManagerTest, TheFirstResultOfAMatchWinsUntilTheNextReset) {
    TrackingVarManager& tracking = StartedManager();
    EXPECT_EQ(tracking.GameResult(), TrackingVarManager::kGameUnknown);

    // Sticks because the result was still unknown. When kGameFinished arrives "aborted" is already
    // in place, so that call changes nothing.
    tracking.SetGameResult(TrackingVarManager::kGameQuit);
    tracking.SetGameResult(TrackingVarManager::kGameFinished);
    EXPECT_EQ(tracking.GameResult(), "aborted") << "the outro after a quit keeps the quit";

    tracking.ResetVars();
    EXPECT_EQ(tracking.GameResult(), "UnknownValue");
    tracking.SetGameResult(TrackingVarManager::kGameRanOutOfTime);
    tracking.SetGameResult(TrackingVarManager::kGameFinished);
    EXPECT_EQ(tracking.GameResult(), "ranOutOfTime");
}

TEST_F(TrackingVarManagerTest, ResetZeroesEveryValueOfTheMatch) {
    TrackingVarManager& tracking = StartedManager();
    // Each value is first moved off its starting point; the zeros expected after the reset would
    // prove nothing otherwise.
    tracking.SetElapsedTime(59.99f);
    EXPECT_EQ(tracking.ElapsedTime(), 59) << "rounded down";
    tracking.SetGameCompleted(true);
    tracking.IncrementPauseCount();
    tracking.IncrementHeartReceiveCount(2);
    tracking.IncrementHeartGiveCount(3, false);
    tracking.IncrementHeartGiveCount(4, true);
    tracking.IncrementQueenOfSpadesReceiveCount();
    tracking.IncrementQueenOfSpadesGiveCount(false);
    tracking.IncrementQueenOfSpadesGiveCount(true);
    tracking.IncrementShootTheMoonCount();
    // Throws away the lines logged by the increments, leaving only what ResetVars itself writes.
    capture.Clear();

    tracking.ResetVars();

    EXPECT_EQ(capture.AllTexts(), Lines{Logged("TrackingVarManager ResetVars()")});
    EXPECT_EQ(tracking.ElapsedTime(), 0);
    EXPECT_FALSE(tracking.GameComplete());
    for (const int count :
         {tracking.PauseCount(), tracking.HeartReceiveCount(), tracking.HeartGiveCount(),
          tracking.HeartGiveToGoldenOpponentCount(), tracking.QueenSpadesReceiveCount(),
          tracking.QueenSpadesGiveCount(), tracking.QueenSpadesGiveToGoldenOpponentCount(),
          tracking.ShootTheMoonCount()})
        EXPECT_EQ(count, 0);
}

// The human's score tracking only knows ITrackingVarCounters::Current().
TEST_F(TrackingVarManagerTest, ScoreTrackingCountsReachTheManagerWhileItIsTheInstance) {
    TrackingVarManager& tracking = StartedManager();
    capture.Clear();
    ITrackingVarCounters& counters = ITrackingVarCounters::Current();
    counters.IncrementHeartReceiveCount(2);
    counters.IncrementHeartReceiveCount(3);
    // The flag chooses the counter: 1 with false goes to the plain count and 4 with true to the
    // golden opponent's, so the totals are 1 and 4, not 5 and 4.
    counters.IncrementHeartGiveCount(1, false);
    counters.IncrementHeartGiveCount(4, true);
    counters.IncrementQueenOfSpadesReceiveCount();
    counters.IncrementQueenOfSpadesGiveCount(false);
    counters.IncrementQueenOfSpadesGiveCount(true);
    counters.IncrementShootTheMoonCount();

    EXPECT_EQ(tracking.HeartReceiveCount(), 5);
    EXPECT_EQ(tracking.HeartGiveCount(), 1);
    EXPECT_EQ(tracking.HeartGiveToGoldenOpponentCount(), 4);
    EXPECT_EQ(tracking.QueenSpadesReceiveCount(), 1);
    EXPECT_EQ(tracking.QueenSpadesGiveCount(), 1);
    EXPECT_EQ(tracking.QueenSpadesGiveToGoldenOpponentCount(), 1);
    EXPECT_EQ(tracking.ShootTheMoonCount(), 1);
    // Each line shows the total after the call, not the amount added: receiving 2 and then 3
    // hearts logs 2 and then 5.
    EXPECT_EQ(capture.AllTexts(),
              (Lines{Logged("[Analytics] heart receive count: 2"),
                     Logged("[Analytics] heart receive count: 5"),
                     Logged("[Analytics] heart give count: 1"),
                     Logged("[Analytics] heart give to golden opponent count: 4"),
                     Logged("[Analytics] queen of spades receive count: 1"),
                     Logged("[Analytics] queen of spades give count: 1"),
                     Logged("[Analytics]queen of spades give to golden opponent count: 1"),
                     Logged("[Analytics] shoot the moon count: 1")}));

    // The frame after Destroy lets the removal take effect before the registration is checked.
    platform::Destroy(tracking.gameObject());
    app.Tick(kFrame);
    EXPECT_EQ(TrackingVarManager::Instance(), nullptr);
    // Compares addresses only, without touching the destroyed manager. Current() returns a
    // reference, so callers get an object to count into even when no manager is registered.
    EXPECT_NE(&ITrackingVarCounters::Current(), &tracking) << "no counts into a destroyed manager";
}

TEST_F(TrackingVarManagerTest, ASecondManagerWarnsAndLeavesTheFirstRegistered) {
    TrackingVarManager& first = StartedManager();
    TrackingVarManager& second = StartedManager();
    // Removing the extra manager must not clear the registration of the first, as an unconditional
    // clean-up would.
    platform::Destroy(second.gameObject());
    app.Tick(kFrame);

    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              (Lines{"TrackingVarManager recreation attempt",
                     "destroying extra instance of TrackingVarManager"}));
    EXPECT_EQ(TrackingVarManager::Instance(), &first);
    ITrackingVarCounters::Current().IncrementShootTheMoonCount();
    EXPECT_EQ(first.ShootTheMoonCount(), 1);
}

struct MilestoneCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; the manager is passed
    // in instead.
    void (*count)(TrackingVarManager&);
    // The events of the first five counts, "" for none.
    std::vector<std::string> events;
    // The start of the log line; the test appends the count to it.
    std::string logLabel;
};

const MilestoneCase kMilestones[] = {
    {"practice matches",
     [](TrackingVarManager& t) { t.OnMatchStart(false); },
     {"EvnFirstMatchStart", "EvnSecondMatchStart", "EvnThirdMatchStart", "", ""},
     "[Analytics] matchCount: "},
    {"cash matches",
     [](TrackingVarManager& t) { t.OnMatchStart(true); },
     {"EvnFirstCashGameStart", "EvnSecondCashGameStart", "", "", ""},
     "[Analytics] cashGameCount: "},
    {"reward screens",
     [](TrackingVarManager& t) { t.OnMatchReward(); },
     {"EvnFirstRewardScreen", "EvnSecondRewardScreen", "EvnThirdRewardScreen", "", ""},
     "[Analytics] rewardCount: "},
};

TEST_F(TrackingVarManagerTest, OnlyTheFirstCountsOfEachKindSendAMilestone) {
    // One manager serves all rows. Each row still begins at count 1, which shows that the three
    // kinds are counted independently.
    TrackingVarManager& tracking = StartedManager();
    for (const MilestoneCase& row : kMilestones) {
        for (std::size_t n = 0; n < row.events.size(); ++n) {
            SCOPED_TRACE(std::string(row.name) + ", count " + std::to_string(n + 1));
            analytics.events.clear();
            capture.Clear();
            row.count(tracking);
            // An empty name means that no event is sent at all, so it becomes an empty list and
            // not a list with one empty string.
            const Lines expected = row.events[n].empty() ? Lines{} : Lines{row.events[n]};
            EXPECT_EQ(analytics.events, expected);
            // Counts past the last milestone are still logged: the fourth practice match sends
            // nothing but writes "matchCount: 4".
            EXPECT_EQ(capture.AllTexts(), Lines{Logged(row.logLabel + std::to_string(n + 1))});
        }
    }
}

TEST_F(TrackingVarManagerTest, PracticeAndRewardCountsAreSavedTheCashCountOnlyStored) {
    TrackingVarManager& tracking = StartedManager();
    tracking.OnMatchStart(false);
    tracking.OnMatchReward();
    // Has to come last. The two calls before it save the preferences, and a save writes everything
    // set so far, so an earlier cash count would be stored along with them.
    tracking.OnMatchStart(true);
    EXPECT_EQ(PlayerPrefs::GetInt(TrackingVarManager::kCashGameCountKey), 1);

    PlayerPrefs::Reload();
    // The keys are written out here instead of using the constants, so renaming one, which would
    // lose the counts of existing players, fails the test.
    EXPECT_EQ(PlayerPrefs::GetInt("_matchCount"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("_rewardCount"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("_cashGameCount")) << "the next save writes it";
}

TEST_F(TrackingVarManagerTest, CountsGoOnFromWhatEarlierRunsStored) {
    PlayerPrefs::SetInt(TrackingVarManager::kMatchCountKey, 2);
    PlayerPrefs::SetInt(TrackingVarManager::kCashGameCountKey, 2);
    // Saving and reloading before the manager is created imitates a restart after an earlier run.
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    TrackingVarManager& tracking = StartedManager();

    tracking.OnMatchStart(false);
    tracking.OnMatchStart(true);

    // Both counts go from 2 to 3. Practice matches have a third milestone, cash matches end with
    // the second.
    EXPECT_EQ(analytics.events, Lines{"EvnThirdMatchStart"}) << "the third cash match sends none";
    EXPECT_EQ(PlayerPrefs::GetInt(TrackingVarManager::kMatchCountKey), 3);
    EXPECT_EQ(PlayerPrefs::GetInt(TrackingVarManager::kCashGameCountKey), 3);
}

TEST_F(TrackingVarManagerTest, HowToPagesAndHandsSendTheirEventOnlyInRange) {
    TrackingVarManager& tracking = StartedManager();
    // Panels count from 0: of the seven calls only 0 to 3 send an event, while -1, 4 and 5 are
    // ignored.
    for (int panel = -1; panel <= 5; ++panel)
        tracking.OnHowToPanelDisplayed(panel);
    EXPECT_EQ(analytics.events,
              (Lines{"EvnFirstHowTo", "EvnSecondHowTo", "EvnThirdHowTo", "EvnFourthHowTo"}));

    analytics.events.clear();
    // Rounds count from 0 as well: 0, 1 and 2 send an event, -1 and 3 do not.
    for (int round = -1; round <= 3; ++round)
        tracking.SendEndOfRoundReport(round);
    EXPECT_EQ(analytics.events,
              (Lines{"EvnFirstRoundEnd", "EvnSecondRoundEnd", "EvnThirdRoundEnd"}));
}

TEST_F(TrackingVarManagerTest, EndGameReportSendsItsFiveEventsInOrder) {
    // Nothing is counted beforehand, so the report goes out in full even when all values are at
    // their start.
    StartedManager().SendEndGameReport();
    EXPECT_EQ(analytics.events, (Lines{"EvnHeartsGameEnd", "EvnCardMove", "EvnGameSkill",
                                       "EvnHeartsGamePause", "EvnTrickResult"}));
}

}  // namespace
