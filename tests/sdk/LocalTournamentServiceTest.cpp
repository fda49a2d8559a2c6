/*
 * Covers the local tournament service: its seeded random numbers, the life of a match, the lobby
 * and the stored volumes. StartMatch reseeds the generator and publishes the match's data;
 * ReportFinalScore or AbortMatch then clears that data and appends one JSON line to the result
 * log, which the tests read back from disk. Only one match can run at a time, so a test must end
 * one before it starts the next. The log and the preferences outlive a service object, which is
 * why the fixture wipes them before each test.
 */
#include "sdk/LocalTournamentService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/Guid.h"
#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"
#include "sdk/ITournamentMatchDelegate.h"
#include "sdk/TournamentResultLog.h"

namespace {

// Advances the service's generator by `count` values.
std::vector<float> Draw(LocalTournamentService& service, int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i)
        values.push_back(service.RandomValue());
    return values;
}

}  // namespace

TEST(LocalTournamentService, SameSeedGivesTheSameSequence) {
    LocalTournamentService first(12345);
    LocalTournamentService second(12345);
    EXPECT_EQ(Draw(first, 1000), Draw(second, 1000));
}

TEST(LocalTournamentService, DifferentSeedsGiveDifferentSequences) {
    LocalTournamentService first(1);
    LocalTournamentService second(2);
    // Ten values are compared rather than one, so that a chance match of a single draw would not
    // matter.
    EXPECT_NE(Draw(first, 10), Draw(second, 10));
}

// Pinned so that any change to the generator or the formula shows up here: a change
// would deal every entrant of a tournament different cards from the real service.
// Hand check of the first value: mt19937(1) first yields 1791095845;
// 1791095845 >> 8 = 6996468 (6996468 * 256 = 1791095808, remainder 37);
// 6996468 / 2^24 = 0.41702199; 0.41702199 * 52 = 21.685 -> 21.
TEST(LocalTournamentService, SeedOneGivesThePinnedValues) {
    LocalTournamentService values(1);
    // The expected values can be compared exactly: each numerator is below 2^24, so it fits a
    // float's 24-bit significand, and the power of two only shifts the exponent.
    EXPECT_EQ(values.RandomValue(), 6996468 * 0x1p-24f);
    EXPECT_EQ(values.RandomValue(), 16729984 * 0x1p-24f);
    EXPECT_EQ(values.RandomValue(), 12085039 * 0x1p-24f);

    // The same seed again, so the ranges come from the values above: 16729984 / 2^24 = 0.99718,
    // times 52 = 51.85, cut to 51; 12085039 / 2^24 = 0.72032, times 52 = 37.46, cut to 37.
    LocalTournamentService ranges(1);
    EXPECT_EQ(ranges.RandomRange(0, 52), 21);
    EXPECT_EQ(ranges.RandomRange(0, 52), 51);
    EXPECT_EQ(ranges.RandomRange(0, 52), 37);
    EXPECT_EQ(ranges.RandomRange(0, 52), 48);
    EXPECT_EQ(ranges.RandomRange(0, 52), 0);
}

// Both services draw once, one through a range and one directly. If a range took more or fewer
// values than one, the next draws would differ and every later card with them.
TEST(LocalTournamentService, RangeConsumesOneValue) {
    LocalTournamentService ranges(99);
    LocalTournamentService values(99);
    ranges.RandomRange(0, 10);
    values.RandomValue();
    EXPECT_EQ(ranges.RandomValue(), values.RandomValue());
}

namespace {

// The fields are the name, the match type, the cash flag and the parameters, which are text even
// where they hold a number.
const Tournament kShortDeck{
    "Short Deck", "practice", false, {{"min_card_rank", "Six"}, {"removed_suits", "Diamonds"}}};
const Tournament kCashDuel{"Cash Duel", "cash", true, {{"player_amount", "3"}}};

TEST(LocalTournamentService, CountsTheDrawsOfTheMatchInProgress) {
    LocalTournamentService service(5);
    service.RandomValue();
    EXPECT_EQ(service.DrawCount(), 1u);
    ASSERT_TRUE(service.StartMatch(kShortDeck, 8));
    // Starting a match sets the count back to zero, so the draw made before it is not included.
    EXPECT_EQ(service.DrawCount(), 0u);
    service.RandomRange(0, 10);
    service.RandomValue();
    // A range and a plain value count as one draw each.
    EXPECT_EQ(service.DrawCount(), 2u);
}

// Notes what the lobby's delegate heard, and what the service answered at that moment.
class RecordingDelegate : public ITournamentMatchDelegate {
public:
    // Keeps a reference, so the service has to outlive the delegate.
    explicit RecordingDelegate(const ITournamentService& service) : _service(service) {}

