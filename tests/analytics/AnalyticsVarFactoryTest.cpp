/*
 * Asks the factory for one analytics variable at a time and compares its value. Match and player
 * values are read from a stub tournament service that a TournamentServiceScope puts in place for a
 * block, while the counts and the game result come from a TrackingVarManager created in a test
 * scene. Locale and version texts are formatted from plain arguments, so tables of rows are enough
 * for them. Where a source is missing the tests pin the fallback, "Unknown" for texts and -1 for
 * numbers, together with the exact warnings.
 */
#include "analytics/AnalyticsVarFactory.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "analytics/TrackingVarManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guid.h"
#include "platform/core/Log.h"
#include "sdk/ITournamentService.h"
#include "sdk/TournamentServiceScope.h"
#include "support/SceneTest.h"

using platform::LogCapture;
using platform::LogLevel;

namespace {

// A service in a match, or one whose every call fails.
class MatchService : public ITournamentService {
public:
    std::optional<TournamentMatchInfo> info;
    std::optional<std::uint64_t> playerId;
    // Looked at before info and playerId, so neither is returned while this is true. RandomValue
    // does not look at it.
    bool fails = false;

    float RandomValue() override { return 0.0f; }
    std::optional<TournamentMatchInfo> GetMatchInfo() const override {
        if (fails)
            throw std::runtime_error("service down");
        return info;
    }
    std::optional<std::uint64_t> GetCurrentPlayerId() const override {
        if (fails)
            throw std::runtime_error("service down");
        return playerId;
    }
};

// EXPECT_TRUE records a failure but lets the test go on, so a missing variable must still yield
// something: a default-made value is returned instead of reading through an empty result.
AnalyticsValue ValueOf(AnalyticsVarType type) {
    const auto variable = AnalyticsVarFactory::GetAnalyticsVar(type);
    EXPECT_TRUE(variable);
    return variable ? variable->value : AnalyticsValue{};
}

TEST(AnalyticsVarFactory, CountryComesFromTheLocalesRegion) {
    // The region is what stands between the underscore and the dot or at sign: "de_DE@euro" gives
    // "DE". Without an underscore ("C") or with nothing after it ("en_") the answer is "Unknown".
    const struct {
        const char* locale;
        const char* country;
    } rows[] = {{"fr_CA.UTF-8", "CA"}, {"en_US", "US"},  {"de_DE@euro", "DE"},
                {"C", "Unknown"},      {"", "Unknown"}, {"en_", "Unknown"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.locale);
        EXPECT_EQ(AnalyticsVarFactory::CountryOfLocale(row.locale), row.country);
    }
}

TEST(AnalyticsVarFactory, ClientVersionAddsTheBuildOnlyFromATwoLineBuildText) {
    // The first line of the build text goes between the underscores: "417\nabc" gives "_417_a".
    // The closing "a" does not depend on the second line, since "\n" consists of two empty lines
    // and still gives "v1.2.3__a". A trailing line break makes a third, empty piece, so
    // "417\nabc\n" adds nothing.
    const struct {
        std::optional<std::string> build;
        const char* version;
    } rows[] = {{std::nullopt, "v1.2.3"},
                {"417\nabc", "v1.2.3_417_a"},
                {"417", "v1.2.3"},
                {"417\nabc\n", "v1.2.3"},
                {"\n", "v1.2.3__a"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.build.value_or("<none>"));
        EXPECT_EQ(AnalyticsVarFactory::ClientVersion("1.2.3", row.build), row.version);
    }
}

TEST(AnalyticsVarFactory, MatchVariablesComeFromTheService) {
    MatchService service;
    service.info = TournamentMatchInfo{"m-42", "Daily Hearts", "practice", false};
    // Does not fit in 32 bits (at most 4294967295), so an id narrowed on its way to the text would
    // show other digits.
    service.playerId = 1234567890123ull;
    TournamentServiceScope scope(service);
    EXPECT_EQ(ValueOf(AnalyticsVarType::MatchId), AnalyticsValue(std::string("m-42")));
    EXPECT_EQ(ValueOf(AnalyticsVarType::MatchType), AnalyticsValue(std::string("Daily Hearts")));
    EXPECT_EQ(ValueOf(AnalyticsVarType::PlayerId), AnalyticsValue(std::string("1234567890123")));
}

TEST(AnalyticsVarFactory, AMatchWithoutAnIdReportsAnEmptyId) {
    MatchService service;
    // A match is present here, only its id is empty. That must stay distinguishable from having no
    // match, which reports "Unknown".
    service.info = TournamentMatchInfo{};
    TournamentServiceScope scope(service);
    EXPECT_EQ(ValueOf(AnalyticsVarType::MatchId), AnalyticsValue(std::string()));
}

TEST(AnalyticsVarFactory, NoMatchOrAFailingServiceGivesUnknown) {
    const AnalyticsValue unknown = std::string("Unknown");
    MatchService idle;
    {
        // The block ends this scope before the one for the failing service is made, so the two
        // never overlap.
        TournamentServiceScope scope(idle);
        LogCapture capture;
        EXPECT_EQ(ValueOf(AnalyticsVarType::MatchId), unknown);
        EXPECT_EQ(ValueOf(AnalyticsVarType::MatchType), unknown);
        EXPECT_EQ(ValueOf(AnalyticsVarType::PlayerId), unknown);
        // Three lookups but two warnings: a missing player id is reported without one. The order
        // is that of the lookups above.
        EXPECT_EQ(capture.Texts(LogLevel::Warning),
                  (std::vector<std::string>{
                      "[Analytics] @AnalyticsVarMatchId. The method "
                      "SkillzCrossPlatform.GetMatchInfo() is returning null.",
                      "[Analytics] @AnalyticVarMatchType. The method "
                      "SkillzCrossPlatform.GetMatchInfo() is returning null."}));
    }
    MatchService failing;
    // The stub now throws. The factory has to catch that itself, because an exception leaving
    // GetAnalyticsVar would fail the test.
    failing.fails = true;
    TournamentServiceScope scope(failing);
    EXPECT_EQ(ValueOf(AnalyticsVarType::MatchId), unknown);
    EXPECT_EQ(ValueOf(AnalyticsVarType::PlayerId), unknown);
}

TEST(AnalyticsVarFactory, ValuesWithoutAVariableGiveNothing) {
    // The casts form values that have no variable behind them; the result must then be empty, not
    // a variable with a placeholder value.
    EXPECT_FALSE(AnalyticsVarFactory::GetAnalyticsVar(static_cast<AnalyticsVarType>(0)));
    EXPECT_FALSE(AnalyticsVarFactory::GetAnalyticsVar(static_cast<AnalyticsVarType>(31)));
}

TEST(AnalyticsVarFactory, TheSessionIdIsOneGuidForTheWholeRun) {
    const AnalyticsValue first = ValueOf(AnalyticsVarType::SessionId);
    EXPECT_EQ(ValueOf(AnalyticsVarType::SessionId), first);
    // std::get throws if the value holds something other than a string, so this also pins the type
    // of the session id.
    EXPECT_TRUE(platform::Guid::Parse(std::get<std::string>(first)));
}

// Adds only a suite name: gtest does not let TEST and TEST_F share one suite.
class AnalyticsVarTrackingTest : public testsupport::SceneTest {};

TEST_F(AnalyticsVarTrackingTest, MatchCountsAndResultComeFromTheTrackingManager) {
    LogCapture capture;
    auto& tracking = scene.CreateGameObject("Tracking").AddComponent<TrackingVarManager>();
    // The factory is not handed the manager, so the component gets a frame to start before the
    // first lookup.
    app.Tick(0.1f);
    EXPECT_EQ(ValueOf(AnalyticsVarType::GameResult), AnalyticsValue(std::string("Unknown")));
    tracking.SetGameResult(TrackingVarManager::kGameRanOutOfTime);
    tracking.SetElapsedTime(125.9f);
    tracking.IncrementHeartGiveCount(3, true);
    tracking.IncrementQueenOfSpadesGiveCount(true);
    EXPECT_EQ(ValueOf(AnalyticsVarType::GameResult), AnalyticsValue(std::string("ranOutOfTime")));
    // RemainingTime reports what SetElapsedTime stored, cut to a whole number: 125.9 gives 125.
    EXPECT_EQ(ValueOf(AnalyticsVarType::RemainingTime), AnalyticsValue(125));
    EXPECT_EQ(ValueOf(AnalyticsVarType::HeartGiveToGoldenOpponentCount), AnalyticsValue(3));
    EXPECT_EQ(ValueOf(AnalyticsVarType::QueenSpadesGiveToGoldenOpponentCount), AnalyticsValue(1));
    // Hearts given to the golden opponent are counted apart, so the 3 above leave this count at 0.
    EXPECT_EQ(ValueOf(AnalyticsVarType::HeartGiveCount), AnalyticsValue(0));
}

TEST_F(AnalyticsVarTrackingTest, NoScoreOrRulesControllerGivesMinusOneWithAWarning) {
    LogCapture capture;
    EXPECT_EQ(ValueOf(AnalyticsVarType::ScoreBalance), AnalyticsValue(-1));
    EXPECT_EQ(ValueOf(AnalyticsVarType::DynamicDiff), AnalyticsValue(-1));
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "[Analytics] @AnalyticsVarScoreBalance. ScoreCtrl is null.",
                  "[Analytics] @AnalyticsVarDynamicDifficulty. bingoRulesCtrl is null."}));
}

}  // namespace
