#pragma once

#include <cstdint>
#include <string>

#include "cards/CardList.h"
#include "engine/InsertionOrderedMap.h"

class BasePlayer;
class Card;
class HeartsAIValues;
class RoundDescription;
class TrickInfo;

namespace platform::bt {
class Blackboard;
}

// The view a tree task builds of its bot's decision state each time it runs; it holds
// no state of its own. Every bot's tree must have its brain's values bound as "Values".
class HeartsAIBlackBoard {
public:
    struct Constants {
        static constexpr char Values[] = "Values";
    };

    // Binds `values` (which must outlive the variable) as the blackboard's "Values".
    static void BindValues(platform::bt::Blackboard& blackboard, HeartsAIValues& values);

    explicit HeartsAIBlackBoard(platform::bt::Blackboard& blackboard);

    // Null when the blackboard has no "Values" holding HeartsAIValues; no task can
    // work then, and the readers below throw std::logic_error.
    HeartsAIValues* Values() const { return _values; }
    platform::bt::Blackboard& Blackboard() const { return *_blackboard; }

    const CardList& AvaliableCards() const;
    const CardList& AvaliableCardsSortedByPenalty() const;
    // The choosable cards as one set of CardBit.
    std::uint64_t AvaliableCardBits() const;
    // The current trick, in playing order. Throws std::logic_error on a passing turn.
    const InsertionOrderedMap<const BasePlayer*, const Card*>& CardsPlayedInTrick() const;
    // Throws std::logic_error on a passing turn.
    const TrickInfo& CurrentTrickInfo() const;
    const std::string& PlayerName() const;

private:
    const HeartsAIValues& RequireValues() const;
    const ::RoundDescription& RequireRoundDescription() const;

    HeartsAIValues* _values;
    platform::bt::Blackboard* _blackboard;
};
