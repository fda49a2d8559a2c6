/*
 * Records the trick card by card and updates the led suit, the leading card and the two penalty
 * flags as each arrives, so readers need not walk the list again.
 */
#include "engine/TrickInfo.h"

#include "cards/Card.h"

TrickState TrickInfo::GetTrickState() const {
    if (CardsPlayedInTrick.empty())
        return TrickState::Opening;
    if (CardsPlayedInTrick.size() == 3)
        return TrickState::Closing;
    return TrickState::InTheMiddleOf;
}

void TrickInfo::AddPlayedCard(const BasePlayer* player, const Card* card) {
    // Tested before the push below, since afterwards the list is no longer empty.
    if (CardsPlayedInTrick.empty())
        CurrentSuit = card->suit;
    CardsPlayedInTrick.push_back({player, card});

    // If clubs lead, a heart fails the suit test whatever its rank; an equal rank does not take
    // over either.
    const bool takesTheLead =
        LeadCard == nullptr || (card->suit == LeadCard->suit &&
                                static_cast<int>(card->rank) > static_cast<int>(LeadCard->rank));
    if (takesTheLead) {
        LeadPlayer = player;
        LeadCard = card;
    }
    if (card->suit == Suit::Hearts)
        HaveHeartsBeenPlayed = true;
    if (card->IsQueenOfSpades())
        HasQueenOfSpadesBeenPlayed = true;
}

void TrickInfo::Clear() {
    CurrentSuit.reset();
    HaveHeartsBeenPlayed = false;
    HasQueenOfSpadesBeenPlayed = false;
    LeadPlayer = nullptr;
    LeadCard = nullptr;
    CardsPlayedInTrick = {};
}
