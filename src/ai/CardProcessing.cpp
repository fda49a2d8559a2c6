#include "ai/CardProcessing.h"

#include <algorithm>

#include "ai/HeartsAIBlackBoard.h"
#include "cards/Card.h"
#include "cards/CardList.h"
#include "engine/TrickInfo.h"
#include "engine/TrickTurn.h"

const std::vector<Rank>& AIAnalysis::CardProcessing::GetRanksInRange(CardRange range) {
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
    return GetCardFromHandWithRank(variables, suit, std::vector<Rank>{rank});
}

const Card* AIAnalysis::CardProcessing::GetCardFromHandWithRank(const HeartsAIBlackBoard& variables,
                                                                Suit suit, CardRange range) {
    return GetCardFromHandWithRank(variables, suit, GetRanksInRange(range));
}

const Card* AIAnalysis::CardProcessing::GetCardFromHandWithRank(const HeartsAIBlackBoard& variables,
                                                                Suit suit,
                                                                const std::vector<Rank>& ranking) {
    const CardList& cards = variables.AvaliableCards();
    const auto found = std::find_if(cards.begin(), cards.end(), [&](const Card* card) {
        return card->suit == suit &&
               std::find(ranking.begin(), ranking.end(), card->rank) != ranking.end();
    });
    return found == cards.end() ? nullptr : *found;
}

bool AIAnalysis::CardProcessing::WouldCardWin(const Card& card, const Card& leadCard) {
    // The trick's own rule, with the lead card as the trick so far.
    return TrickTurn::TrickWinnerPosition({&leadCard, &card}) == 1;
}

const Card* AIAnalysis::CardProcessing::SearchCardOnHand(const HeartsAIBlackBoard& variables,
                                                         bool thatWinsTrick, bool highestRisk) {
    const Card* leadCard = variables.CurrentTrickInfo().LeadCard;
    if (leadCard == nullptr)
        return nullptr;
    CardList candidates = variables.AvaliableCardsSortedByPenalty();
    if (highestRisk)
        std::reverse(candidates.begin(), candidates.end());
    const auto found = std::find_if(candidates.begin(), candidates.end(), [&](const Card* card) {
        return WouldCardWin(*card, *leadCard) == thatWinsTrick;
    });
    return found == candidates.end() ? nullptr : *found;
}
