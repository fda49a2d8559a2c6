#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cards/CardList.h"
#include "cards/Rank.h"
#include "cards/Suit.h"

// The scratch pad on which a bot's tree builds one answer. Actions mark the
// choosable cards to pass (give away, or play) or to save (keep), in priority
// order; Process turns the marks into the answer, so one always exists even when
// the tree marked too few cards:
// - pass marks first, in marking order;
// - then the unmarked cards, lowest club first;
// - save marks last, in marking order.
// A card is marked at most once: the first mark is final.
class TurnDecisionController {
public:
    // Marks made while a group is open stay in the group until it is closed, and
    // then follow every mark made before the group was opened.
    struct CardShuffler {
        CardList CardsToSave;
        CardList CardsToPass;
    };

    TurnDecisionController(const CardList& AllCards, bool isPassTurn);

    // As a new controller for `AllCards`, reusing this one's lists.
    void Reset(const CardList& AllCards, bool isPassTurn);

    bool IsPassingTurn() const { return _isPassTurn; }

    // Closes any open group first.
    void OpenShuffle();
    void CloseShuffle();

    // Whether the closed pass marks still fall short of the answer (3 on a
    // passing turn, 1 on a trick turn).
    bool NeedMoreCards() const;

    // False, changing nothing, for a null, absent or already marked card.
    bool PassCard(const Card* card);
    bool SaveCard(const Card* card);
    // The unmarked card equal in value.
    bool PassCard(Rank rank, Suit suit);
    bool SaveCard(Rank rank, Suit suit);

    // The card marked, or null when the suit has no unmarked card.
    const Card* PassHighestOfSuit(Suit suit);
    const Card* PassLowestOfSuit(Suit suit);
    void SaveHighestOfSuit(Suit suit);
    void SaveLowestOfSuit(Suit suit);

    // Every unmarked card of the suit, highest first when the flag is set, so that
    // the highest make the cut.
    void PassSuit(Suit suit, bool HigherValuesAreMoreImportant);
    void SaveSuit(Suit suit, bool HigherValuesAreMoreImportant);

    // A fresh answer each call; closes any open group but leaves the marks as they
    // are. Shorter than asked only when fewer cards were choosable.
    CardList Process();

    // One debug line: CardsLine(msg, cards).
    static void LogCards(std::string_view msg, const CardList& cards);
    // The message, ": ", the cards separated by ", ".
    static std::string CardsLine(std::string_view msg, const CardList& cards);

private:
    std::size_t AnswerSize() const;
    // The marks a new mark goes to: the open group's, or the main lists.
    CardList& PassMarks();
    CardList& SaveMarks();
    bool Mark(const Card* card, CardList& marks);
    const Card* Unmarked(Rank rank, Suit suit) const;
    const Card* HighestOfSuit(Suit suit) const;
    const Card* LowestOfSuit(Suit suit) const;
    void MarkSuit(Suit suit, bool highestFirst, CardList& marks);

    CardList _cardsYetToProccess;
    CardList _cardsToSave;
    CardList _cardsToPass;
    std::optional<CardShuffler> _openShuffle;
    bool _isPassTurn = false;
};
