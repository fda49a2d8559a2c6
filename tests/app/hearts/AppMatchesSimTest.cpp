// The hearts program, headless with --autoplay, plays one whole match at the real table
// and reports it; hearts-sim, given the app's elapsed play time, must print the very same
// line: the same draws, deals, passes, tricks and score. The same holds for the matches
// it plays from the lobby with --tournament, whose reports go into the player's results.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "../SimProcess.h"
#include "app/ReportDifference.h"
#include "sdk/LocalTournamentService.h"
#include "sdk/TournamentCatalog.h"
#include "sdk/TournamentResultLog.h"
#include "sdk/TournamentServiceScope.h"
#include "support/NamedCase.h"
#include "table/locations/LocationManager.h"

namespace {

using testsupport::PrintTo;

// The default match's five minutes and its second of grace are 18060 frames at 1/60 s:
// a run whose table stops playing still ends soon after.
constexpr const char* kFrameCap = "20000";

struct AppMatchCase {
    const char* name;
    const char* policy;
    std::uint32_t seed;
    // --param options, the same for both programs.
    const char* params;
    // When set, the contents of a --params file both programs read.
    const char* paramsFile;
    // The location the seed's first draw picks: every location is played somewhere.
    const char* location;
};

// The raw text of the line's "elapsed" value, as hearts-sim --elapsed takes it back.
std::string ElapsedText(const std::string& line) {
    constexpr std::string_view kKey = "\"elapsed\":";
    const std::size_t start = line.find(kKey);
    if (start == std::string::npos)
        return "";
    const std::size_t value = start + kKey.size();
    return line.substr(value, line.find(',', value) - value);
}

class AppMatchesSim : public testing::TestWithParam<AppMatchCase> {};

// The location the app opens for the seed: its first tournament draw.
std::string LocationForSeed(std::uint32_t seed) {
    LocalTournamentService service(seed);
    const TournamentServiceScope scope(service);
    return LocationManager::SelectLevelForMatch();
}

TEST_P(AppMatchesSim, TheAppsReportIsTheSimulatorsLine) {
    const AppMatchCase& row = GetParam();
    ASSERT_EQ(LocationForSeed(row.seed), row.location) << "the table of seeds has drifted";
    std::string params = row.params;
    if (row.paramsFile != nullptr)
        params += " --params '" + WriteTestFile("params.json", row.paramsFile) + "'";
    const std::string match =
        std::string(" --seed ") + std::to_string(row.seed) + " " + params + " ";

    const std::string report = WriteTestFile("app.jsonl", "");
    const std::string errPath = WriteTestFile("app-stderr.txt", "");
    const std::string app = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") +
                            HEARTS_PATH + "' --headless --frames " + kFrameCap + " --autoplay " +
                            row.policy + match + "--report '" + report + "' >/dev/null 2>'" +
                            errPath + "'";
    const int status = std::system(app.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "hearts failed:\n"
                                                               << ReadFile(errPath);
    const std::vector<std::string> appLines = Lines(ReadFile(report));
    ASSERT_EQ(appLines.size(), 1u) << "hearts wrote no single report line:\n"
                                   << ReadFile(report) << ReadFile(errPath);
    const std::string elapsed = ElapsedText(appLines[0]);
    ASSERT_FALSE(elapsed.empty()) << appLines[0];

    const RunResult sim =
        RunSim("--trace --human " + std::string(row.policy) + match + "--elapsed " + elapsed);
    ASSERT_EQ(sim.exitCode, 0) << sim.err;
    const std::vector<std::string> simLines = Lines(sim.out);
    ASSERT_EQ(simLines.size(), 1u) << sim.out;
    EXPECT_EQ(ReportDifference::First(appLines[0], simLines[0]), "");
    EXPECT_EQ(appLines[0], simLines[0]);
}

// Each policy twice, each set of parameters at least once, each location at least once,
// a seed of its own per row.
INSTANTIATE_TEST_SUITE_P(
    Matches, AppMatchesSim,
    testing::Values(
        AppMatchCase{"DefaultsByTheBotPolicy", "bot", 1, "", nullptr, "Location - 4"},
        AppMatchCase{"DefaultsAtRandom", "random", 2, "", nullptr, "Location - 4"},
        AppMatchCase{"ThreePlayersByFirstCards", "first", 3, "--param player_amount=3", nullptr,
                     "Location - 5"},
        AppMatchCase{"ThreePlayersByTheBotPolicy", "bot", 4, "--param player_amount=3", nullptr,
                     "Location - 1"},
        // Eight to ace: 28 cards, 7 a hand; from a parameters file.
        AppMatchCase{"ShortDeckAtRandom", "random", 5, "", R"({"min_card_rank": "Eight"})",
                     "Location - 2"},
        AppMatchCase{"FourHandsByFirstCards", "first", 6, "--param default_round_number=4", nullptr,
                     "Location - 1"},
        AppMatchCase{"ThirdLocationByTheBotPolicy", "bot", 17, "", nullptr, "Location - 3"},
        AppMatchCase{"SixthLocationAtRandom", "random", 18, "", nullptr, "Location - 6"},
        AppMatchCase{"SeventhLocationByFirstCards", "first", 8, "", nullptr, "Location - 7"},
        // The override moves the table, not the draws: the same line as without it.
        AppMatchCase{"OverriddenLocationByTheBotPolicy", "bot", 9, "--param location_override=6",
                     nullptr, "Location - 1"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TournamentRunCase {
    const char* name;
    const char* tournament;
    const char* policy;
    int matches;
};

// What hearts-sim needs to play the tournament's match: its parameters as --param options.
std::string TournamentParams(const std::string& name) {
    const TournamentCatalog catalog = TournamentCatalog::Load();
    const Tournament* tournament = catalog.Find(name);
    if (tournament == nullptr)
        return "<no tournament " + name + ">";
    std::string options;
    for (const auto& [key, value] : tournament->parameters)
        options += " --param '" + key + "=" + value + "'";
    return options;
}

// The report as the results line carries it, byte for byte.
std::string ReportOf(const std::string& resultsLine) {
    constexpr std::string_view kKey = ",\"report\":";
    const std::size_t start = resultsLine.find(kKey);
    if (start == std::string::npos || resultsLine.back() != '}')
        return "";
    const std::size_t value = start + kKey.size();
    return resultsLine.substr(value, resultsLine.size() - 1 - value);
}

class TournamentRunMatchesSim : public testing::TestWithParam<TournamentRunCase> {};

// The whole way by pointer: the lobby's Start, the match, the outro's Done, back to the
// lobby, as often as asked; each result line carries the match's report.
TEST_P(TournamentRunMatchesSim, EachResultsReportIsTheSimulatorsLine) {
    const TournamentRunCase& row = GetParam();
    const std::string results = TournamentResultLog::Path().string();
    const std::vector<std::string> before = Lines(platform::Files::ReadAll(results).value_or(""));
    const std::string errPath = WriteTestFile("app-stderr.txt", "");
    const std::string app = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") +
                            HEARTS_PATH + "' --headless --autoplay " + row.policy +
                            " --tournament '" + row.tournament + "' --matches " +
                            std::to_string(row.matches) + " >/dev/null 2>'" + errPath + "'";
    const int status = std::system(app.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "hearts failed:\n"
                                                               << ReadFile(errPath);
    const std::vector<std::string> lines = Lines(ReadFile(results));
    ASSERT_EQ(lines.size(), before.size() + static_cast<std::size_t>(row.matches))
        << ReadFile(errPath);

    for (std::size_t i = before.size(); i < lines.size(); ++i) {
        SCOPED_TRACE("results line " + std::to_string(i + 1));
        const nlohmann::json result = nlohmann::json::parse(lines[i]);
        EXPECT_EQ(result["tournament"], row.tournament);
        const std::string report = ReportOf(lines[i]);
        ASSERT_FALSE(report.empty()) << lines[i];
        const nlohmann::json parsed = nlohmann::json::parse(report);
        EXPECT_EQ(parsed["seed"], result["seed"]);
        EXPECT_EQ(parsed["score"], result["score"]) << "the report proves the score handed in";

        const RunResult sim =
            RunSim("--trace --human " + std::string(row.policy) + " --seed " +
                   std::to_string(result["seed"].get<std::uint32_t>()) +
                   TournamentParams(row.tournament) + " --elapsed " + ElapsedText(report));
        ASSERT_EQ(sim.exitCode, 0) << sim.err;
        const std::vector<std::string> simLines = Lines(sim.out);
        ASSERT_EQ(simLines.size(), 1u) << sim.out;
        EXPECT_EQ(ReportDifference::First(report, simLines[0]), "");
        EXPECT_EQ(report, simLines[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tournaments, TournamentRunMatchesSim,
    testing::Values(TournamentRunCase{"TwoOfThreePlayersByTheBotPolicy", "Three Players", "bot", 2},
                    TournamentRunCase{"ShortDeckAtRandom", "Short Deck", "random", 1},
                    TournamentRunCase{"HardBotsByFirstCards", "Hard Bots", "first", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TournamentRun, ATournamentTheLobbyDoesNotOfferEndsTheRun) {
    const std::string errPath = WriteTestFile("app-stderr.txt", "");
    const int status =
        std::system((std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + HEARTS_PATH +
                     "' --headless --autoplay bot --tournament Nowhere 2>'" + errPath + "'")
                        .c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_NE(ReadFile(errPath).find("--tournament: no tournament \"Nowhere\" in tournaments.json"),
              std::string::npos)
        << ReadFile(errPath);
}

}  // namespace
