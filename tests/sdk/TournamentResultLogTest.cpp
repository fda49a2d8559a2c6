/*
 * Checks the results log, which holds one JSON object per line. ToJsonLine is tested alone on
 * fixed results, so that whole lines can be compared. Append is tested on the real file at Path(),
 * which the fixture removes before each of its tests. File hooks make single steps of a write
 * fail, or count them, to show when Append answers false and what it flushes.
 */
#include "sdk/TournamentResultLog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/FileHook.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace {

using namespace std::chrono;
using platform::FileStep;

// 2026-05-01 12:34:56.789 UTC.
const system_clock::time_point kFinishedAt =
    sys_days{year{2026} / May / 1} + hours{12} + minutes{34} + seconds{56} + milliseconds{789};

// A file that cannot be read gives no lines. A last line without its break still counts as one, so
// a torn line is seen too.
std::vector<std::string> FileLines() {
    std::vector<std::string> lines;
    std::istringstream in(platform::Files::ReadAll(TournamentResultLog::Path()).value_or(""));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class TournamentResultLogFile : public testing::Test {
protected:
    // Append adds to whatever is there, so a file left over from another test would bring extra
    // lines. Removing a file that does not exist is no error, and a symbolic link is removed
    // itself, not its target.
    void SetUp() override { std::filesystem::remove(TournamentResultLog::Path()); }
};

}  // namespace

TEST(TournamentResultLog, LineHoldsEveryFieldWithAUtcTimestampToTheSecond) {
    // The seed is above 2147483647, so it would come out negative if it passed through a signed
    // 32-bit int. The 789 milliseconds of the finish time are cut off, not rounded: the line says
    // 56, not 57.
    const TournamentResult scored{"id-1", "Short Deck", 4000000000u, 12345, kFinishedAt};
    EXPECT_EQ(TournamentResultLog::ToJsonLine(scored),
              R"({"match_id":"id-1","tournament":"Short Deck","seed":4000000000,"score":12345,)"
              R"("aborted":false,"timestamp":"2026-05-01T12:34:56Z"})");

    // The missing score alone gives both the null and the true of "aborted".
    const TournamentResult aborted{"id-2", "Practice", 7, std::nullopt, system_clock::time_point{}};
    EXPECT_EQ(TournamentResultLog::ToJsonLine(aborted),
              R"({"match_id":"id-2","tournament":"Practice","seed":7,"score":null,)"
              R"("aborted":true,"timestamp":"1970-01-01T00:00:00Z"})");
}

// The report is the simulator's own line, byte for byte, so that replaying the match
// can compare the two; anything that is no one-line object would break the log's lines.
TEST(TournamentResultLog, ReportIsSplicedInAsWrittenOrLeftOut) {
    // Ends before the closing brace, which each case supplies: "}" alone when the report is
    // dropped, or the report followed by it.
    const std::string withoutReport =
        R"({"match_id":"id-3","tournament":"Practice","seed":7,"score":5,"aborted":false,)"
        R"("timestamp":"2026-05-01T12:34:56Z")";
    struct Case {
        const char* name;
        std::string report;
        std::string expectedEnd;
    };
    const Case cases[] = {
        {"a report line", R"({"seed":7,"elapsed":61.25,"hands":[]})",
         R"(,"report":{"seed":7,"elapsed":61.25,"hands":[]}})"},
        {"none", "", "}"},
        {"not JSON", "{\"seed\":", "}"},
        {"not an object", "[1,2]", "}"},
        {"over two lines", "{\"seed\":7,\n\"hands\":[]}", "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TournamentResult result{"id-3", "Practice", 7, 5, kFinishedAt, c.report};
        EXPECT_EQ(TournamentResultLog::ToJsonLine(result), withoutReport + c.expectedEnd);
    }
}

TEST(TournamentResultLog, NameThatIsNotUtf8IsReplacedRatherThanLosingTheResult) {
    const TournamentResult result{"id", "Bad \xff name", 1, 0, kFinishedAt};
    const auto parsed = nlohmann::json::parse(TournamentResultLog::ToJsonLine(result));
    // The byte FF cannot occur in UTF-8; EF BF BD is the encoding of U+FFFD, the replacement
    // character.
    EXPECT_EQ(parsed["tournament"], "Bad \xEF\xBF\xBD name");
}

TEST_F(TournamentResultLogFile, AppendKeepsEarlierLinesInOrder) {
    ASSERT_TRUE(TournamentResultLog::Append({"first", "Practice", 1, 10, kFinishedAt}));
    ASSERT_TRUE(TournamentResultLog::Append({"second", "Practice", 2, std::nullopt, kFinishedAt}));
    const std::vector<std::string> lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["match_id"], "first");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["match_id"], "second");
}

