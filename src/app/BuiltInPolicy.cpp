/*
 * Two small mappings: a command-line word to a SimHuman, and a SimHuman to a factory that builds
 * the policy only when it is given a seat.
 */
#include "app/BuiltInPolicy.h"

#include <utility>

namespace BuiltInPolicy {

std::optional<SimHuman> Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, SimHuman> kNames[] = {
        {"bot", SimHuman::Bot},
        {"random", SimHuman::Random},
        {"first", SimHuman::First},
    };
    for (const auto& [name, human] : kNames) {
        if (text == name)
            return human;
    }
    return std::nullopt;
}

HumanPolicyFactory Factory(SimHuman human) {
    switch (human) {
        case SimHuman::Random:
            return [](const HumanSeat& seat) { return MakeRandomPolicy(seat.matchSeed); };
        case SimHuman::First:
            return [](const HumanSeat&) { return MakeFirstCardPolicy(); };
        // Listed instead of a default label, so a compiler's switch warning can point out a new
        // enumerator that is not handled here.
        case SimHuman::Bot:
        case SimHuman::Replay:
        case SimHuman::Agent:
            break;
    }
    return [](const HumanSeat& seat) { return MakeBotPolicy(seat.brain); };
}

}  // namespace BuiltInPolicy
