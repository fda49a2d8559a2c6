#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/CardNotation.h"

// What hearts-sim reports of one match. Players are seat indices (0 = the human)
// into `players`, so recording costs no text.
struct MatchRecord {
    static constexpr std::string_view kEndCompleted = "completed";
    static constexpr std::string_view kEndTime = "time";
    static constexpr std::string_view kEndAbandoned = "abandoned";

    using Cards = std::vector<CardNotation::CardValue>;

    struct Pass {
        int from = 0;
        int to = 0;
        Cards cards;
    };

    struct Trick {
        // Seat and card, in playing order.
        std::vector<std::pair<int, CardNotation::CardValue>> plays;
        int winner = 0;
    };

    struct Hand {
        int index = 0;
        int golden = -1;
        // By seat.
        std::vector<int> penalty;
        std::vector<int> totals;
        std::vector<int> places;
        std::optional<int> moon;
        int scoreAfter = 0;
        // False for the hand in play when the match ended: only its penalty so far (and
        // tricks) are known, so it has no places, moon or score after it.
        bool finished = true;
        // Filled only when tracing: each seat's cards as dealt, in hand order.
        std::vector<Cards> dealt;
        std::vector<Pass> passes;
        std::vector<Trick> tricks;
    };

    // Hands carry their deal, passes and tricks.
    bool traced = false;
    std::uint32_t seed = 0;
    std::vector<std::string> players;
    int score = 0;
    // The score controller's totals and counts, by property name, in report order.
    std::vector<std::pair<std::string_view, int>> breakdown;
    std::size_t draws = 0;
    // How the match ended: "completed", "time" or "abandoned".
    std::string_view end = kEndCompleted;
    // The play time the clock counted, frozen time left out.
    float elapsed = 0.0f;
    std::vector<Hand> hands;
};
