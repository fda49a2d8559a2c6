/*
 * Checks the report line that a match played headless leaves in a file. Play runs a seeded match
 * with the writer attached, and SimulatorLine has the simulator play the same match, so the two
 * results can be compared as text. The remaining tests use paths that cannot be written or
 * created, and look at the writer's flags and the captured log. The match stays alive after Play,
 * because the writer belongs to its object.
 */
#include "app/hearts/MatchReportWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../SimTestFiles.h"
#include "app/BuiltInPolicy.h"
#include "app/MatchReport.h"
#include "app/SimArguments.h"
#include "app/SimRunner.h"
#include "app/headless/HeadlessMatch.h"
#include "engine/EventSystemHandler.h"
#include "platform/core/Application.h"
#include "platform/core/Files.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "sdk/LocalTournamentService.h"
#include "sdk/TournamentServiceScope.h"
#include "services/GlobalSettings.h"
#include "support/NamedCase.h"

namespace {

using testsupport::PrintTo;

class MatchReportWriterTest : public testing::Test {
protected:
    // The match goes first, while the settings and events it was played with are still in place;
    // then the shared state is put back for the next test.
    void TearDown() override {
        match.reset();
        GlobalSettings::RestoreShippingValues();
        EventSystemHandler::Instance().CleanAllEvents();
    }

    // Plays the match of `seed` headless with a writer into `path` on the match's object,
    // added before the game starts as the app adds it.
    void Play(const std::string& path, std::uint32_t seed, const MatchRules& parameters = {},
              SimHuman human = SimHuman::Bot) {
        service = std::make_unique<LocalTournamentService>(seed);
        // The scope covers the setup and the whole run and ends when Play returns; the service
        // lives on in the fixture.
        const TournamentServiceScope scope(*service);
        HeadlessMatch::Setup setup;
        setup.parameters = parameters;
        setup.matchSeed = seed;
        setup.humanPolicy = BuiltInPolicy::Factory(human);
        // The path and seed are copied into the callback. The draw counter holds a reference to
        // the match, which owns the object the writer sits on.
        setup.beforeGame = [this, path, seed](HeadlessMatch& played) {
            writer = &played.MatchObject().AddComponent<MatchReportWriter>(
                path, seed, [&played] { return played.DrawCount(); });
        };
        match = std::make_unique<HeadlessMatch>(std::move(setup));
        match->Run();
    }

    // Declared first and so destroyed last: it is still there while the match and the service are
    // taken down.
    platform::LogCapture log;
    std::unique_ptr<LocalTournamentService> service;
    std::unique_ptr<HeadlessMatch> match;
    // Owned by the match's object, so it must not be used once the match is reset.
    MatchReportWriter* writer = nullptr;
};

// The line hearts-sim --trace prints for the same match.
std::string SimulatorLine(std::uint32_t seed, const MatchRules& parameters, SimHuman human) {
    SimArguments arguments;
    arguments.seed = seed;
    arguments.trace = true;
    arguments.human = human;
    arguments.params.assign(parameters.begin(), parameters.end());
    return MatchReport::JsonLine(SimRunner(arguments).PlayMatch(seed));
}

struct SameLineCase {
    const char* name;
    std::uint32_t seed;
    MatchRules parameters;
    SimHuman human;
};

class MatchReportWriterSameLine : public MatchReportWriterTest,
                                  public testing::WithParamInterface<SameLineCase> {};

TEST_P(MatchReportWriterSameLine, WritesTheLineTheSimulatorMakesOfTheMatchOnce) {
    const SameLineCase& row = GetParam();
    // The file starts with an old line, so a writer that appended to it would fail the comparison
    // below.
    const std::string path = WriteTestFile("match.jsonl", "an earlier run's line\n");
    Play(path, row.seed, row.parameters, row.human);
    ASSERT_TRUE(writer->written());
    // Frames go on under the outro; the line is not written again.
    for (int frame = 0; frame < 10; ++frame)
        platform::Application::Current().Tick(0.1f);
    // Ten ticks of 0.1 s have passed, one second after the report was written.
    EXPECT_FALSE(writer->failed());
    // The fallback cannot equal a report line, so a missing file fails the comparison with a
    // readable text.
    const std::string written = platform::Files::ReadAll(path).value_or("<missing>");
    // Ends this match before the simulator plays its own, so the two never exist together. The
    // writer is gone from here on.
    match.reset();

    EXPECT_EQ(written, SimulatorLine(row.seed, row.parameters, row.human) + "\n");
    // The log covers both matches, so neither may have reported an error.
    EXPECT_EQ(log.Texts(platform::LogLevel::Error), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Matches, MatchReportWriterSameLine,
    testing::Values(SameLineCase{"DefaultsWithTheBotPolicy", 1, {}, SimHuman::Bot},
                    SameLineCase{
                        "ThreePlayersAtRandom", 2, {{"player_amount", "3"}}, SimHuman::Random},
                    SameLineCase{"ShortDeckOfFourHandsByFirstCards",
                                 3,
                                 {{"min_card_rank", "Eight"}, {"default_round_number", "4"}},
                                 SimHuman::First}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchReportWriterTest, AFailedWriteIsOneErrorLineNamingTheFile) {
    // On Linux this device opens normally but refuses every write as if the disk were full, so the
    // failure comes at the write and not at the opening.
    Play("/dev/full", 1);
    EXPECT_TRUE(writer->failed());
    EXPECT_FALSE(writer->written());
    EXPECT_EQ(
        log.Texts(platform::LogLevel::Error),
        std::vector<std::string>{"cannot write the report '/dev/full': No space left on device"});
}

TEST_F(MatchReportWriterTest, AReportThatCannotBeCreatedFailsBeforeTheMatch) {
    // The path treats a regular file as a folder, so creating the report fails whatever rights the
    // user has.
    const std::string path = WriteTestFile("file.txt", "") + "/match.jsonl";
    Play(path, 1);
    EXPECT_TRUE(writer->failed());
    // A report that fails does not stop the match, which still plays to its end.
    EXPECT_TRUE(match->HasEnded());
    EXPECT_EQ(log.Texts(platform::LogLevel::Error),
              std::vector<std::string>{"cannot write the report '" + path + "'"});
}

}  // namespace