    // The service is asked inside the callback, because asking after StartMatch returns could not
    // show whether the match was already in place when the delegate heard of it.
    void OnMatchWillBegin(const TournamentMatchInfo& info) override {
        begun.push_back(info);
        inProgressWhenBegun = _service.IsMatchInProgress();
        rulesWhenBegun = _service.GetMatchRules();
    }
    void OnSkillzWillExit() override { ++exits; }

    std::vector<TournamentMatchInfo> begun;
    bool inProgressWhenBegun = false;
    std::optional<MatchRules> rulesWhenBegun;
    int exits = 0;

private:
    const ITournamentService& _service;
};

// Reads the result log back, one JSON object per line. A missing file gives an empty list, and a
// line that is not valid JSON throws and fails the test.
std::vector<nlohmann::json> ResultLines() {
    std::vector<nlohmann::json> lines;
    std::istringstream in(platform::Files::ReadAll(TournamentResultLog::Path()).value_or(""));
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Every test starts with no results and no stored volumes, even when the tests
// share one process and so one data folder.
class LocalTournamentMatch : public testing::Test {
protected:
    void SetUp() override {
        // remove_all copes with a file, a folder or nothing at the path; one test below puts a
        // folder there.
        std::filesystem::remove_all(TournamentResultLog::Path());
        platform::PlayerPrefs::DeleteAll();
        // Saves the emptied preferences as well, so that a later Reload cannot bring old volumes
        // back.
        platform::PlayerPrefs::Save();
    }

    // Built before SetUp clears the preferences. The volume tests still see the cleared state,
    // since the volumes are looked up when asked for.
    LocalTournamentService service{1};
};

}  // namespace

TEST_F(LocalTournamentMatch, StartServesTheTournamentAsTheMatch) {
    EXPECT_FALSE(service.IsMatchInProgress());
    EXPECT_FALSE(service.GetMatchRules());
    EXPECT_FALSE(service.GetMatchInfo());

    ASSERT_TRUE(service.StartMatch(kCashDuel, 77));
    EXPECT_TRUE(service.IsMatchInProgress());
    EXPECT_EQ(service.GetMatchRules(), kCashDuel.parameters);
    EXPECT_EQ(service.GetMatchSeed(), 77u);
    const std::optional<TournamentMatchInfo> info = service.GetMatchInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->name, "Cash Duel");
    EXPECT_EQ(info->matchType, "cash");
    EXPECT_TRUE(info->isCash);
    // The id has to be a well-formed GUID and not the all-zero one.
    const std::optional<platform::Guid> id = platform::Guid::Parse(info->id);
    ASSERT_TRUE(id) << info->id;
    EXPECT_FALSE(id->IsZero());
}

TEST_F(LocalTournamentMatch, EachMatchGetsItsOwnId) {
    service.StartMatch(kShortDeck, 1);
    const std::string first = service.GetMatchInfo()->id;
    // The first match must end here, or the second start would be refused and the id would stay
    // the same. Tournament and seed are equal both times, so the id cannot be derived from them
    // alone.
    service.ReportFinalScore(0);
    service.StartMatch(kShortDeck, 1);
    EXPECT_NE(service.GetMatchInfo()->id, first);
}

