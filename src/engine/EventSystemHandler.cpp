#include "engine/EventSystemHandler.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// The callbacks a dispatch runs, copied when it starts so that callbacks may
// change the bus under it. Up to 16 callbacks (a match's lists hold a handful)
// stay on the stack, so a dispatch usually allocates nothing.
class InvocationList {
public:
    explicit InvocationList(const std::vector<EventCallback>& callbacks) {
        if (callbacks.size() <= _inline.size()) {
            std::copy(callbacks.begin(), callbacks.end(), _inline.begin());
            _callbacks = std::span(_inline.data(), callbacks.size());
        } else {
            _overflow = callbacks;
            _callbacks = std::span(_overflow);
        }
    }
    InvocationList(const InvocationList&) = delete;
    InvocationList& operator=(const InvocationList&) = delete;

    std::span<const EventCallback> Callbacks() const { return _callbacks; }

private:
    std::array<EventCallback, 16> _inline;
    std::vector<EventCallback> _overflow;
    std::span<const EventCallback> _callbacks;
};

}  // namespace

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
    const InvocationList invocation(entry->second);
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
    eventsDelegates.clear();
}
