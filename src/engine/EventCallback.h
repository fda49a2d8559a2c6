#pragma once

#include "engine/events/IEventInfo.h"

// One listener of the event bus: a receiver and the member function to call on it.
// Two callbacks are equal when they name the same receiver and the same method, so
// a listener unsubscribes with a freshly bound copy:
//   bus.SubscribeToEvent(EventsIDs::GAME_ENDED, EventCallback::Bind<&Match::OnGameEnded>(this));
//   bus.UnsubscribeToEvent(EventsIDs::GAME_ENDED, EventCallback::Bind<&Match::OnGameEnded>(this));
// The method is a template argument, so each method gets its own thunk and the
// thunk's address identifies it; a call is one indirect call, with no allocation.
class EventCallback {
    template <class M>
    struct MemberOf;
    template <class T>
    struct MemberOf<void (T::*)(const void*, const IEventInfo*)> {
        using Class = T;
    };
    template <class T>
    struct MemberOf<void (T::*)(const void*, const IEventInfo*) const> {
        using Class = const T;
    };

public:
    // A callback that does nothing.
    EventCallback() = default;

    // Binds `void T::Method(const void* sender, const IEventInfo* info)` (const or not).
    // The receiver is converted to the class that declares Method, so binding through
    // a derived pointer gives the same callback as binding through the base.
    template <auto Method>
    static EventCallback Bind(typename MemberOf<decltype(Method)>::Class* receiver) {
        return EventCallback(receiver, &CallMember<Method>);
    }

    // Binds a free or static function `void Function(const void* sender, const IEventInfo* info)`.
    template <void (*Function)(const void*, const IEventInfo*)>
    static EventCallback Bind() {
        return EventCallback(nullptr, &CallFunction<Function>);
    }

    // sender is the announcing object; info is the event's record, null for events without one.
    void operator()(const void* sender, const IEventInfo* info) const {
        _thunk(_receiver, sender, info);
    }

    friend bool operator==(const EventCallback&, const EventCallback&) = default;

private:
    using Thunk = void (*)(void* receiver, const void* sender, const IEventInfo* info);

    template <auto Method>
    static void CallMember(void* receiver, const void* sender, const IEventInfo* info) {
        using Class = typename MemberOf<decltype(Method)>::Class;
        (static_cast<Class*>(receiver)->*Method)(sender, info);
    }

    template <void (*Function)(const void*, const IEventInfo*)>
    static void CallFunction(void*, const void* sender, const IEventInfo* info) {
        Function(sender, info);
    }

    static void DoNothing(void*, const void*, const IEventInfo*) {}

    EventCallback(const void* receiver, Thunk thunk)
        : _receiver(const_cast<void*>(receiver)), _thunk(thunk) {}

    void* _receiver = nullptr;
    Thunk _thunk = &DoNothing;
};
