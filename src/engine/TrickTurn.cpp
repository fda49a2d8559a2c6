/*
 * Plays a trick as a chain of requests and callbacks instead of a loop. TurnStart asks the first
 * player, and every accepted answer makes ContinueTrick either ask the next one or call
 * ResolveTrick. From there the table drives the turn: its first callback moves the cards from the
 * hands to the winner's pile, its second completes the turn. _players, _trick and _winnerIndex
 * share the same positions, so the player order must not change before OnTurnComplete.
 */
#include "engine/TrickTurn.h"

#include <span>
#include <string>

#include "cards/Card.h"
#include "engine/BasePlayer.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/RoundDescription.h"
#include "engine/events/CardTrickResult.h"
#include "engine/events/TrickTurnStartInfo.h"
#include "engine/events/TrickWinnerInfo.h"
#include "services/HapticsManager.h"

TrickTurn::TrickTurn(RoundDescription& roundDescription) : BaseTurn(roundDescription) {}

// Needs at least one card, because the led suit is read from the front. For clubs 5, spades king,
// clubs 9, diamonds 2, position 0 takes the lead, the king is passed over, position 2 replaces it,
// and the result is 2.
int TrickTurn::TrickWinnerPosition(const CardList& cardsInPlayingOrder) {
    const Suit ledSuit = cardsInPlayingOrder.front()->suit;
    Utility::ConditionalDebugLog(
        TURN_INFO, [ledSuit] { return "Round Suit " + std::string(SuitName(ledSuit)); });
    int winner = 0;
    // Works as "below every card" only while rank values are above zero. The strict comparison
    // lets the earlier of two equal cards keep the trick.
    int bestRank = 0;
    for (int position = 0; position < static_cast<int>(cardsInPlayingOrder.size()); ++position) {
        const Card& card = *cardsInPlayingOrder[position];
        const int rank = static_cast<int>(card.rank);
        if (card.suit == ledSuit && rank > bestRank) {
            Utility::ConditionalDebugLog(TURN_INFO, "Is Higher!");
            winner = position;
            bestRank = rank;
        }
    }
    return winner;
}

void TrickTurn::TurnStart() {
    TrickTurnStartInfo info;
    info.CurrentRoundDescription = &_roundDescription;
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_TRICK_TURN_START, this, &info);
    // Comes after the start event, so its listeners still find the previous trick's cards in the
    // description, and before the request, so the first player chooses against an empty trick.
    _roundDescription.ClearCardsPlayed();
    _players[_currentPlayerIndex]->RequestTrickCard(_roundDescription);
}

void TrickTurn::OnDecisionMade(const BasePlayer& player) {
    // Only the player asked may answer, and only once: a repeated report would
    // put a second card into the trick and skip a player.
    const bool isAskedPlayer = _winnerIndex < 0 && _players[_currentPlayerIndex] == &player &&
                               !_roundDescription.CardsPlayedInTrick.Contains(&player);
    const Card* card = player.SelectedCard();
    if (!isAskedPlayer || card == nullptr) {
        Utility::DebugWarning(TURN_INFO.systemName, "Player '" + player.Name() +
                                                        "' reported a trick card out of turn; "
                                                        "ignored");
        return;
    }
    // Runs before the card is recorded: listeners of the broken-hearts event see the flag set but
    // do not yet find this card in the trick.
    BreakHeartsIfFirstHeart(player, *card);
    Utility::ConditionalDebugLog(TURN_INFO, [&player, card] {
        return "Player '" + player.Name() + "' made a choice in Trick: " + card->ToString();
    });
    _roundDescription.AddPlayedCard(card, &player);
    ContinueTrick();
}

void TrickTurn::BreakHeartsIfFirstHeart(const BasePlayer& player, const Card& card) {
    if (card.suit != Suit::Hearts || _roundDescription.BrokenHearts)
        return;
    // Set ahead of the vibration and the event, so listeners already read hearts as broken and the
    // announcement is made once per hand.
    _roundDescription.BrokenHearts = true;
    if (HapticsManager* haptics = HapticsManager::Instance())
        haptics->ImpactVibration();
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_HEART_BROKEN, this);
    Utility::ConditionalDebugLog(TURN_INFO, [&player] {
        return "------------------- Player '" + player.Name() +
               "' Broke hearts -------------------";
    });
}

