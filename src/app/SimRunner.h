#pragma once

#include <cstdint>
#include <ostream>

// What hearts-sim does with its arguments.
class SimRunner {
public:
    static constexpr int PlayerCount = 4;

    // Shuffles a full deck through the local tournament service seeded with seed,
    // deals it and prints one line per seat ("You: ...", "Bot1: ..."), each hand
    // sorted as the table shows it.
    static void PrintDeal(std::uint32_t seed, std::ostream& out);
};
