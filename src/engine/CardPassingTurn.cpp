/*
 * Runs one card-passing turn. The constructor pairs givers with receivers, TurnStart asks for the
 * choices, and OnDecisionMade starts the exchange once all players have decided. Animation reports
 * from the bus then count down to the turn's end. _cardsExchanged separates the two phases:
 * choices count only before it is set, animation reports only after.
 */
#include "engine/CardPassingTurn.h"

#include <string>

#include "engine/BasePlayer.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/RoundDescription.h"
#include "engine/events/PassTurnInfo.h"
#include "engine/events/PassTurnResultInfo.h"

CardPassingTurn::CardPassingTurn(RoundDescription& roundDescription) : BaseTurn(roundDescription) {
    EventSystemHandler::Instance().SubscribeToEvent(
        EventsIDs::ON_CARDS_PASSING_ANIMATION_COMPLETE,
        EventCallback::Bind<&CardPassingTurn::OnPassingCardsAnimationComplete>(this));
    _listeningToAnimations = true;

    const int playerCount = static_cast<int>(_players.size());
    for (int receiver = 0; receiver < playerCount; ++receiver) {
        // Each giver must come out once: the map is keyed by giver, so a repeated one would
        // replace its earlier receiver instead of adding a pair.
        const int giver = GiverPosition(receiver, playerCount, _roundDescription.RoundIndex);
        _exchangesFromTo.Set(_players[giver], _players[receiver]);
    }
}

// The bus holds a bare pointer to this turn, so a turn destroyed before its animations finish must
// still unsubscribe.
CardPassingTurn::~CardPassingTurn() {
    StopListeningToAnimations();
}

int CardPassingTurn::GiverPosition(int receiverPosition, int playerCount, int roundIndex) {
    int offset = 0;
    if (playerCount == 3) {
        offset = roundIndex % 2 == 0 ? -1 : 1;
    } else {
        // With four players, receiver 0 gets cards from 3, 2 and 1 in hands 0, 1 and 2. For hand
        // 0, -1 % 4 is -1, and adding 4 gives 3.
        constexpr int kCycle[] = {-1, 2, 1};
        offset = kCycle[roundIndex % 3];
    }
    // Offsets reach below zero; wrap to the end of the list.
    return ((receiverPosition + offset) % playerCount + playerCount) % playerCount;
}

void CardPassingTurn::TurnStart() {
    Utility::ConditionalDebugLog(PASSING_TURN_INFO, "New Card Passing Turn Start!");
    for (BasePlayer* player : _players) {
        player->ClearPassingCardsDecisions();
        player->RequestThreeCards();
    }
    _onPassingCardsAnimationCompleteCounter = static_cast<int>(_players.size());

    PassTurnInfo info;
    for (const auto& [giver, receiver] : _exchangesFromTo)
        info.ExchangesFromTo.Set(giver, receiver);
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_CARD_PASS_TURN_START, this, &info);
}

void CardPassingTurn::OnDecisionMade(const BasePlayer& player) {
    Utility::ConditionalDebugLog(PASSING_TURN_INFO, [&player] {
        return "Player '" + player.Name() + "' made a choice in Card Passing Turn";
    });
    if (_cardsExchanged) {
        Utility::DebugWarning(
            PASSING_TURN_INFO.systemName,
            "Player '" + player.Name() + "' chose again after the cards were passed; ignored");
        return;
    }
    if (HaveAllPlayersDecided())
        ExchangeCards();
}

void CardPassingTurn::ExchangeCards() {
    // Set before the dispatch below, so a listener that reports its animation as done at once is
    // counted rather than ignored.
    _cardsExchanged = true;
    for (const auto& exchange : _exchangesFromTo) {
        // Named copies: clang 14 cannot capture structured bindings.
        BasePlayer* const giver = exchange.first;
        BasePlayer* const receiver = exchange.second;
        Utility::ConditionalDebugLog(PASSING_TURN_INFO, [giver, receiver] {
            return "Player " + giver->Name() + " give cards to player " + receiver->Name();
        });
        // In hand 0, player 0 loses its selected cards here and gives them to player 1 one step
        // later, so SelectedCards() must still list them after RemoveSelectedCards().
        receiver->RemoveSelectedCards();
        receiver->ReceiveCards(giver->SelectedCards());
        _result.Exchanges.push_back({giver, receiver, giver->SelectedCards()});
        Utility::ConditionalDebugLog(PASSING_TURN_INFO, [receiver] {
            return "Player '" + receiver->Name() + "' ended: \n" + receiver->CardDescription();
        });
    }
    const PassTurnResultInfo info(_result);
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_CARD_PASS_TURN_END, this, &info);
}

void CardPassingTurn::OnPassingCardsAnimationComplete(const void*, const IEventInfo*) {
    // Only the animations of this turn's exchange count.
    if (!_cardsExchanged) {
        Utility::DebugWarning(PASSING_TURN_INFO.systemName,
                              "A seat finished a passing animation before the cards were "
                              "passed; ignored");
        return;
    }
    // With four seats, three reports return here and the fourth ends the turn.
    if (--_onPassingCardsAnimationCompleteCounter > 0)
        return;
    StopListeningToAnimations();
    OnTurnComplete(0);
}

// Called for the last report and again by the destructor; the flag turns the second call into a
// no-op.
void CardPassingTurn::StopListeningToAnimations() {
    if (!_listeningToAnimations)
        return;
    EventSystemHandler::Instance().UnsubscribeToEvent(
        EventsIDs::ON_CARDS_PASSING_ANIMATION_COMPLETE,
        EventCallback::Bind<&CardPassingTurn::OnPassingCardsAnimationComplete>(this));
    _listeningToAnimations = false;
}
