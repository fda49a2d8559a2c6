#include "engine/EventSystemHandler.h"

#include <algorithm>
#include <cstdint>

#include "engine/CallbackSnapshot.h"

EventSystemHandler& EventSystemHandler::Instance() {
    // Deliberately leaked: a static object would be destroyed at exit before
    // listeners that unsubscribe from their own destructors.
    static EventSystemHandler* const _instance = new EventSystemHandler();
    return *_instance;
}

EventSystemHandler::CallbackList* EventSystemHandler::Find(std::string_view eventName) {
    // Constants lie at least a few bytes apart: their address picks the slot.
    const auto address = reinterpret_cast<std::uintptr_t>(eventName.data());
    RecentName& recent = recentNames[(address >> 3) % kRecentNames];
    // The address may hold another name by now (a caller's own string): the characters
    // are compared too.
    if (recent.key != nullptr && recent.data == eventName.data() && *recent.key == eventName)
        return recent.callbacks;
    const auto entry = eventsDelegates.find(eventName);
    if (entry == eventsDelegates.end())
        return nullptr;
    recent = RecentName{eventName.data(), &entry->first, &entry->second};
    return &entry->second;
}

void EventSystemHandler::SubscribeToEvent(std::string_view eventName, EventCallback callback) {
    if (CallbackList* callbacks = Find(eventName)) {
        callbacks->push_back(callback);
        return;
    }
    eventsDelegates.emplace(std::string(eventName), CallbackList{callback});
}

void EventSystemHandler::UnsubscribeToEvent(std::string_view eventName, EventCallback callback) {
    CallbackList* found = Find(eventName);
    if (found == nullptr) {
        return;
    }
    CallbackList& callbacks = *found;
    const auto last = std::find(callbacks.rbegin(), callbacks.rend(), callback);
    if (last != callbacks.rend()) {
        callbacks.erase(std::next(last).base());
    }
}

void EventSystemHandler::DispatchEvent(std::string_view eventName, const void* sender,
                                       const IEventInfo* eventInfo) {
    const CallbackList* callbacks = Find(eventName);
    if (callbacks == nullptr) {
        return;
    }
    // Copied first: callbacks may change or empty the list.
    const CallbackSnapshot<EventCallback> invocation(*callbacks);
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
