#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/BasePlayer.h"
#include "engine/EventCallback.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/InsertionOrderedMap.h"
#include "engine/PassTurnResult.h"
#include "engine/events/CardTrickPlay.h"
#include "engine/events/CardTrickResult.h"
#include "engine/events/PassTurnInfo.h"
#include "engine/events/PassTurnResultInfo.h"
#include "engine/events/TrickTurnStartInfo.h"
#include "engine/events/TrickWinnerInfo.h"

// Plays the table's part for the turns: it hears what the engine announces,
// keeps what the records carry, and answers only when the test says so, after the
// dispatch that asked has returned.
class TurnTestTable {
public:
    TurnTestTable() {
        for (const auto& [name, callback] : Listeners())
            Bus().SubscribeToEvent(name, callback);
    }

    ~TurnTestTable() {
        for (const auto& [name, callback] : Listeners())
            Bus().UnsubscribeToEvent(name, callback);
    }

    TurnTestTable(const TurnTestTable&) = delete;
    TurnTestTable& operator=(const TurnTestTable&) = delete;

    // Event names in the order they were heard; a played card adds its player's name.
    std::vector<std::string> heard;

    InsertionOrderedMap<const BasePlayer*, const BasePlayer*> passDirections;
    PassTurnResult passResult;
    // Cards announced and not yet landed on the table.
    std::vector<const BasePlayer*> cardsInFlight;
    const BasePlayer* trickWinner = nullptr;
    int winnerIndex = -1;
    std::function<void(int)> winnerHighlightDone;
    CardTrickResult discardPile;
    const RoundDescription* trickStartDescription = nullptr;

    // Lands every announced card, one after the other, as the seats do when their
    // card arrives; a landing may make the turn ask the next player.
    void LandCards() {
        while (!cardsInFlight.empty()) {
            const BasePlayer* player = cardsInFlight.front();
            cardsInFlight.erase(cardsInFlight.begin());
            player->OnDecisionMade.Invoke(*player);
        }
    }

    // One seat has shown the cards it received.
    static void FinishPassingAnimation() {
        Bus().DispatchEvent(EventsIDs::ON_CARDS_PASSING_ANIMATION_COMPLETE, nullptr);
    }

    void FinishWinnerHighlight() { winnerHighlightDone(winnerIndex); }
    void FinishDiscardPile() { discardPile.TweenCallback(discardPile.LeadPlayerIndex); }

private:
    static EventSystemHandler& Bus() { return EventSystemHandler::Instance(); }

    // Every event a turn sends, and the cards the players announce.
    std::vector<std::pair<std::string_view, EventCallback>> Listeners() {
        using C = EventCallback;
        return {
            {EventsIDs::ON_CARD_PASS_TURN_START, C::Bind<&TurnTestTable::OnPassStart>(this)},
            {EventsIDs::ON_CARD_PASS_TURN_END, C::Bind<&TurnTestTable::OnPassEnd>(this)},
            {EventsIDs::ON_TRICK_TURN_START, C::Bind<&TurnTestTable::OnTrickStart>(this)},
            {EventsIDs::ON_TRICK_CARD_PLAYED, C::Bind<&TurnTestTable::OnCardPlayed>(this)},
            {EventsIDs::ON_HEART_BROKEN, C::Bind<&TurnTestTable::OnHeartBroken>(this)},
            {EventsIDs::ON_HIGHLIGHT_TRICK_WINNER_CARD, C::Bind<&TurnTestTable::OnWinner>(this)},
            {EventsIDs::ON_PUT_CARDS_IN_DISCARD_PILE, C::Bind<&TurnTestTable::OnDiscard>(this)},
            {EventsIDs::ON_TRICK_TURN_END, C::Bind<&TurnTestTable::OnTrickEnd>(this)},
        };
    }

    void OnPassStart(const void*, const IEventInfo* info) {
        heard.emplace_back(EventsIDs::ON_CARD_PASS_TURN_START);
        passDirections = dynamic_cast<const PassTurnInfo&>(*info).ExchangesFromTo;
    }

    void OnPassEnd(const void*, const IEventInfo* info) {
        heard.emplace_back(EventsIDs::ON_CARD_PASS_TURN_END);
        passResult = *dynamic_cast<const PassTurnResultInfo&>(*info).CardsExchanged;
    }

    void OnTrickStart(const void*, const IEventInfo* info) {
        heard.emplace_back(EventsIDs::ON_TRICK_TURN_START);
        trickStartDescription =
            dynamic_cast<const TrickTurnStartInfo&>(*info).CurrentRoundDescription;
    }

    void OnCardPlayed(const void*, const IEventInfo* info) {
        const auto& play = dynamic_cast<const CardTrickPlay&>(*info);
        heard.push_back(std::string(EventsIDs::ON_TRICK_CARD_PLAYED) + " " + play.PlayedBy->Name());
        cardsInFlight.push_back(play.PlayedBy);
    }

    void OnHeartBroken(const void*, const IEventInfo*) {
        heard.emplace_back(EventsIDs::ON_HEART_BROKEN);
    }

    void OnWinner(const void*, const IEventInfo* info) {
        const auto& winner = dynamic_cast<const TrickWinnerInfo&>(*info);
        heard.emplace_back(EventsIDs::ON_HIGHLIGHT_TRICK_WINNER_CARD);
        trickWinner = winner.TrickWinner;
        winnerIndex = winner.WinnerIndex;
        winnerHighlightDone = winner.AnimationCallBack;
    }

    void OnDiscard(const void*, const IEventInfo* info) {
        heard.emplace_back(EventsIDs::ON_PUT_CARDS_IN_DISCARD_PILE);
        discardPile = dynamic_cast<const CardTrickResult&>(*info);
    }

    void OnTrickEnd(const void*, const IEventInfo*) {
        heard.emplace_back(EventsIDs::ON_TRICK_TURN_END);
    }
};
