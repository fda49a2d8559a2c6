#pragma once

#include <string_view>

// The human's record of one hand, for the round summary.
class RoundTracker {
public:
    static constexpr std::string_view HEART_GIVEN = "heartsGiven";
    static constexpr std::string_view HEART_TAKEN = "heartsTaken";
    static constexpr std::string_view RANK = "rank";

    // Adds `amount` to the named count, or sets the rank to it. Another name is a
    // programming error: a warning, and nothing changes.
    void UpdateRoundTracker(std::string_view fieldName, int amount);

    int heartsGiven = 0;
    // Penalty points taken, the queen counting 13.
    int heartsTaken = 0;
    // The place at the end of the hand, 0 = first; -1 until set.
    int rank = -1;
};
