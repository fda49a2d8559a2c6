/*
 * Walks the bot's discard pile, stopping at the queen of spades and otherwise counting hearts
 * against a limit. The attributes are read once, while the pile is examined on each check.
 */
#include "ai/conditions/IReceivedCard.h"

#include "ai/HeartsAIValues.h"
#include "cards/Card.h"

namespace {

constexpr char kReceivedQueenOfSpadesAttribute[] = "ReceivedQueenOfSpades";
constexpr char kMinHeartCountAttribute[] = "MinHeartCount";

}  // namespace

IReceivedCard::IReceivedCard(const platform::bt::Parameters& parameters)
    : _receivedQueenOfSpades(parameters.Bool(kReceivedQueenOfSpadesAttribute)),
      _minHeartCount(parameters.Int(kMinHeartCountAttribute)) {}

std::vector<platform::bt::Parameter> IReceivedCard::DeclaredParameters() {
    return {platform::bt::Parameter::Bool(kReceivedQueenOfSpadesAttribute),
            platform::bt::Parameter::Int(kMinHeartCountAttribute)};
}

std::string IReceivedCard::Description() const {
    std::string text = "I received";
    if (_receivedQueenOfSpades)
        text += " Queen of Spades";
    text += " ";
    if (_receivedQueenOfSpades && _minHeartCount > 0)
        text += "and";
    text += " ";
    if (_minHeartCount > 0)
        text += std::to_string(_minHeartCount) + " Hearts";
    return text;
}

bool IReceivedCard::Check() {
    if (!_receivedQueenOfSpades)
        return false;
    int hearts = 0;
    // The queen ends the walk at once, whatever the heart count so far.
    for (const Card* card : Values().GetMyDiscardPile()) {
        if (card->IsQueenOfSpades())
            return false;
        if (card->suit == Suit::Hearts)
            ++hearts;
    }
    // With MinHeartCount 3, two hearts give true and a third gives false. An empty pile counts
    // zero, so it passes for any positive minimum.
    return hearts < _minHeartCount;
}
