/*
 * Turns scoring events on the shared EventSystemHandler into text lines that tests can compare
 * word for word. The constructor subscribes one Record instance per event name, and the destructor
 * takes the same callbacks off again. Lines of all four events go into one vector, so the order
 * between different events is kept as well.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/BasePlayer.h"
#include "engine/EventCallback.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/ScoreModificationInfo.h"
#include "engine/events/ScoreTracking.h"

// Listens to the scoring events and keeps one line per dispatch, in order:
//   "OpponentReceiveHearts Bot1 2", "OpponentReceivedQueen Bot1",
//   "OnShootingToTheMoon Bot1 26 15000", "OnPlayerScoreModified 200 = 200 'Opponent ...'".
class BusRecorder {
public:
    BusRecorder() {
        Subscribe<&EventsIDs::ON_OPPONENT_RECEIVE_HEARTS>();
        Subscribe<&EventsIDs::ON_OPPONENT_RECEIVE_QUEEN_SPADES>();
        Subscribe<&EventsIDs::ON_SHOOTING_TO_THE_MOON>();
        Subscribe<&EventsIDs::ON_PLAYER_SCORE_MODIFIED>();
    }
    ~BusRecorder() {
        for (const auto& [name, callback] : _subscriptions)
            EventSystemHandler::Instance().UnsubscribeToEvent(name, callback);
    }
    // The callbacks are bound to this object's address; a copy would hold the original's
    // subscriptions and remove them when it dies.
    BusRecorder(const BusRecorder&) = delete;
    BusRecorder& operator=(const BusRecorder&) = delete;

    // The lines of one event only.
    std::vector<std::string> Of(std::string_view eventName) const {
        std::vector<std::string> lines;
        for (const std::string& line : events) {
            // The space after the name must match too, so an event whose name merely begins with
            // `eventName` is left out.
            if (line.starts_with(eventName) && line.size() > eventName.size() &&
                line[eventName.size()] == ' ')
                lines.push_back(line);
        }
        return lines;
    }

    std::vector<std::string> events;

private:
    template <const std::string_view* Name>
    void Subscribe() {
        const EventCallback callback = EventCallback::Bind<&BusRecorder::Record<Name>>(this);
        EventSystemHandler::Instance().SubscribeToEvent(*Name, callback);
        _subscriptions.emplace_back(*Name, callback);
    }

    // The event name comes from the template argument and the layout from the record's dynamic
    // type. A null or unrelated record fails both casts and leaves the bare name, which Of does
    // not return because no space follows it.
    template <const std::string_view* Name>
    void Record(const void*, const IEventInfo* info) {
        std::string line(*Name);
        if (const auto* tracking = dynamic_cast<const ScoreTracking*>(info)) {
            line += " " + tracking->Player->Name();
            if (*Name != EventsIDs::ON_OPPONENT_RECEIVE_QUEEN_SPADES)
                line += " " + std::to_string(tracking->Amount);
            if (*Name == EventsIDs::ON_SHOOTING_TO_THE_MOON)
                line += " " + std::to_string(tracking->VantorScore);
        } else if (const auto* score = dynamic_cast<const ScoreModificationInfo*>(info)) {
            line += " " + std::to_string(score->IncreasedPoints) + " = " +
                    std::to_string(score->TotalScore) + " '" + score->Reason + "'";
        }
        events.push_back(line);
    }

    std::vector<std::pair<std::string_view, EventCallback>> _subscriptions;
};