TEST_F(LocalTournamentMatch, DelegateHearsTheMatchOnceTheServiceAnswersForIt) {
    RecordingDelegate delegate(service);
    service.StartMatch(kShortDeck, 5);
    // Ends the match so that the start after LaunchLobby is accepted.
    service.AbortMatch();
    EXPECT_TRUE(delegate.begun.empty()) << "told before the lobby was launched";

    service.LaunchLobby(&delegate);
    service.StartMatch(kShortDeck, 5);
    ASSERT_EQ(delegate.begun.size(), 1u);
    EXPECT_EQ(delegate.begun[0].id, service.GetMatchInfo()->id);
    // The delegate was told only after the match was in place: within the callback the service
    // already reported it and its rules.
    EXPECT_TRUE(delegate.inProgressWhenBegun);
    EXPECT_EQ(delegate.rulesWhenBegun, kShortDeck.parameters);
    EXPECT_EQ(delegate.exits, 0);

    service.LeaveLobby();
    EXPECT_EQ(delegate.exits, 1);
}

TEST_F(LocalTournamentMatch, SameSeedGivesTheSameDrawsWhateverCameBefore) {
    // Moves the generator on first, to show that StartMatch reseeds it instead of continuing the
    // sequence.
    for (int i = 0; i < 5; ++i)
        service.RandomValue();
    service.StartMatch(kShortDeck, 2024);
    LocalTournamentService fresh(2024);
    std::vector<int> started, expected;
    for (int i = 0; i < 100; ++i) {
        started.push_back(service.RandomRange(0, 52));
        expected.push_back(fresh.RandomRange(0, 52));
    }
    EXPECT_EQ(started, expected);
}

TEST_F(LocalTournamentMatch, StartWithoutASeedDrawsOneAndKeepsItForReplay) {
    ASSERT_TRUE(service.StartMatch(kShortDeck));
    // Without a seed argument the service picks one and must report it, since only the seed makes
    // the match repeatable.
    const std::optional<std::uint32_t> seed = service.GetMatchSeed();
    ASSERT_TRUE(seed);
    // A new service with the reported seed gives the same draws, so the seed was applied before
    // the first draw.
    LocalTournamentService replay(*seed);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(service.RandomValue(), replay.RandomValue());
    service.ReportFinalScore(1);
    // The result line holds the seed too, so a match can be replayed from the log alone.
    EXPECT_EQ(ResultLines().at(0)["seed"], *seed);
}

TEST_F(LocalTournamentMatch, StartWhileAMatchRunsIsRefusedAndKeepsTheMatch) {
    service.StartMatch(kShortDeck, 3);
    // Remembered because the warning has to name the running match and not the refused one.
    const std::string id = service.GetMatchInfo()->id;
    platform::LogCapture capture;
    EXPECT_FALSE(service.StartMatch(kCashDuel, 4));
    EXPECT_EQ(capture.Texts(platform::LogLevel::Warning),
              std::vector<std::string>{"LocalTournamentService: cannot start \"Cash Duel\" while "
                                       "match " +
                                       id + " is in progress; report its score or abort it first"});
    EXPECT_EQ(service.GetMatchInfo()->id, id);
    // The refused start brought seed 4; seeing 3 shows that it changed nothing.
    EXPECT_EQ(service.GetMatchSeed(), 3u);
}

TEST_F(LocalTournamentMatch, EndingAMatchClearsItAndRecordsOneLine) {
    struct Case {
        const char* name;
        bool abort;
        nlohmann::json expectedScore;
    };
    // An abort has no score, which is written as JSON null and not as zero.
    const Case cases[] = {{"score report", false, 4321}, {"abort", true, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the line of the previous case, so that each case can expect exactly one.
        std::filesystem::remove(TournamentResultLog::Path());
        service.StartMatch(kShortDeck, 99);
        const std::string id = service.GetMatchInfo()->id;
        if (c.abort)
            service.AbortMatch();
        else
            service.ReportFinalScore(4321);

        EXPECT_FALSE(service.IsMatchInProgress());
        EXPECT_FALSE(service.GetMatchRules());
        EXPECT_FALSE(service.GetMatchInfo());
        EXPECT_FALSE(service.GetMatchSeed());
        const std::vector<nlohmann::json> lines = ResultLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]["match_id"], id);
        EXPECT_EQ(lines[0]["tournament"], "Short Deck");
        EXPECT_EQ(lines[0]["seed"], 99);
        EXPECT_EQ(lines[0]["score"], c.expectedScore);
        EXPECT_EQ(lines[0]["aborted"], c.abort);
        // regex_match must cover the whole text, so the time has whole seconds and ends in Z, as
        // in 2024-01-31T08:05:09Z.
        EXPECT_TRUE(std::regex_match(lines[0]["timestamp"].get<std::string>(),
                                     std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)")))
            << lines[0]["timestamp"];
    }
}

