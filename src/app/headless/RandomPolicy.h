#pragma once

#include <cstdint>
#include <random>

#include "app/headless/HumanPolicy.h"

// Uniform choices among the legal ones: three distinct cards of the hand to pass, one
// playable card to play. Its generator is its own, seeded from the match seed and a
// constant of its own, so it never repeats the tournament generator's sequence of the
// same seed; choices are the same on every machine.
class RandomPolicy : public HumanPolicy {
public:
    explicit RandomPolicy(std::uint32_t matchSeed);

    void ChoosePass(const BasePlayer& human, const CardList& hand, Answer answer) override;
    void ChoosePlay(const BasePlayer& human, const CardList& playable,
                    const RoundDescription& round, Answer answer) override;

private:
    // Uniform in [0, count), without the library's distributions, whose results
    // differ between standard libraries.
    std::size_t Below(std::size_t count);

    std::mt19937 _generator;
};
