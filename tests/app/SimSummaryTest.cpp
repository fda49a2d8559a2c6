/*
 * Builds match records by hand, adds them to a SimSummary and compares its whole JSON line. Wall
 * time is passed in, which keeps the output repeatable.
 */
#include "app/SimSummary.h"

#include <gtest/gtest.h>

namespace {

MatchRecord::Hand Hand(std::vector<int> penalty, std::optional<int> moon = std::nullopt) {
    MatchRecord::Hand hand;
    hand.penalty = std::move(penalty);
    hand.moon = moon;
    return hand;
}

MatchRecord Match(int score, std::vector<MatchRecord::Hand> hands) {
    MatchRecord record;
    record.players = {"Human Player", "Bot1", "Bot2"};
    record.score = score;
    record.hands = std::move(hands);
    return record;
}

}  // namespace

TEST(SimSummary, AveragesPenaltyPerHandAndScorePerMatch) {
    SimSummary summary;
    summary.Add(Match(1000, {Hand({26, 0, 0}, 0), Hand({0, 13, 13})}));
    summary.Add(Match(-501, {Hand({1, 12, 13})}));
    // Human Player: (26 + 0 + 1) / 3 hands = 9.0; Bot1: 25 / 3 = 8.3333. Score: (1000 - 501) / 2
    // matches = 249.5. The moon value 0 counts for the first player.
    EXPECT_EQ(summary.JsonLine(2.0),
              R"({"summary":{"matches":2,"hands":3,)"
              R"("averagePenalty":{"Human Player":9.0,"Bot1":8.3333,"Bot2":8.6667},)"
              R"("moonShots":{"Human Player":1,"Bot1":0,"Bot2":0},"averageScore":249.5,)"
              R"("wallSeconds":2.0,"matchesPerSecond":1.0}})");
}

TEST(SimSummary, NoMatchesGiveZeroAverages) {
    // Zero counts must not be divided by, and no player names are known yet.
    EXPECT_EQ(SimSummary().JsonLine(0.0),
              R"({"summary":{"matches":0,"hands":0,"averagePenalty":{},"moonShots":{},)"
              R"("averageScore":0.0,"wallSeconds":0.0,"matchesPerSecond":0.0}})");
}
