/*
 * Writes the analytics counting calls as short text lines in one list, so a test can check amounts
 * and order together. Give counts carry a suffix for golden opponents; receive counts have no such
 * flag.
 */
#pragma once

#include <string>
#include <vector>

#include "rules/ITrackingVarCounters.h"

// The analytics counts as they are made, registered while alive.
class RecordingTrackingVarCounters : public ITrackingVarCounters {
public:
    RecordingTrackingVarCounters() { SetCurrent(this); }
    ~RecordingTrackingVarCounters() override { SetCurrent(nullptr); }
    // A copy's destructor would clear the current counters while the original still lived.
    RecordingTrackingVarCounters(const RecordingTrackingVarCounters&) = delete;
    RecordingTrackingVarCounters& operator=(const RecordingTrackingVarCounters&) = delete;

    void IncrementHeartReceiveCount(int amount) override {
        counts.push_back("heart receive " + std::to_string(amount));
    }
    void IncrementHeartGiveCount(int amount, bool isGoldenOpponent) override {
        counts.push_back("heart give " + std::to_string(amount) + Golden(isGoldenOpponent));
    }
    void IncrementQueenOfSpadesReceiveCount() override { counts.push_back("queen receive"); }
    void IncrementQueenOfSpadesGiveCount(bool isGoldenOpponent) override {
        counts.push_back("queen give" + Golden(isGoldenOpponent));
    }
    void IncrementShootTheMoonCount() override { counts.push_back("shoot the moon"); }

    std::vector<std::string> counts;

private:
    // The leading space is part of the suffix: an amount of 3 reads "heart give 3 golden" or just
    // "heart give 3".
    static std::string Golden(bool isGolden) { return isGolden ? " golden" : ""; }
};
