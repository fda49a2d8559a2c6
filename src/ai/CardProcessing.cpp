/*
 * Answers card questions for the bots' decisions from the choosable cards, the trick in play and
 * the discard piles. The lookups by rank or range all end in one linear search over the choosable
 * cards, while HoldsCardWithRank tests a bit set instead. SearchCardOnHand combines WouldCardWin
 * with the penalty-sorted list. Nothing is stored between calls, and returned cards are pointers
 * taken from the lists that were searched.
 */
#include "ai/CardProcessing.h"

#include <algorithm>
#include <cstdint>

#include "ai/HeartsAIBlackBoard.h"
#include "cards/Card.h"
#include "cards/CardList.h"
#include "cards/CardOrder.h"
#include "engine/BasePlayer.h"
#include "engine/RoundDescription.h"
#include "engine/TrickInfo.h"

const std::vector<Rank>& AIAnalysis::CardProcessing::GetRanksInRange(CardRange range) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::vector<Rank> none;
    switch (range) {
        case CardRange::SuperLow:
            return SuperLowRanks;
        case CardRange::Low:
            return LowRanks;
        case CardRange::High:
            return HighRanks;
        case CardRange::SuperHigh:
            return SuperHighRanks;
    }
    return none;
}

const Card* AIAnalysis::CardProcessing::GetCardFromHand(const HeartsAIBlackBoard& variables,
                                                        Suit suit, Rank rank) {
    // The span views the local parameter as a list of one rank; that is enough, since the search
    // ends before this function returns.
    return GetCardFromHandWithRank(variables, suit, std::span(&rank, 1));
}

const Card* AIAnalysis::CardProcessing::GetCardFromHandWithRank(const HeartsAIBlackBoard& variables,
                                                                Suit suit, CardRange range) {
    return GetCardFromHandWithRank(variables, suit, GetRanksInRange(range));
}

const Card* AIAnalysis::CardProcessing::GetCardFromHandWithRank(const HeartsAIBlackBoard& variables,
                                                                Suit suit,
                                                                std::span<const Rank> ranking) {
    const CardList& cards = variables.AvaliableCards();
    const auto found = std::find_if(cards.begin(), cards.end(), [&](const Card* card) {
        return card->suit == suit &&
               std::find(ranking.begin(), ranking.end(), card->rank) != ranking.end();
    });
    return found == cards.end() ? nullptr : *found;
}

bool AIAnalysis::CardProcessing::HoldsCardWithRank(const HeartsAIBlackBoard& variables,
                                                   Suit suit, std::span<const Rank> ranking) {
    // Builds one bit for each wanted card and intersects it with the choosable set. An empty
    // ranking leaves the mask at zero, so the answer is false.
    std::uint64_t wanted = 0;
    for (const Rank rank : ranking)
        wanted |= CardBit(suit, rank);
    return (variables.AvaliableCardBits() & wanted) != 0;
}

bool AIAnalysis::CardProcessing::WouldCardWin(const Card& card, const Card& leadCard) {
    // The trick's rule for one card against the card winning so far, without building a
    // trick: the searches ask it for every card of a hand at every decision.
    return card.suit == leadCard.suit &&
           static_cast<int>(card.rank) > static_cast<int>(leadCard.rank);
}

const Card* AIAnalysis::CardProcessing::SearchCardOnHand(const HeartsAIBlackBoard& variables,
                                                         bool thatWinsTrick, bool highestRisk) {
    const Card* leadCard = variables.CurrentTrickInfo().LeadCard;
    if (leadCard == nullptr)
        return nullptr;
    // Sorted from safest to most dangerous, so the first match from either end is already the best
    // one and no further comparison is needed.
    const CardList& candidates = variables.AvaliableCardsSortedByPenalty();
    const auto qualifies = [&](const Card* card) {
        // One test serves both searches. Against a lead of Nine, a Ten of the same suit qualifies
        // when a winner is wanted; a Six, or a card of another suit, qualifies when a loser is
        // wanted.
        return WouldCardWin(*card, *leadCard) == thatWinsTrick;
    };
    // Searched in place from the chosen end: a decision copies no list.
    if (highestRisk) {
        const auto found = std::find_if(candidates.rbegin(), candidates.rend(), qualifies);
        return found == candidates.rend() ? nullptr : *found;
    }
    const auto found = std::find_if(candidates.begin(), candidates.end(), qualifies);
    return found == candidates.end() ? nullptr : *found;
}

const Card* AIAnalysis::CardProcessing::HighestCardOfSuit(const HeartsAIBlackBoard& variables,
                                                          Suit suit) {
    // Stays null until a card of the suit turns up, so a hand without the suit returns null.
    const Card* highest = nullptr;
    for (const Card* card : variables.AvaliableCards())
        if (card->suit == suit && (highest == nullptr || card->rank > highest->rank))
            highest = card;
    return highest;
}

// Collects the seen ranks of the suit in a bit mask, then checks each rank above the card. For a
// Queen, both King and Ace must have been seen. Cards still in the bot's own hand do not count as
// seen, so holding the King makes the answer false for the Queen.
bool AIAnalysis::CardProcessing::IsHighestCardLeft(const RoundDescription& round,
                                                   const Card& card) {
    // One bit per rank value of the suit's cards already seen.
    unsigned played = 0;
    const auto see = [&](const Card* seen) {
        if (seen->suit == card.suit)
            played |= 1u << static_cast<int>(seen->rank);
    };
    for (const BasePlayer* player : round.Players())
        for (const Card* taken : player->DiscardPile())
            see(taken);
    for (const auto& [player, inTrick] : round.CardsPlayedInTrick)
        see(inTrick);
    // Starts one above the card, so for an Ace the loop does not run and the answer is true.
    for (int rank = static_cast<int>(card.rank) + 1; rank <= static_cast<int>(Rank::Ace); ++rank)
        if ((played & (1u << rank)) == 0)
            return false;
    return true;
}