TEST_F(LocalTournamentMatch, ResultsOfEarlierMatchesAreKept) {
    // Three matches append three lines in the order they were played; a log rewritten for each
    // match would hold only the last.
    for (int score : {10, 20, 30}) {
        service.StartMatch(kShortDeck, 1);
        service.ReportFinalScore(score);
    }
    const std::vector<nlohmann::json> lines = ResultLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["score"], 10);
    EXPECT_EQ(lines[2]["score"], 30);
}

TEST_F(LocalTournamentMatch, EndingWithNoMatchWarnsAndRecordsNothing) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*end)(LocalTournamentService&);
        const char* expectedWarning;
    };
    const Case cases[] = {
        {"score report", [](LocalTournamentService& s) { s.ReportFinalScore(5); },
         "LocalTournamentService: ReportFinalScore with no match in progress; ignored"},
        {"abort", [](LocalTournamentService& s) { s.AbortMatch(); },
         "LocalTournamentService: AbortMatch with no match in progress; ignored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::LogCapture capture;
        c.end(service);
        EXPECT_EQ(capture.Texts(platform::LogLevel::Warning),
                  std::vector<std::string>{c.expectedWarning});
        // The file is not even created, which an empty list from ResultLines could not tell apart
        // from an empty file.
        EXPECT_FALSE(std::filesystem::exists(TournamentResultLog::Path()));
    }
}

TEST_F(LocalTournamentMatch, TheAttachedReportGoesIntoTheMatchsResultLine) {
    service.StartMatch(kShortDeck, 12);
    const std::string id = service.GetMatchInfo()->id;
    platform::LogCapture capture;
    // Of three reports the second is refused, being neither JSON nor on one line; a line break
    // would split the match's line in the log. The third replaces the first, so the line ends up
    // with score 300. The fourth comes after the match has ended and is only warned about.
    service.AttachMatchReport(R"({"seed":12,"score":1})");
    service.AttachMatchReport("two\nlines");
    service.AttachMatchReport(R"({"seed":12,"score":300})");
    service.ReportFinalScore(300);
    service.AttachMatchReport(R"({"seed":12,"score":400})");
    EXPECT_EQ(capture.Texts(platform::LogLevel::Warning),
              (std::vector<std::string>{
                  "LocalTournamentService: the report attached to match " + id +
                      " is not a JSON object on one line; ignored",
                  "LocalTournamentService: AttachMatchReport with no match in progress; "
                  "ignored"}));

    // A second match with no report of its own shows that the first one's report is not carried
    // over.
    service.StartMatch(kShortDeck, 13);
    service.AbortMatch();
    const std::vector<nlohmann::json> lines = ResultLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["report"], (nlohmann::json{{"seed", 12}, {"score", 300}}));
    EXPECT_FALSE(lines[1].contains("report")) << "a report is the match's own";
}

// The service's lobby takes over whenever a match ends, as long as the player is in it.
TEST_F(LocalTournamentMatch, TheLobbyScreenOpensOnLaunchAndAfterEachMatchUntilLeft) {
    int opened = 0;
    // Setting the screen does not open it. The count goes to 1 on launch, 2 after the reported
    // match and 3 after the aborted one, and stays there once the lobby has been left.
    service.SetLobbyScreen([&opened] { ++opened; });
    RecordingDelegate delegate(service);
    service.StartMatch(kShortDeck, 1);
    service.ReportFinalScore(10);
    EXPECT_EQ(opened, 0) << "a match started before the lobby was launched";

    service.LaunchLobby(&delegate);
    EXPECT_EQ(opened, 1);
    service.StartMatch(kShortDeck, 2);
    // Starting a match does not open the lobby; only its end does.
    EXPECT_EQ(opened, 1);
    service.ReportFinalScore(20);
    EXPECT_EQ(opened, 2);
    service.StartMatch(kShortDeck, 3);
    service.AbortMatch();
    EXPECT_EQ(opened, 3);

    service.LeaveLobby();
    service.StartMatch(kShortDeck, 4);
    service.ReportFinalScore(40);
    EXPECT_EQ(opened, 3);
}

