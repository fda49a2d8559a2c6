/*
 * Event handlers turn what the engine dispatches into queued answers, and Update gives out on each
 * frame what was queued before it. A human decision takes several steps: a mark event stores the
 * choices, the next frame asks the policy, the policy's reply is checked and queued, and a later
 * frame dispatches it to the engine. The passing flag, set when the deal's answer goes out and
 * cleared when a trick turn starts, tells which of the two questions is asked. After an end event,
 * Update clears the queue instead of giving it out.
 */
#include "app/headless/HeadlessTable.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/headless/HumanPolicy.h"
#include "cards/Card.h"
#include "engine/BasePlayer.h"
#include "engine/CardsExchange.h"
#include "engine/EventCallback.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/HumanPlayer.h"
#include "engine/PassTurnResult.h"
#include "engine/events/CardTrickPlay.h"
#include "engine/events/CardTrickResult.h"
#include "engine/events/PassTurnResultInfo.h"
#include "engine/events/TrickTurnStartInfo.h"
#include "engine/events/TrickWinnerInfo.h"
#include "engine/events/EventInfoCast.h"

namespace {

// Enough for the busiest frame (one passing animation per seat) without growing.
constexpr std::size_t kAnswersPerFrame = 8;
constexpr std::size_t kPassedCards = 3;

// Compares addresses, so another Card object with the same face does not count as one of the
// choices.
bool Contains(const CardList& cards, const Card* card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

std::string CardsText(const CardList& cards) {
    std::string text;
    for (const Card* card : cards)
        text += (text.empty() ? "" : ", ") + (card != nullptr ? card->ToString() : "none");
    return "[" + text + "]";
}

}  // namespace

void HeadlessTable::Awake() {
    _next.reserve(kAnswersPerFrame);
    _giving.reserve(kAnswersPerFrame);
    Subscribe(true);
}

void HeadlessTable::OnDestroy() {
    Subscribe(false);
}

void HeadlessTable::Subscribe(bool subscribe) {
    EventSystemHandler::Instance().SetSubscribed(
        subscribe,
        {
            {EventsIDs::GAME_START, EventCallback::Bind<&HeadlessTable::OnDealt>(this)},
            {EventsIDs::NEW_ROUND_START, EventCallback::Bind<&HeadlessTable::OnDealt>(this)},
            {EventsIDs::ON_CARD_PASS_TURN_END,
             EventCallback::Bind<&HeadlessTable::OnPassEnd>(this)},
            {EventsIDs::ON_TRICK_TURN_START,
             EventCallback::Bind<&HeadlessTable::OnTrickTurnStart>(this)},
            {EventsIDs::ON_MARK_PLAYABLE_CARDS,
             EventCallback::Bind<&HeadlessTable::OnMarkPlayableCards>(this)},
            {EventsIDs::ON_TRICK_CARD_PLAYED,
             EventCallback::Bind<&HeadlessTable::OnCardPlayed>(this)},
            {EventsIDs::ON_HIGHLIGHT_TRICK_WINNER_CARD,
             EventCallback::Bind<&HeadlessTable::OnHighlightWinner>(this)},
            {EventsIDs::ON_PUT_CARDS_IN_DISCARD_PILE,
             EventCallback::Bind<&HeadlessTable::OnPutCardsInDiscardPile>(this)},
            {EventsIDs::ON_ROUND_RESULTS,
             EventCallback::Bind<&HeadlessTable::OnRoundResults>(this)},
            {EventsIDs::GAME_ENDED, EventCallback::Bind<&HeadlessTable::OnGameEnded>(this)},
            {EventsIDs::GAME_TIME_ENDED, EventCallback::Bind<&HeadlessTable::OnGameEnded>(this)},
            {EventsIDs::GAME_ABANDONED, EventCallback::Bind<&HeadlessTable::OnGameEnded>(this)},
        });
}

void HeadlessTable::Update() {
    // Once the match is over nothing more is answered: the game stands where it ended,
    // so the score stays what was booked at the end.
    if (_gameEnded) {
        _next.clear();
        return;
    }
    // Answers queued while these run wait for the next frame.
    std::swap(_giving, _next);
    // Counts frames, not answers: three empty frames in a row make 3, and a frame with any answer
    // sets it back to 0. HeadlessMatch::Run reads it to notice a match that no longer advances.
    _framesWithoutAnswers = _giving.empty() ? _framesWithoutAnswers + 1 : 0;
    // Queue appends only to _next, so an answer that sets off new events cannot move the elements
    // under this loop.
    for (Answer& answer : _giving)
        Give(answer);
    _giving.clear();
}

// The player matters only to CardLanded, the callback and index only to WinnerHighlighted and
// CardsCollected; Give ignores them for the other kinds.
void HeadlessTable::Queue(AnswerKind kind, const BasePlayer* player,
                          std::function<void(int)> callback, int index) {
    _next.push_back(Answer{kind, player, std::move(callback), index});
}

void HeadlessTable::Give(Answer& answer) {
    EventSystemHandler& bus = EventSystemHandler::Instance();
    switch (answer.kind) {
        case AnswerKind::DealingComplete:
            // The hand opens with its passing turn.
            _passingPhase = true;
            // The flag is set before this dispatch because the human's cards may be marked inside
            // it, and OnMarkPlayableCards copies the flag.
            bus.DispatchEvent(EventsIDs::ON_DEALING_ANIMATION_COMPLETE, this);
            break;
        case AnswerKind::PassingAnimationComplete:
            bus.DispatchEvent(EventsIDs::ON_CARDS_PASSING_ANIMATION_COMPLETE, this);
            break;
        case AnswerKind::AskHuman:
            AskHuman();
            break;
        case AnswerKind::HumanSelection:
            bus.DispatchEvent(EventsIDs::ON_CARDS_SELECTION_COMPLETED, this, &_humanSelection);
            break;
        case AnswerKind::CardLanded:
            answer.player->OnDecisionMade.Invoke(*answer.player);
            break;
        case AnswerKind::WinnerHighlighted:
        case AnswerKind::CardsCollected:
            answer.callback(answer.index);
            break;
        case AnswerKind::NextRound:
            bus.DispatchEvent(EventsIDs::ON_RESET_SCORE_TRACKING, this);
            bus.DispatchEvent(EventsIDs::ON_NEXT_ROUND_REQUESTED, this);
            break;
    }
}

void HeadlessTable::AskHuman() {
    if (_policy == nullptr)
        throw std::logic_error("HeadlessTable: the human was asked to choose but no policy is set");
    // The callback captures this table, so a policy that keeps it for a later frame must not call
    // it once the table is gone.
    const HumanPolicy::Answer answer = [this](const CardList& cards) { OnHumanAnswer(cards); };
    if (_humanIsPassing) {
        _policy->ChoosePass(*_human, _humanChoices, answer);
        return;
    }
    if (_round == nullptr)
        throw std::logic_error(
            "HeadlessTable: the human was asked for a trick card outside a trick");
    _policy->ChoosePlay(*_human, _humanChoices, *_round, answer);
}

void HeadlessTable::OnHumanAnswer(const CardList& cards) {
    if (!_humanAsked)
        throw std::logic_error("HeadlessTable: the human's policy answered " + CardsText(cards) +
                               " when nothing was asked");
    CheckHumanAnswer(cards);
    // One request takes one answer: with the flag down, a second call throws instead of queuing
    // another selection. A rejected answer throws above, which leaves the request open.
    _humanAsked = false;
    _humanSelection.SelectedCards = cards;
    Queue(AnswerKind::HumanSelection);
}

// A pass needs exactly three different cards from the choices, a play exactly one, so fewer than
// three choices allow no legal pass. In a pass of A, B, A, the third card is searched for among
// the two before it and found at position 0, so it counts as repeated and the answer is refused.
void HeadlessTable::CheckHumanAnswer(const CardList& cards) const {
    const std::size_t wanted = _humanIsPassing ? kPassedCards : 1;
    bool legal = cards.size() == wanted;
    for (std::size_t i = 0; legal && i < cards.size(); ++i) {
        const bool repeated = std::find(cards.begin(), cards.begin() + i, cards[i]) !=
                              cards.begin() + static_cast<std::ptrdiff_t>(i);
        legal = Contains(_humanChoices, cards[i]) && !repeated;
    }
    if (!legal)
        throw std::runtime_error("HeadlessTable: the human's policy chose " + CardsText(cards) +
                                 (_humanIsPassing ? " to pass from " : " to play from ") +
                                 CardsText(_humanChoices));
}

void HeadlessTable::OnDealt(const void*, const IEventInfo*) {
    Queue(AnswerKind::DealingComplete);
}

void HeadlessTable::OnPassEnd(const void*, const IEventInfo* info) {
    const auto* result = EventInfoCast<PassTurnResultInfo>(info);
    if (result == nullptr || result->CardsExchanged == nullptr)
        return;
    // One completion is queued per exchange, so four exchanges give four events; the event itself
    // names no seat.
    for (const CardsExchange& exchange : result->CardsExchanged->Exchanges)
        Queue(AnswerKind::PassingAnimationComplete, exchange.To);
}

void HeadlessTable::OnTrickTurnStart(const void*, const IEventInfo* info) {
    // Cleared before the cast, so the passing phase ends even when the cast yields null and _round
    // keeps its former value.
    _passingPhase = false;
    // _round is a pointer, not a copy, so the description must still exist when the policy is
    // asked on a later frame.
    if (const auto* start = EventInfoCast<TrickTurnStartInfo>(info))
        _round = start->CurrentRoundDescription;
}

void HeadlessTable::OnMarkPlayableCards(const void* sender, const IEventInfo* info) {
    const auto* marked = EventInfoCast<TrickTurnInfo>(info);
    if (marked == nullptr)
        return;
    // Only the human player asks the table for its choice.
    _human = static_cast<const HumanPlayer*>(sender);
    // Copied, because the policy may still be choosing long after this event's info has gone.
    _humanChoices = marked->SelectedCards;
    // Fixes the kind of request now, so the question and the check of its answer agree even if the
    // passing phase changes in between.
    _humanIsPassing = _passingPhase;
    _humanAsked = true;
    Queue(AnswerKind::AskHuman);
}

void HeadlessTable::OnCardPlayed(const void*, const IEventInfo* info) {
    if (const auto* play = EventInfoCast<CardTrickPlay>(info))
        Queue(AnswerKind::CardLanded, play->PlayedBy);
}

void HeadlessTable::OnHighlightWinner(const void*, const IEventInfo* info) {
    if (const auto* winner = EventInfoCast<TrickWinnerInfo>(info))
        Queue(AnswerKind::WinnerHighlighted, winner->TrickWinner, winner->AnimationCallBack,
              winner->WinnerIndex);
}

void HeadlessTable::OnPutCardsInDiscardPile(const void*, const IEventInfo* info) {
    if (const auto* result = EventInfoCast<CardTrickResult>(info))
        Queue(AnswerKind::CardsCollected, result->Winner, result->TweenCallback,
              result->LeadPlayerIndex);
}

void HeadlessTable::OnRoundResults(const void*, const IEventInfo*) {
    Queue(AnswerKind::NextRound);
}

// Only sets the flag; the queue is left to the next Update, not cleared inside the dispatch.
void HeadlessTable::OnGameEnded(const void*, const IEventInfo*) {
    _gameEnded = true;
}
