/*
 * Gives the tree's tasks typed access to the bot's state. BindValues publishes the values under a
 * fixed key and the constructor looks them up under the same key, so binding must come first.
 * Every reader goes through RequireValues, and the trick readers also through
 * RequireRoundDescription, so a missing piece throws std::logic_error instead of dereferencing
 * null.
 */
#include "ai/HeartsAIBlackBoard.h"

#include <stdexcept>

#include "ai/HeartsAIValues.h"
#include "engine/RoundDescription.h"
#include "platform/bt/Blackboard.h"

void HeartsAIBlackBoard::BindValues(platform::bt::Blackboard& blackboard, HeartsAIValues& values) {
    blackboard.Bind(Constants::Values, values);
}

// The lookup happens once, here. A failed one does not throw until the first read, and values
// bound later are not picked up by this object.
HeartsAIBlackBoard::HeartsAIBlackBoard(platform::bt::Blackboard& blackboard)
    : _values(blackboard.Find<HeartsAIValues>(Constants::Values)), _blackboard(&blackboard) {}

const CardList& HeartsAIBlackBoard::AvaliableCards() const {
    return RequireValues().AvaliableCards();
}

const CardList& HeartsAIBlackBoard::AvaliableCardsSortedByPenalty() const {
    return RequireValues().AvaliableCardsSortedByPenalty();
}

std::uint64_t HeartsAIBlackBoard::AvaliableCardBits() const {
    return RequireValues().AvaliableCardBits();
}

const InsertionOrderedMap<const BasePlayer*, const Card*>& HeartsAIBlackBoard::CardsPlayedInTrick()
    const {
    return RequireRoundDescription().CardsPlayedInTrick;
}

const TrickInfo& HeartsAIBlackBoard::CurrentTrickInfo() const {
    return RequireRoundDescription().CurrentTrickInfo;
}

const std::string& HeartsAIBlackBoard::PlayerName() const {
    return RequireValues().PlayerName();
}

const HeartsAIValues& HeartsAIBlackBoard::RequireValues() const {
    if (_values == nullptr)
        throw std::logic_error(
            "The tree's blackboard has no \"Values\" holding HeartsAIValues; bind the brain's "
            "values before running the tree");
    return *_values;
}

const ::RoundDescription& HeartsAIBlackBoard::RequireRoundDescription() const {
    // Null while the bot is choosing cards to pass, when there is no trick to describe.
    const ::RoundDescription* round = RequireValues().RoundDescription();
    if (round == nullptr)
        throw std::logic_error(
            "No round description during a passing request; trick readers need a trick turn");
    return *round;
}