TEST_F(LocalTournamentMatch, UnwritableResultsStillEndTheMatchWithAnError) {
    // A folder where the file should be: the append cannot open it.
    std::filesystem::create_directories(TournamentResultLog::Path());
    service.StartMatch(kShortDeck, 1);
    const std::string id = service.GetMatchInfo()->id;
    platform::LogCapture capture;
    service.ReportFinalScore(100);
    // The match ends even though its result is lost, so the player is not stuck in it and a new
    // one can start.
    EXPECT_FALSE(service.IsMatchInProgress());
    // The reason is built from the error code instead of being spelled out, because its wording
    // depends on the platform.
    EXPECT_EQ(capture.Texts(platform::LogLevel::Error),
              std::vector<std::string>{"TournamentResultLog: cannot append to " +
                                       TournamentResultLog::Path().string() + " (" +
                                       std::make_error_code(std::errc::is_a_directory).message() +
                                       "); the result of match " + id + " is not recorded"});
}

TEST_F(LocalTournamentMatch, VolumesPersistForTheNextRun) {
    EXPECT_EQ(service.GetMusicVolume(), ITournamentService::kDefaultVolume);
    EXPECT_EQ(service.GetSfxVolume(), ITournamentService::kDefaultVolume);
    service.SetMusicVolume(0.25f);
    service.SetSfxVolume(0.75f);

    // Reload drops unsaved values, so the volumes survive only if the setters have saved them. The
    // second service stands for the next start of the game.
    platform::PlayerPrefs::Reload();
    LocalTournamentService nextRun(2);
    EXPECT_EQ(nextRun.GetMusicVolume(), 0.25f);
    EXPECT_EQ(nextRun.GetSfxVolume(), 0.75f);
}

TEST_F(LocalTournamentMatch, VolumesStayInsideTheOpenRange) {
    struct Case {
        const char* name;
        float set;
        float expected;
    };
    // The ends 0 and 1 and anything beyond them, infinity included, land on kMinVolume or
    // kMaxVolume; 0.4 comes back unchanged.
    const Case cases[] = {
        {"zero", 0.0f, LocalTournamentService::kMinVolume},
        {"one", 1.0f, LocalTournamentService::kMaxVolume},
        {"negative", -3.0f, LocalTournamentService::kMinVolume},
        {"infinite", std::numeric_limits<float>::infinity(), LocalTournamentService::kMaxVolume},
        {"inside", 0.4f, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.SetMusicVolume(c.set);
        service.SetSfxVolume(c.set);
        EXPECT_EQ(service.GetMusicVolume(), c.expected);
        EXPECT_EQ(service.GetSfxVolume(), c.expected);
    }
}

TEST_F(LocalTournamentMatch, VolumeThatIsNotANumberIsIgnored) {
    service.SetMusicVolume(0.3f);
    platform::LogCapture capture;
    // NaN compares false with both limits, so clamping could not place it. The setter keeps the
    // earlier 0.3 and warns instead.
    service.SetMusicVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(service.GetMusicVolume(), 0.3f);
    EXPECT_EQ(capture.Texts(platform::LogLevel::Warning),
              std::vector<std::string>{"LocalTournamentService: ignored a volume that is not a "
                                       "number for tournament_music_volume"});
}

TEST_F(LocalTournamentMatch, StoredVolumeOutsideTheRangeIsClampedOnRead) {
    // Written straight to the preferences, past the setter's clamping, as a damaged or edited
    // store might hold it.
    platform::PlayerPrefs::SetFloat(LocalTournamentService::kSfxVolumeKey, 5.0f);
    EXPECT_EQ(service.GetSfxVolume(), LocalTournamentService::kMaxVolume);
}

TEST(LocalTournamentService, CurrentPlayerIsTheSameForEveryServiceOfThisInstall) {
    // The two services have different seeds, so an id drawn from the match generator would differ
    // between them.
    const std::optional<std::uint64_t> id = LocalTournamentService(1).GetCurrentPlayerId();
    ASSERT_TRUE(id);
    EXPECT_EQ(LocalTournamentService(2).GetCurrentPlayerId(), id);
}
