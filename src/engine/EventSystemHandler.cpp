#include "engine/EventSystemHandler.h"

#include <algorithm>

#include "engine/CallbackSnapshot.h"

EventSystemHandler& EventSystemHandler::Instance() {
    // Deliberately leaked: a static object would be destroyed at exit before
    // listeners that unsubscribe from their own destructors.
    static EventSystemHandler* const _instance = new EventSystemHandler();
    return *_instance;
}

void EventSystemHandler::SubscribeToEvent(std::string_view eventName, EventCallback callback) {
    auto entry = eventsDelegates.find(eventName);
    if (entry == eventsDelegates.end()) {
        entry = eventsDelegates.emplace(std::string(eventName), std::vector<EventCallback>()).first;
    }
    entry->second.push_back(callback);
}

void EventSystemHandler::UnsubscribeToEvent(std::string_view eventName, EventCallback callback) {
    const auto entry = eventsDelegates.find(eventName);
    if (entry == eventsDelegates.end()) {
        return;
    }
    std::vector<EventCallback>& callbacks = entry->second;
    const auto last = std::find(callbacks.rbegin(), callbacks.rend(), callback);
    if (last != callbacks.rend()) {
        callbacks.erase(std::next(last).base());
    }
}

void EventSystemHandler::DispatchEvent(std::string_view eventName, const void* sender,
                                       const IEventInfo* eventInfo) {
    const auto entry = eventsDelegates.find(eventName);
    if (entry == eventsDelegates.end()) {
        return;
    }
    // No reference into the map survives this line: callbacks may rehash or clear it.
    const CallbackSnapshot<EventCallback> invocation(entry->second);
    for (const EventCallback& callback : invocation.Callbacks()) {
        callback(sender, eventInfo);
    }
}

void EventSystemHandler::SetSubscribed(bool subscribed,
                                       std::initializer_list<Subscription> subscriptions) {
    for (const auto& [eventName, callback] : subscriptions) {
        if (subscribed)
            SubscribeToEvent(eventName, callback);
        else
            UnsubscribeToEvent(eventName, callback);
    }
}

void EventSystemHandler::CleanAllEvents() {
    // The entries stay, emptied: every match subscribes to the same names again.
    for (auto& [eventName, callbacks] : eventsDelegates)
        callbacks.clear();
}
