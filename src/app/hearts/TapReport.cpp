/*
 * Follows the match through its events and prints JSON lines for a driver outside the program.
 * Marking the playable cards opens a request and keeps its choices; while it is open, LateUpdate
 * rebuilds the line of tap points each frame and prints it only when its text differs from the
 * last one. Completing the selection or ending the game closes the request. The passed and played
 * lines come straight from their events, and need a first request to have shown which player is
 * the human.
 */
#include "app/hearts/TapReport.h"

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/CardNotation.h"
#include "app/hearts/TablePointer.h"
#include "engine/BasePlayer.h"
#include "engine/EventCallback.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/PassTurnResult.h"
#include "engine/events/CardTrickPlay.h"
#include "engine/events/PassTurnResultInfo.h"
#include "engine/events/TrickTurnInfo.h"
#include "platform/core/GameObject.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kPass = "pass";
constexpr const char* kPlay = "play";

// A window point of whole pixels, as the window system's pointer takes it.
Json PointJson(platform::Vector2 screenPoint) {
    const platform::Vector2 window = TablePointer::WindowPoint(screenPoint);
    // Rounded to integers, so the JSON holds 850 and not 850.0.
    return {{"x", std::lround(window.x)}, {"y", std::lround(window.y)}};
}

}  // namespace

TapReport::TapReport(std::ostream& out) : _out(out) {}

void TapReport::Awake() {
    Subscribe(true);
}

void TapReport::OnDestroy() {
    Subscribe(false);
}

// One list serves both directions, so an event added here is also dropped in OnDestroy. That
// matters because the callbacks are bound to this object and must not outlive it.
void TapReport::Subscribe(bool subscribe) {
    EventSystemHandler::Instance().SetSubscribed(
        subscribe,
        {
            {EventsIDs::ON_MARK_PLAYABLE_CARDS,
             EventCallback::Bind<&TapReport::OnMarkPlayableCards>(this)},
            {EventsIDs::ON_CARDS_SELECTION_COMPLETED,
             EventCallback::Bind<&TapReport::OnCardsSelectionCompleted>(this)},
            {EventsIDs::ON_CARD_PASS_TURN_END,
             EventCallback::Bind<&TapReport::OnCardPassTurnEnd>(this)},
            {EventsIDs::ON_TRICK_CARD_PLAYED,
             EventCallback::Bind<&TapReport::OnTrickCardPlayed>(this)},
            {EventsIDs::GAME_ENDED, EventCallback::Bind<&TapReport::OnGameEnded>(this)},
            {EventsIDs::GAME_TIME_ENDED, EventCallback::Bind<&TapReport::OnGameEnded>(this)},
            {EventsIDs::GAME_ABANDONED, EventCallback::Bind<&TapReport::OnGameEnded>(this)},
        });
}

void TapReport::OnMarkPlayableCards(const void* sender, const IEventInfo* info) {
    const auto* marked = dynamic_cast<const TrickTurnInfo*>(info);
    if (marked == nullptr)
        return;
    // Only the human player marks cards for the table.
    _human = static_cast<const BasePlayer*>(sender);
    _choices = marked->SelectedCards;
    ++_requests;
    _open = true;
    // The kind is left for the request's first LateUpdate, which looks for the pass panel.
    _kindKnown = false;
    _lastLine.clear();
}

void TapReport::OnCardsSelectionCompleted(const void*, const IEventInfo*) {
    _open = false;
}

void TapReport::OnCardPassTurnEnd(const void*, const IEventInfo* info) {
    const auto* passed = dynamic_cast<const PassTurnResultInfo*>(info);
    if (passed == nullptr || _human == nullptr)
        return;
    for (const CardsExchange& exchange : passed->CardsExchanged->Exchanges) {
        // The result holds the exchanges of several players; only the cards the human gave away
        // are printed, not those received.
        if (exchange.From != _human)
            continue;
        Json cards = Json::array();
        for (const Card* card : exchange.Cards)
            cards.push_back(CardNotation::Text(*card));
        Print(Json{{"passed", cards}}.dump());
    }
}

void TapReport::OnTrickCardPlayed(const void*, const IEventInfo* info) {
    const auto* play = dynamic_cast<const CardTrickPlay*>(info);
    // Before the first request _human is null, and the second check keeps a play without a player
    // from matching it.
    if (play != nullptr && play->PlayedBy == _human && _human != nullptr)
        Print(Json{{"played", CardNotation::Text(*play->CardPlayed)}}.dump());
}

void TapReport::OnGameEnded(const void*, const IEventInfo*) {
    _open = false;
}

void TapReport::LateUpdate() {
    if (!_open)
        return;
    // Settled once per request, so a pass panel that closes while the request is still open does
    // not turn a pass into a play.
    if (!_kindKnown) {
        _passing = TablePointer::IsPassing();
        _kindKnown = true;
    }
    const std::string line = TapsLine();
    // An empty line leaves _lastLine as it was: if the cards move and come back to the same
    // places, nothing is printed again.
    if (line.empty() || line == _lastLine)
        return;
    _lastLine = line;
    Print(line);
}

std::string TapReport::TapsLine() const {
    if (TablePointer::IsDragging())
        return {};
    Json cards = Json::array();
    for (const Card* card : _choices) {
        const platform::GameObject* hitbox = TablePointer::HitboxOf(*card);
        if (hitbox == nullptr)
            continue;
        // One moving choice withholds the whole line, since its neighbours' points may be about to
        // change too. A card that has left the fan or cannot be selected only drops out of the
        // list.
        if (TablePointer::IsMoving(*card))
            return {};
        if (!TablePointer::IsStill(*card))
            continue;
        if (const std::optional<platform::Vector2> point = TablePointer::ReachablePoint(*hitbox)) {
            Json tap = {{"card", CardNotation::Text(*card)}};
            // Adds x and y to the card's own object, giving {"card":"2C","x":120,"y":850}.
            tap.update(PointJson(*point));
            cards.push_back(tap);
        }
    }
    Json line = {{"request", _requests}, {"kind", _passing ? kPass : kPlay}, {"cards", cards}};
    const platform::GameObject* button = _passing ? TablePointer::PassButton() : nullptr;
    std::optional<platform::Vector2> buttonPoint;
    if (button != nullptr)
        buttonPoint = TablePointer::ReachablePoint(*button);
    // The button alone is worth a line: with no choice left to tap while passing, "cards" is empty
    // and "button" is still given. With neither there is nothing to print.
    if (buttonPoint)
        line["button"] = PointJson(*buttonPoint);
    else if (cards.empty())
        return {};
    return line.dump();
}

void TapReport::Print(const std::string& line) {
    _out << line << std::endl;
}
