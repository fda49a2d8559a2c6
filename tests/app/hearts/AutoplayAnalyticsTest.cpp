// One autoplayed match of the hearts program leaves its analytics events in the data
// folder's analytics.jsonl: the run's install event, the match's start, the first match's
// how-to-play pages, each hand's summary, the reward screen and the end-of-match report,
// each with its variables in the dashboards' order and the values of one session and one
// match.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../SimProcess.h"
#include "analytics/ExpectedAnalyticsEvents.h"

namespace {

using Json = nlohmann::ordered_json;

TEST(AutoplayAnalytics, OneMatchWritesTheEventsOfTheRunInOrderWithTheirVariables) {
    const std::filesystem::path dataDir =
        std::filesystem::path(std::getenv("HEARTS_DATA_DIR")) / "autoplay-analytics";
    std::filesystem::create_directories(dataDir);
    const std::string errPath = (dataDir / "stderr.txt").string();
    const std::string command =
        "HEARTS_DATA_DIR='" + dataDir.string() + "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
        HEARTS_PATH + "' --headless --frames 20000 --autoplay bot --seed 11 >/dev/null 2>'" +
        errPath + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(errPath);

    std::vector<Json> events;
    for (const std::string& line : Lines(ReadFile((dataDir / "analytics.jsonl").string())))
        events.push_back(Json::parse(line));

    std::vector<std::string> names;
    for (const Json& event : events)
        names.push_back(event["event"]);
    // A first match on the device opens with the four how-to-play pages, which the autoplay
    // reads through.
    std::vector<std::string> expected = {"InstallDAU",       "SkillzMatchStart", "FirstHowTo",
                                         "SecondHowTo",      "ThirdHowTo",       "FourthHowTo",
                                         "HeartsGameStart",  "EvnFirstRoundEnd", "SecondRoundEnd",
                                         "FirstRewardScreen"};
    expected.insert(expected.end(), expected_analytics::kEndGameReport.begin(),
                    expected_analytics::kEndGameReport.end());
    ASSERT_EQ(names, expected);

    const Json& install = events.front()["vars"];
    for (const Json& event : events) {
        SCOPED_TRACE(event.dump());
        std::vector<std::string> ids;
        for (const auto& [id, value] : event["vars"].items())
            ids.push_back(id);
        EXPECT_EQ(ids, expected_analytics::kEvents.at(event["event"]));
        EXPECT_EQ(event["vars"]["session_id"], install["session_id"]);
        if (event["vars"].contains("match_id")) {
            EXPECT_EQ(event["vars"]["match_id"], events[1]["vars"]["match_id"]);
            EXPECT_NE(event["vars"]["match_id"], "Unknown");
        }
    }

    // The report's counts are the match's, the same in every event that carries them.
    // The first event of the end-of-match report.
    const Json& end = events[expected.size() - expected_analytics::kEndGameReport.size()]["vars"];
    const Json& tricks = events.back()["vars"];
    EXPECT_GT(end["elapsed_time_count"].get<int>(), 0);
    for (const char* count : {"heart_receive_count", "heart_give_count",
                              "heart_give_to_golden_opponent_count", "shoot_the_moon_count"})
        EXPECT_EQ(end[count], tricks[count]) << count;
    const int hearts = end["heart_receive_count"].get<int>() + end["heart_give_count"].get<int>() +
                       end["heart_give_to_golden_opponent_count"].get<int>();
    EXPECT_LE(hearts, 3 * 13) << "three hands of at most thirteen hearts";
    EXPECT_EQ(events[1]["vars"]["dynamicdiff"].is_number_integer(), true);
}

}  // namespace
