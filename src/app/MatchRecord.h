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
    std::vector<Hand> hands;
};
