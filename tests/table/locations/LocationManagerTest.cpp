// The match's location: one tournament draw in [0, 8) capped at 7, the eighth slot and
// anything past the ids falling back to the first; the debug build's fixed choice; the
// tournament's "location_override", which wins when it names a location and is ignored
// when it does not. Whatever wins, the draw is taken, so the deal that follows is the same.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "match/SkillzHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "sdk/ScriptedTournamentService.h"
#include "sdk/TournamentServiceScope.h"
#include "services/GlobalSettings.h"
#include "support/NamedCase.h"
#include "support/SceneTest.h"
#include "table/locations/LocationManager.h"

namespace {

using testsupport::PrintTo;

// Scripted draws, in a match with the given rules (or whose rules cannot be read).
class RulesAndDraws : public ScriptedTournamentService {
public:
    // The values are the draws handed out to the code under test. With rulesFail set, reading the
    // rules throws, whatever the rules argument holds.
    RulesAndDraws(std::vector<float> values, std::optional<MatchRules> rules = std::nullopt,
                  bool rulesFail = false)
        : ScriptedTournamentService(std::move(values)),
          _rules(std::move(rules)),
          _rulesFail(rulesFail) {}

    // A match always counts as running, so the selection can go on to ask for rules and draws.
    bool IsMatchInProgress() const override { return true; }
    std::optional<MatchRules> GetMatchRules() const override {
        // Thrown from the call itself, so the selection has to cope with an exception and not just
        // with absent rules.
        if (_rulesFail)
            throw std::runtime_error("the service lost the match");
        return _rules;
    }

private:
    std::optional<MatchRules> _rules;
    bool _rulesFail;
};

// Runs one selection against the given service and returns the chosen scene name. The draw count
// is checked here, so the draw, fixed-choice and override tests all prove that exactly one value
// was consumed. The check is non-fatal, so the caller still compares the name.
std::string Select(RulesAndDraws& service) {
    // Makes the scripted service the current one until the function returns, so it has to be in
    // place before the selection runs.
    const TournamentServiceScope scope(service);
    std::string scene = LocationManager::SelectLevelForMatch();
    EXPECT_EQ(service.DrawCount(), 1u) << "one draw, whatever wins";
    return scene;
}

struct DrawCase {
    const char* name;
    float value;
    const char* expected;
};

class LocationDraw : public testing::TestWithParam<DrawCase> {};

TEST_P(LocationDraw, PicksTheIdAtTheDrawnIndex) {
    RulesAndDraws service({GetParam().value}, std::nullopt);
    EXPECT_EQ(Select(service), GetParam().expected);
}

// The index is the draw times 8, rounded down: 0.124 gives 0.992, so index 0; 0.125 gives exactly
// 1, so index 1; 0.86 gives 6.88, so index 6 and the seventh id. The last row is the largest float
// below 1 and gives just under 8, so index 7, which falls back as 0.875 does.
INSTANTIATE_TEST_SUITE_P(Values, LocationDraw,
                         testing::Values(DrawCase{"Lowest", 0.0f, "Location - 1"},
                                         DrawCase{"JustUnderTheSecond", 0.124f, "Location - 1"},
                                         DrawCase{"Second", 0.125f, "Location - 2"},
                                         DrawCase{"Fifth", 0.5f, "Location - 5"},
                                         DrawCase{"Seventh", 0.86f, "Location - 7"},
                                         // Index 7 is past the seven ids: the first.
                                         DrawCase{"TheSpareSlotIsTheFirst", 0.875f, "Location - 1"},
                                         DrawCase{"Highest", 0.99999994f, "Location - 1"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OverrideCase {
    const char* name;
    std::optional<MatchRules> rules;
    bool rulesFail;
    const char* expected;
};

class LocationOverride : public testing::TestWithParam<OverrideCase> {};

// The draw alone would pick "Location - 5".
TEST_P(LocationOverride, WinsOnlyWhenItNamesALocation) {
    const OverrideCase& row = GetParam();
    // 0.5 * 8 = 4, the fifth id. No valid override in the rows names the fifth, so "Location - 5"
    // in a result means the override was ignored.
    RulesAndDraws service({0.5f}, row.rules, row.rulesFail);
    EXPECT_EQ(Select(service), row.expected);
}

// Ids count from 1 to 7, so "0" and "8" are the nearest values outside the range on either side.
// Spaces around a number are dropped, but a full scene name isn't accepted in place of the number.
// A failing rules call ends like absent rules, with the drawn location.
INSTANTIATE_TEST_SUITE_P(
    Rules, LocationOverride,
    testing::Values(
        OverrideCase{"ValidId", MatchRules{{"location_override", "3"}}, false, "Location - 3"},
        OverrideCase{"StraySpacesRemoved", MatchRules{{"location_override", "  7 "}}, false,
                     "Location - 7"},
        OverrideCase{"PastTheIds", MatchRules{{"location_override", "8"}}, false, "Location - 5"},
        OverrideCase{"Zero", MatchRules{{"location_override", "0"}}, false, "Location - 5"},
        OverrideCase{"NotANumber", MatchRules{{"location_override", "beach"}}, false,
                     "Location - 5"},
        OverrideCase{"ASceneNameIsNotAnId", MatchRules{{"location_override", "Location - 2"}},
                     false, "Location - 5"},
        OverrideCase{"Empty", MatchRules{{"location_override", ""}}, false, "Location - 5"},
        OverrideCase{"Absent", MatchRules{{"player_amount", "3"}}, false, "Location - 5"},
        OverrideCase{"NoRules", std::nullopt, false, "Location - 5"},
        OverrideCase{"RulesThatCannotBeRead", std::nullopt, true, "Location - 5"}),
    [](const auto& info) { return std::string(info.param.name); });

class FixedLocation : public testing::Test {
protected:
    // The settings are static and outlive the test, so without this the fixed choice and the debug
    // flag would carry over into later tests.
    void TearDown() override { GlobalSettings::RestoreShippingValues(); }
};

TEST_F(FixedLocation, ReplacesTheDrawInDebugBuildsAndTheOverrideStillWins) {
    GlobalSettings::FixedLevelSelection = "4";
    // The fixed choice is already set but debug options are not yet on, so the draw of 0.5 still
    // decides.
    RulesAndDraws shipping({0.5f}, std::nullopt);
    EXPECT_EQ(Select(shipping), "Location - 5") << "only debug builds honour it";

    GlobalSettings::ALLOW_DEBUG_OPTIONS = true;
    RulesAndDraws debug({0.5f}, std::nullopt);
    EXPECT_EQ(Select(debug), "Location - 4");
    // All three sources disagree here: the draw points to 5, the fixed choice to 4 and the rules
    // to 2. The rules come out on top.
    RulesAndDraws overridden({0.5f}, MatchRules{{"location_override", "2"}});
    EXPECT_EQ(Select(overridden), "Location - 2");

    GlobalSettings::FixedLevelSelection = "";
    RulesAndDraws random({0.5f}, std::nullopt);
    EXPECT_EQ(Select(random), "Location - 5") << "empty means random";
}

// While it lives, the manager is the one that names the match's location scene.
class LocationManagerInstance : public testsupport::SceneTest {};

TEST_F(LocationManagerInstance, ChoosesTheMatchScenesLocationWhileItLivesAndIsOnlyOne) {
    platform::SceneManager::Register("Location - 5", [](platform::Scene&) {});
    LocationManager& manager =
        scene.CreateGameObject("LocationManager").AddComponent<LocationManager>();
    // A tick of zero length gives the new component a frame without moving time on.
    app.Tick(0.0f);
    EXPECT_EQ(LocationManager::Instance(), &manager);
    {
        // The inner block ends this service's scope before another service is put in place further
        // down.
        RulesAndDraws service({0.5f}, std::nullopt);
        const TournamentServiceScope scope(service);
        // The location comes first in the list, ahead of the pause menu and the base match.
        EXPECT_EQ(SkillzHandler::MatchScenes(),
                  (std::vector<std::string>{"Location - 5", "Menu - Pause And Abort",
                                            "Game - Base Match"}));
    }

    // The capture has to exist before the second manager is added, or the warning would be logged
    // unseen.
    platform::LogCapture capture;
    scene.CreateGameObject("Second").AddComponent<LocationManager>();
    app.Tick(0.0f);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "LocationManager recreation attempt"))
        << testing::PrintToString(capture.AllTexts());
    EXPECT_EQ(LocationManager::Instance(), &manager);

    platform::Destroy(manager.gameObject());
    // Destruction is followed by a frame before Instance is read, and the pointer is then null
    // rather than left on the destroyed manager.
    app.Tick(0.0f);
    EXPECT_EQ(LocationManager::Instance(), nullptr);
    // The service has no values to hand out, so the scene list must be made without asking it for
    // a draw.
    RulesAndDraws none({});
    const TournamentServiceScope scope(none);
    EXPECT_EQ(SkillzHandler::MatchScenes(),
              (std::vector<std::string>{"Menu - Pause And Abort", "Game - Base Match"}))
        << "no manager, no location and no draw";
}

}  // namespace
