#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "ai/AIAnalysis.h"
#include "cards/Rank.h"
#include "cards/Suit.h"
#include "services/UtilityEnum.h"

class Card;
class HeartsAIBlackBoard;
class RoundDescription;

// Named rank ranges, finding a card among the bot's choosable cards, and searching
// them for one that wins or loses the trick in play. "None" is a null card.
class AIAnalysis::CardProcessing {
public:
    CardProcessing() = delete;

    // The ranges overlap; Seven, Eight and Nine belong to none.
    enum class CardRange : int {
        SuperLow = 0,
        Low = 1,
        High = 2,
        SuperHigh = 3,
    };

    enum class CardRangeType : int {
        Lowest = 0,
        Highest = 1,
    };

    static inline const std::vector<Rank> SuperLowRanks{Rank::Two, Rank::Three, Rank::Four};
    static inline const std::vector<Rank> LowRanks{Rank::Two, Rank::Three, Rank::Four, Rank::Five,
                                                   Rank::Six};
    static inline const std::vector<Rank> HighRanks{Rank::Ten, Rank::Jack, Rank::Queen, Rank::King,
                                                    Rank::Ace};
    static inline const std::vector<Rank> SuperHighRanks{Rank::Queen, Rank::King, Rank::Ace};

    // The range's ranks; an empty list for a value outside the enumeration.
    static const std::vector<Rank>& GetRanksInRange(CardRange range);

    // The first choosable card (in the choosable list's order) of that suit and rank.
    static const Card* GetCardFromHand(const HeartsAIBlackBoard& variables, Suit suit, Rank rank);
    // The first choosable card of that suit whose rank is in the range.
    static const Card* GetCardFromHandWithRank(const HeartsAIBlackBoard& variables, Suit suit,
                                               CardRange range);
    // The first choosable card of that suit whose rank is in `ranking`.
    static const Card* GetCardFromHandWithRank(const HeartsAIBlackBoard& variables, Suit suit,
                                               std::span<const Rank> ranking);

    // Whether GetCardFromHandWithRank would find a card, answered from the choosable
    // cards' set without a search: the bots ask it many times a decision.
    static bool HoldsCardWithRank(const HeartsAIBlackBoard& variables, Suit suit,
                                  std::span<const Rank> ranking);

    // Whether `card` would take the lead from `leadCard`: same suit, higher rank. A card
    // of another suit never wins.
    static bool WouldCardWin(const Card& card, const Card& leadCard);

    // Walks the choosable cards in penalty order (from the most dangerous one when
    // `highestRisk`, else from the safest) and returns the first whose WouldCardWin
    // against the trick's lead card equals `thatWinsTrick`. So (false, true) is the most
    // dangerous card that still ducks and (true, false) the safest card that takes the
    // trick. Null on an empty trick: with no lead card there is nothing to beat.
    static const Card* SearchCardOnHand(const HeartsAIBlackBoard& variables, bool thatWinsTrick,
                                        bool highestRisk);

    // The bot's highest choosable card of the suit; null without one.
    static const Card* HighestCardOfSuit(const HeartsAIBlackBoard& variables, Suit suit);
    // Whether every card of `card`'s suit above it has been played this hand, into the
    // discard piles or the trick in play (which the whole table has seen): no card left
    // can beat it.
    static bool IsHighestCardLeft(const RoundDescription& round, const Card& card);
};

template <>
struct EnumNames<AIAnalysis::CardProcessing::CardRange> {
    using CardRange = AIAnalysis::CardProcessing::CardRange;
    static constexpr std::pair<CardRange, std::string_view> entries[] = {
        {CardRange::SuperLow, "SuperLow"},
        {CardRange::Low, "Low"},
        {CardRange::High, "High"},
        {CardRange::SuperHigh, "SuperHigh"},
    };
};

template <>
struct EnumNames<AIAnalysis::CardProcessing::CardRangeType> {
    using CardRangeType = AIAnalysis::CardProcessing::CardRangeType;
    static constexpr std::pair<CardRangeType, std::string_view> entries[] = {
        {CardRangeType::Lowest, "Lowest"},
        {CardRangeType::Highest, "Highest"},
    };
};