// A crash in the middle of a write leaves a line without its break; the next
// result must not be glued onto it.
TEST_F(TournamentResultLogFile, AppendAfterATornLineStartsOnANewLine) {
    {
        // The inner block closes the stream, and so puts the text in the file, before Append opens
        // it.
        std::ofstream out(TournamentResultLog::Path(), std::ios::binary);
        out << R"({"match_id":"old","tournament":"Practice","seed":1,"score":5,"aborted":false})"
               "\n"
            << R"({"match_id":"torn","tourn)";
    }
    ASSERT_TRUE(TournamentResultLog::Append({"new", "Practice", 3, 30, kFinishedAt}));
    const std::vector<std::string> lines = FileLines();
    // Three lines mean that the missing break was added first. Without it the torn text and the
    // new result would share the second line, and neither could be parsed.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], R"({"match_id":"torn","tourn)");
    EXPECT_EQ(nlohmann::json::parse(lines[2])["match_id"], "new");
}

// Each step of the append, the flush to disk and the close included, can lose the line.
TEST_F(TournamentResultLogFile, AResultNotOnDiskIsReportedAsNotRecorded) {
    ASSERT_TRUE(TournamentResultLog::Append({"kept", "Practice", 1, 10, kFinishedAt}));
    const std::error_code ioError = std::make_error_code(std::errc::io_error);
    for (const FileStep failing : {FileStep::Write, FileStep::Sync, FileStep::Close}) {
        SCOPED_TRACE(static_cast<int>(failing));
        platform::LogCapture capture;
        const platform::FileHook hook([&](const std::filesystem::path& file, FileStep step) {
            return file == TournamentResultLog::Path() && step == failing ? ioError
                                                                          : std::error_code();
        });
        EXPECT_FALSE(TournamentResultLog::Append({"lost", "Practice", 2, 20, kFinishedAt}));
        EXPECT_EQ(capture.Texts(platform::LogLevel::Error),
                  std::vector<std::string>{"TournamentResultLog: cannot append to " +
                                           TournamentResultLog::Path().string() + " (" +
                                           ioError.message() +
                                           "); the result of match lost is not recorded"});
    }
}

TEST_F(TournamentResultLogFile, AFullDiskIsReportedAsNotRecorded) {
    // On Linux, writes to /dev/full fail for lack of space, so this reaches a real write error
    // without a hook.
    std::filesystem::create_symlink("/dev/full", TournamentResultLog::Path());
    platform::LogCapture capture;
    EXPECT_FALSE(TournamentResultLog::Append({"lost", "Practice", 2, 20, kFinishedAt}));
    EXPECT_EQ(capture.Texts(platform::LogLevel::Error).size(), 1u);
}

// A new file's name is on disk only once its folder is flushed too.
TEST_F(TournamentResultLogFile, ANewFileIsFlushedWithItsFolderAnOldOneAlone) {
    int syncs = 0;
    const platform::FileHook counting([&](const std::filesystem::path&, FileStep step) {
        // Counts flushes and never fails a step, so both appends run as usual. The total carries
        // on from one to the other: 2 for the new file, then 1 more.
        syncs += step == FileStep::Sync ? 1 : 0;
        return std::error_code();
    });
    ASSERT_TRUE(TournamentResultLog::Append({"first", "Practice", 1, 10, kFinishedAt}));
    EXPECT_EQ(syncs, 2) << "the file and its folder";
    ASSERT_TRUE(TournamentResultLog::Append({"second", "Practice", 2, 20, kFinishedAt}));
    EXPECT_EQ(syncs, 3) << "the file alone";
}