// Expects the latest card to be in the trick already. With four players, one to three cards lead
// to a request to index 1 to 3, and the fourth card resolves the trick.
void TrickTurn::ContinueTrick() {
    // Counted from the trick itself, so a selection left over from elsewhere
    // cannot close the trick early.
    if (_roundDescription.CardsPlayedInTrick.Size() == _players.size()) {
        ResolveTrick();
        return;
    }
    // The index advances before the request, so a player who answers from inside RequestTrickCard
    // is already the one OnDecisionMade expects.
    ++_currentPlayerIndex;
    BasePlayer* next = _players[_currentPlayerIndex];
    Utility::ConditionalDebugLog(TURN_INFO, [next] {
        return "------------------- Continue playing: next player " + next->Name() +
               "-------------------";
    });
    next->RequestTrickCard(_roundDescription);
}

void TrickTurn::ResolveTrick() {
    _trick.reserve(_players.size());
    // Players were asked in list order from index 0, so the map yields the cards in that order and
    // _trick[i] belongs to _players[i].
    for (const auto& [player, card] : _roundDescription.CardsPlayedInTrick)
        _trick.push_back(card);
    // A winner index of zero or more also makes OnDecisionMade refuse further cards.
    _winnerIndex = TrickWinnerPosition(_trick);

    TrickWinnerInfo info;
    info.TrickWinner = _players[_winnerIndex];
    info.WinnerIndex = _winnerIndex;
    info.AnimationCallBack = OnceFromTable("the trick winner's highlight callback",
                                           [this](int index) { OnWinnerHighlighted(index); });
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_HIGHLIGHT_TRICK_WINNER_CARD, this,
                                                 &info);
}

void TrickTurn::OnWinnerHighlighted(int winnerIndex) {
    WarnIfOtherWinner(winnerIndex);
    _roundDescription.IsFirstTrick = false;
    BasePlayer* winner = _players[_winnerIndex];
    Utility::ConditionalDebugLog(TURN_INFO, [this, winner] {
        std::string trickText;
        for (const Card* card : _trick)
            trickText += (trickText.empty() ? "" : ", ") + card->ToString();
        return "Player '" + winner->Name() + "' won with " + _trick[_winnerIndex]->ToString() +
               " getting all cards in Trick: " + trickText;
    });

    CardTrickResult result;
    result.Winner = winner;
    result.LeadPlayerIndex = _winnerIndex;
    result.CardsPlayed.Reserve(_players.size());
    for (std::size_t position = 0; position < _players.size(); ++position) {
        // Each player gives up just the one card it played, passed as a one-element view into
        // _trick. After all hands are reduced, the winner receives the whole trick in one call.
        _players[position]->RemoveCards(std::span(&_trick[position], 1));
        result.CardsPlayed.Set(_players[position], _trick[position]);
    }
    winner->ReceiveCardsForDiscardPile(_trick);

    result.TweenCallback = OnceFromTable("the discard pile callback",
                                         [this](int index) { OnCardsInDiscardPile(index); });
    // Hands and pile are already updated when this event goes out, so listeners see the finished
    // state while the table still has the movement to show.
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_PUT_CARDS_IN_DISCARD_PILE, this,
                                                 &result);
}

void TrickTurn::OnCardsInDiscardPile(int winnerIndex) {
    WarnIfOtherWinner(winnerIndex);
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_TRICK_TURN_END, this);
    OnTurnComplete(_winnerIndex);
}

// A mismatch is only logged. Both callbacks carry on with _winnerIndex, so a wrong echo cannot
// change who gets the cards or leads next.
void TrickTurn::WarnIfOtherWinner(int tableWinnerIndex) const {
    if (tableWinnerIndex == _winnerIndex)
        return;
    Utility::DebugWarning(TURN_INFO.systemName,
                          "The table answered for position " + std::to_string(tableWinnerIndex) +
                              " but the trick was won by position " + std::to_string(_winnerIndex) +
                              "; the trick's winner is kept");
}
