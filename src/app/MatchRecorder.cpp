/*
 * Builds a record's hands from bus events. The game start fixes the seat order and opens hand 0,
 * each new round appends another hand, and the events in between fill in the last one. The round
 * results complete it with points, places and score. EndMatch, called from outside, closes a hand
 * that never got its results. The handlers share _players, whose pointers are not owned and must
 * stay valid until EndMatch has run.
 */
#include "app/MatchRecorder.h"

#include <algorithm>

#include "cards/Card.h"
#include "engine/BasePlayer.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/PassTurnResult.h"
#include "engine/events/CardTrickResult.h"
#include "engine/events/GameEventInfo.h"
#include "engine/events/PassTurnResultInfo.h"
#include "engine/events/ScoreTracking.h"
#include "rules/PlayerScoreTracking.h"
#include "rules/ScoreController.h"
#include "engine/events/EventInfoCast.h"

namespace {

// Copies suit and rank out of the cards, so the record does not depend on the Card objects
// afterwards.
MatchRecord::Cards CardValues(const CardList& cards) {
    MatchRecord::Cards values;
    values.reserve(cards.size());
    for (const Card* card : cards)
        values.push_back({card->suit, card->rank});
    return values;
}

}  // namespace

MatchRecorder::MatchRecorder(MatchRecord& record, const ScoreController& scoreController,
                             bool trace)
    : _record(record), _scoreController(scoreController), _trace(trace) {
    // Set before any event arrives, so the record's readers know to expect the trace even if no
    // hand follows.
    _record.traced = trace;
    for (auto& [event, callback] : Subscriptions())
        EventSystemHandler::Instance().SubscribeToEvent(event, callback);
}

// The handlers are bound to this object and write into the record by reference, so they have to
// leave the bus before either goes away.
MatchRecorder::~MatchRecorder() {
    for (auto& [event, callback] : Subscriptions())
        EventSystemHandler::Instance().UnsubscribeToEvent(event, callback);
}

std::vector<std::pair<std::string_view, EventCallback>> MatchRecorder::Subscriptions() {
    return {
        {EventsIDs::GAME_START, EventCallback::Bind<&MatchRecorder::OnGameStart>(this)},
        {EventsIDs::NEW_ROUND_START, EventCallback::Bind<&MatchRecorder::OnNewRoundStart>(this)},
        {EventsIDs::ON_CARD_PASS_TURN_END,
         EventCallback::Bind<&MatchRecorder::OnCardsPassed>(this)},
        {EventsIDs::ON_PUT_CARDS_IN_DISCARD_PILE,
         EventCallback::Bind<&MatchRecorder::OnTrickCollected>(this)},
        {EventsIDs::ON_SHOOTING_TO_THE_MOON,
         EventCallback::Bind<&MatchRecorder::OnShootingToTheMoon>(this)},
        {EventsIDs::ON_ROUND_RESULTS, EventCallback::Bind<&MatchRecorder::OnRoundResults>(this)},
    };
}

void MatchRecorder::OnGameStart(const void*, const IEventInfo* info) {
    const auto* game = EventInfoCast<GameEventInfo>(info);
    if (game == nullptr)
        return;
    // This order defines the seat numbers used throughout the record. The names are copied in the
    // same order, so an index into one list fits the other.
    _players = game->Players;
    _record.players.clear();
    for (const BasePlayer* player : _players)
        _record.players.push_back(player->Name());
    StartHand(0);
}

void MatchRecorder::OnNewRoundStart(const void*, const IEventInfo* info) {
    const auto* game = EventInfoCast<GameEventInfo>(info);
    // A round heard before the game start is ignored, as there would be no seats to record.
    if (game == nullptr || _players.empty())
        return;
    StartHand(game->CurrentRound);
}

void MatchRecorder::StartHand(int index) {
    // The reference is good only until the next hand is appended, since the vector may then move
    // its elements.
    MatchRecord::Hand& hand = _record.hands.emplace_back();
    hand.index = index;
    for (std::size_t seat = 0; seat < _players.size(); ++seat) {
        // With no golden opponent among the players, hand.golden keeps its -1.
        if (_players[seat]->IsGoldenOpponent())
            hand.golden = static_cast<int>(seat);
        if (_trace)
            hand.dealt.push_back(CardValues(_players[seat]->Cards()));
    }
}

void MatchRecorder::OnCardsPassed(const void*, const IEventInfo* info) {
    const auto* passed = EventInfoCast<PassTurnResultInfo>(info);
    if (!_trace || passed == nullptr || _record.hands.empty())
        return;
    // Players become seat numbers at once; one who is not in the match is stored as -1.
    for (const CardsExchange& exchange : passed->CardsExchanged->Exchanges)
        CurrentHand().passes.push_back(
            {SeatOf(exchange.From), SeatOf(exchange.To), CardValues(exchange.Cards)});
}

void MatchRecorder::OnTrickCollected(const void*, const IEventInfo* info) {
    const auto* trick = EventInfoCast<CardTrickResult>(info);
    if (!_trace || trick == nullptr || _record.hands.empty())
        return;
    MatchRecord::Trick& recorded = CurrentHand().tricks.emplace_back();
    recorded.winner = SeatOf(trick->Winner);
    // The plays keep the order of CardsPlayed.
    for (const auto& [player, card] : trick->CardsPlayed)
        recorded.plays.push_back({SeatOf(player), {card->suit, card->rank}});
}

void MatchRecorder::OnShootingToTheMoon(const void*, const IEventInfo* info) {
    const auto* shot = EventInfoCast<ScoreTracking>(info);
    if (shot == nullptr || _record.hands.empty())
        return;
    CurrentHand().moon = SeatOf(shot->Player);
}

// The event only gives the moment; the numbers come from the players' trackers and the score
// controller, which must be up to date when it is sent. The ranks are stored as given, and the
// printers treat them as starting from 0.
void MatchRecorder::OnRoundResults(const void*, const IEventInfo*) {
    if (_record.hands.empty())
        return;
    MatchRecord::Hand& hand = CurrentHand();
    RecordPoints(hand);
    for (const BasePlayer* player : _players)
        hand.places.push_back(player->PlayerScoreTracking().PlayerRoundRank());
    hand.scoreAfter = _scoreController.actualScore();
}

void MatchRecorder::EndMatch() {
    // A hand with results has its points already.
    if (_record.hands.empty() || !CurrentHand().penalty.empty())
        return;
    MatchRecord::Hand& hand = CurrentHand();
    RecordPoints(hand);
    hand.finished = false;
}

// Appends rather than overwrites, so it may run only once for a hand: a second run would give four
// players eight entries and break the match between index and seat.
void MatchRecorder::RecordPoints(MatchRecord::Hand& hand) const {
    for (const BasePlayer* player : _players) {
        const ::PlayerScoreTracking& tracker = player->PlayerScoreTracking();
        hand.penalty.push_back(tracker.HeartsInCurrentHand());
        hand.totals.push_back(tracker.HeartsInTotal());
    }
}

int MatchRecorder::SeatOf(const BasePlayer* player) const {
    // Compares addresses only and never looks inside the player, so a null pointer simply gives -1
    // unless it is in the list.
    const auto found = std::find(_players.begin(), _players.end(), player);
    return found == _players.end() ? -1 : static_cast<int>(found - _players.begin());
}
