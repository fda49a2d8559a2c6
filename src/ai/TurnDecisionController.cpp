/*
 * Keeps a turn's choosable cards in an unmarked list and moves them, one mark at a time, to a pass
 * or a save list, from which the answer is read. While a group is open its own two lists take the
 * marks, and closing it appends them to the main ones. A turn starts with Reset, marks follow, and
 * Process reads the result. The lookups by suit rely on the unmarked list staying sorted from
 * Reset onwards.
 */
#include "ai/TurnDecisionController.h"

#include <algorithm>
#include <string>

#include "cards/CardOrder.h"
#include "cards/Card.h"
#include "services/UtilityLogging.h"

namespace {

constexpr std::size_t kPassTurnAnswer = 3;
constexpr std::size_t kTrickTurnAnswer = 1;

}  // namespace

TurnDecisionController::TurnDecisionController(const CardList& AllCards, bool isPassTurn) {
    Reset(AllCards, isPassTurn);
}

void TurnDecisionController::Reset(const CardList& AllCards, bool isPassTurn) {
    _cardsYetToProccess.assign(AllCards.begin(), AllCards.end());
    // HighestOfSuit and LowestOfSuit take the first match from either end, which is right only in
    // this order.
    SortBySuitThenRank(_cardsYetToProccess);
    _cardsToSave.clear();
    _cardsToPass.clear();
    // Drops a group left open, together with its marks, instead of merging it into the new turn.
    _openShuffle.reset();
    _isPassTurn = isPassTurn;
}

void TurnDecisionController::OpenShuffle() {
    CloseShuffle();
    _openShuffle.emplace();
}

void TurnDecisionController::CloseShuffle() {
    // OpenShuffle and Process close without checking first, so having no open group must be
    // harmless.
    if (!_openShuffle)
        return;
    _cardsToSave.insert(_cardsToSave.end(), _openShuffle->CardsToSave.begin(),
                        _openShuffle->CardsToSave.end());
    _cardsToPass.insert(_cardsToPass.end(), _openShuffle->CardsToPass.begin(),
                        _openShuffle->CardsToPass.end());
    // PassMarks and SaveMarks go back to the main lists only once the group is gone.
    _openShuffle.reset();
}

bool TurnDecisionController::NeedMoreCards() const {
    // Marks in an open group do not count: on a passing turn with two closed pass marks and one in
    // the group, 2 < 3 still gives true.
    return _cardsToPass.size() < AnswerSize();
}

bool TurnDecisionController::PassCard(const Card* card) {
    return Mark(card, PassMarks());
}

bool TurnDecisionController::SaveCard(const Card* card) {
    return Mark(card, SaveMarks());
}

bool TurnDecisionController::PassCard(Rank rank, Suit suit) {
    return Mark(Unmarked(rank, suit), PassMarks());
}

bool TurnDecisionController::SaveCard(Rank rank, Suit suit) {
    return Mark(Unmarked(rank, suit), SaveMarks());
}

const Card* TurnDecisionController::PassHighestOfSuit(Suit suit) {
    const Card* card = HighestOfSuit(suit);
    // With no unmarked card of the suit, card is null: Mark refuses it and the caller gets the
    // null back.
    Mark(card, PassMarks());
    return card;
}

const Card* TurnDecisionController::PassLowestOfSuit(Suit suit) {
    const Card* card = LowestOfSuit(suit);
    Mark(card, PassMarks());
    return card;
}

void TurnDecisionController::SaveHighestOfSuit(Suit suit) {
    Mark(HighestOfSuit(suit), SaveMarks());
}

void TurnDecisionController::SaveLowestOfSuit(Suit suit) {
    Mark(LowestOfSuit(suit), SaveMarks());
}

void TurnDecisionController::PassSuit(Suit suit, bool HigherValuesAreMoreImportant) {
    MarkSuit(suit, HigherValuesAreMoreImportant, PassMarks());
}

void TurnDecisionController::SaveSuit(Suit suit, bool HigherValuesAreMoreImportant) {
    MarkSuit(suit, HigherValuesAreMoreImportant, SaveMarks());
}

CardList TurnDecisionController::Process() {
    CloseShuffle();
    CardList answer;
    const std::size_t size = AnswerSize();
    answer.reserve(size);
    // The order of the lists is the priority. On a passing turn with the queen of spades marked to
    // pass and the two and five of clubs unmarked, those three are the answer and the saved cards
    // are not reached.
    for (const CardList* candidates : {&_cardsToPass, &_cardsYetToProccess, &_cardsToSave})
        for (const Card* card : *candidates) {
            if (answer.size() == size)
                return answer;
            answer.push_back(card);
        }
    return answer;
}

void TurnDecisionController::LogCards(std::string_view msg, const CardList& cards) {
    Utility::ConditionalDebugLog(true, CardsLine(msg, cards));
}

std::string TurnDecisionController::CardsLine(std::string_view msg, const CardList& cards) {
    std::string line(msg);
    line += ": ";
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i > 0)
            line += ", ";
        line += cards[i]->ToString();
    }
    return line;
}

std::size_t TurnDecisionController::AnswerSize() const {
    return _isPassTurn ? kPassTurnAnswer : kTrickTurnAnswer;
}

// The reference may point into the open group, so it must not be kept across CloseShuffle.
CardList& TurnDecisionController::PassMarks() {
    return _openShuffle ? _openShuffle->CardsToPass : _cardsToPass;
}

CardList& TurnDecisionController::SaveMarks() {
    return _openShuffle ? _openShuffle->CardsToSave : _cardsToSave;
}

// Matches by pointer, so an equal card held as another object is refused. The overloads taking a
// rank and suit first find the held pointer through Unmarked.
bool TurnDecisionController::Mark(const Card* card, CardList& marks) {
    const auto found = std::find(_cardsYetToProccess.begin(), _cardsYetToProccess.end(), card);
    if (card == nullptr || found == _cardsYetToProccess.end())
        return false;
    // Erasing keeps the remaining cards in sorted order and makes the first mark final, as a
    // second one no longer finds the card.
    _cardsYetToProccess.erase(found);
    marks.push_back(card);
    return true;
}

const Card* TurnDecisionController::Unmarked(Rank rank, Suit suit) const {
    const auto found = std::find_if(_cardsYetToProccess.begin(), _cardsYetToProccess.end(),
                                    [&](const Card* card) { return card->IsCard(rank, suit); });
    return found == _cardsYetToProccess.end() ? nullptr : *found;
}

const Card* TurnDecisionController::HighestOfSuit(Suit suit) const {
    // The unmarked list is sorted, so the suit's last card is its highest.
    const auto found = std::find_if(_cardsYetToProccess.rbegin(), _cardsYetToProccess.rend(),
                                    [suit](const Card* card) { return card->suit == suit; });
    return found == _cardsYetToProccess.rend() ? nullptr : *found;
}

const Card* TurnDecisionController::LowestOfSuit(Suit suit) const {
    const auto found = std::find_if(_cardsYetToProccess.begin(), _cardsYetToProccess.end(),
                                    [suit](const Card* card) { return card->suit == suit; });
    return found == _cardsYetToProccess.end() ? nullptr : *found;
}

void TurnDecisionController::MarkSuit(Suit suit, bool highestFirst, CardList& marks) {
    // Ends because each Mark removes the card just found, until the lookup returns null.
    while (const Card* card = highestFirst ? HighestOfSuit(suit) : LowestOfSuit(suit))
        Mark(card, marks);
}
