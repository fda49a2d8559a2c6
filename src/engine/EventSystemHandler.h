#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/EventCallback.h"
#include "engine/EventNameMap.h"
#include "engine/events/IEventInfo.h"

// The process-wide publish/subscribe bus, keyed by event name (EventsIDs).
// - Callbacks of a name run synchronously, in subscription order, inside DispatchEvent.
// - A dispatch keeps the list it started with: subscribing, unsubscribing or
//   clearing from inside a callback changes only later dispatches. The list is a
//   copy, so a listener destroyed by an earlier callback of the same dispatch
//   would still be called: never destroy a listener inside a dispatch it hears.
// - An exception from a callback leaves DispatchEvent; the callbacks after it do not run.
// - Main thread only; no locks.
class EventSystemHandler {
public:
    // The single bus, created on first use and never destroyed, so listeners may
    // unsubscribe from their destructors even while the program exits.
    static EventSystemHandler& Instance();

    EventSystemHandler(const EventSystemHandler&) = delete;
    EventSystemHandler& operator=(const EventSystemHandler&) = delete;

    // Appends callback to the name's list; the same callback twice runs twice.
    void SubscribeToEvent(std::string_view eventName, EventCallback callback);
    // Removes the last callback equal to this one (same receiver, same method).
    // An unknown name is left alone: no entry is created for it.
    void UnsubscribeToEvent(std::string_view eventName, EventCallback callback);
    // Runs the name's callbacks with sender (the announcing object) and eventInfo
    // (may be null). A name nobody subscribed to is ignored.
    void DispatchEvent(std::string_view eventName, const void* sender,
                       const IEventInfo* eventInfo = nullptr);
    // One (name, callback) pair of a listener's subscriptions.
    using Subscription = std::pair<std::string_view, EventCallback>;
    // Subscribes every pair, or unsubscribes them: one list serves both ways, so the
    // two cannot drift apart.
    void SetSubscribed(bool subscribed, std::initializer_list<Subscription> subscriptions);
    // Forgets every subscription, at the end of a match.
    void CleanAllEvents();

private:
    using CallbackList = std::vector<EventCallback>;
    // A name's list as last found from the same characters' address: callers pass the
    // same few constants, so a hit costs one compare of the name instead of a search.
    struct RecentName {
        const char* data = nullptr;
        const std::string* key = nullptr;
        CallbackList* callbacks = nullptr;
    };
    static constexpr std::size_t kRecentNames = 64;

    EventSystemHandler() = default;

    // The name's list, or null when nobody has ever subscribed to it.
    CallbackList* Find(std::string_view eventName);

    // An entry exists from the first subscription on, even once its list is empty or
    // cleared: the recent names point into its nodes, which never move.
    EventNameMap<CallbackList> eventsDelegates;
    std::array<RecentName, kRecentNames> recentNames;
};
