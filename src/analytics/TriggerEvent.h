#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform {
class Component;
}

// Raised by TriggerEvent::Invoke when listeners threw: the others all ran first.
class TriggerEventException : public std::runtime_error {
public:
    explicit TriggerEventException(std::exception_ptr last)
        : std::runtime_error("Exception occurred during Event Invocation"), inner(std::move(last)) {}

    // The last listener's exception.
    std::exception_ptr inner;
};

// A one-shot notification with an optional time-out. Listeners added before it fires
// wait for it; those added afterwards run at once. With a time-out above 0 it fires by
// itself that many seconds of real time after it was made, calling onTimeOut instead
// of onSuccess (a trigger that already fired ignores its time-out). The time-out runs as
// a sequence on the owner and holds only a weak reference to the trigger's state, so
// either may go first.
class TriggerEvent {
public:
    using Callback = std::function<void()>;

    TriggerEvent(platform::Component& owner, Callback onSuccess, float timeOutSeconds,
                 Callback onTimeOut);

    bool HasFinished() const { return _state->hasFinished; }
    bool HasTimedOut() const { return _state->hasTimedOut; }

    void AddListener(Callback listener);
    // Fires once: onSuccess unless it timed out, then every listener in order. A later
    // call does nothing.
    void Invoke();

private:
    struct State {
        bool hasFinished = false;
        bool hasTimedOut = false;
        std::vector<Callback> listeners;
        Callback onSuccess;
        Callback onTimeOut;

        void Invoke();
        void TimeOut();
    };

    std::shared_ptr<State> _state;
};
