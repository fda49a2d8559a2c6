#include "sdk/TournamentResultLog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Files.h"

namespace {

using namespace std::chrono;

// 2026-05-01 12:34:56.789 UTC.
const system_clock::time_point kFinishedAt =
    sys_days{year{2026} / May / 1} + hours{12} + minutes{34} + seconds{56} + milliseconds{789};

std::vector<std::string> FileLines() {
    std::vector<std::string> lines;
    std::istringstream in(platform::Files::ReadAll(TournamentResultLog::Path()).value_or(""));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class TournamentResultLogFile : public testing::Test {
protected:
    void SetUp() override { std::filesystem::remove(TournamentResultLog::Path()); }
};

}  // namespace

TEST(TournamentResultLog, LineHoldsEveryFieldWithAUtcTimestampToTheSecond) {
    const TournamentResult scored{"id-1", "Short Deck", 4000000000u, 12345, kFinishedAt};
    EXPECT_EQ(TournamentResultLog::ToJsonLine(scored),
              R"({"match_id":"id-1","tournament":"Short Deck","seed":4000000000,"score":12345,)"
              R"("aborted":false,"timestamp":"2026-05-01T12:34:56Z"})");

    const TournamentResult aborted{"id-2", "Practice", 7, std::nullopt, system_clock::time_point{}};
    EXPECT_EQ(TournamentResultLog::ToJsonLine(aborted),
              R"({"match_id":"id-2","tournament":"Practice","seed":7,"score":null,)"
              R"("aborted":true,"timestamp":"1970-01-01T00:00:00Z"})");
}

TEST(TournamentResultLog, NameThatIsNotUtf8IsReplacedRatherThanLosingTheResult) {
    const TournamentResult result{"id", "Bad \xff name", 1, 0, kFinishedAt};
    const auto parsed = nlohmann::json::parse(TournamentResultLog::ToJsonLine(result));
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
        std::ofstream out(TournamentResultLog::Path(), std::ios::binary);
        out << R"({"match_id":"old","tournament":"Practice","seed":1,"score":5,"aborted":false})"
               "\n"
            << R"({"match_id":"torn","tourn)";
    }
    ASSERT_TRUE(TournamentResultLog::Append({"new", "Practice", 3, 30, kFinishedAt}));
    const std::vector<std::string> lines = FileLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], R"({"match_id":"torn","tourn)");
    EXPECT_EQ(nlohmann::json::parse(lines[2])["match_id"], "new");
}
