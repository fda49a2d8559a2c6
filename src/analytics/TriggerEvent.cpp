/*
 * Runs a one-shot trigger whose state is shared, so that the time-out sequence can look at it
 * through a weak pointer without keeping it alive. A direct Invoke and an expired time-out both
 * end in State::Invoke, and hasFinished lets the first to complete win.
 */
#include "analytics/TriggerEvent.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/SequenceWaits.h"

namespace {

template <class State>
platform::Sequence TimeOutAfter(float seconds, std::weak_ptr<State> weak) {
    co_await platform::RealSeconds(seconds);
    // The locked pointer keeps the state alive through TimeOut, even if a callback destroys the
    // TriggerEvent.
    const auto state = weak.lock();
    if (!state)
        co_return;
    // A throwing listener must not take the frame loop down with it.
    try {
        state->TimeOut();
    } catch (const TriggerEventException& error) {
        platform::Log::Error(error.what());
    }
}

}  // namespace

TriggerEvent::TriggerEvent(platform::Component& owner, Callback onSuccess, float timeOutSeconds,
                           Callback onTimeOut)
    : _state(std::make_shared<State>()) {
    _state->onSuccess = std::move(onSuccess);
    _state->onTimeOut = std::move(onTimeOut);
    if (timeOutSeconds > 0.0f)
        owner.StartSequence(TimeOutAfter(timeOutSeconds, std::weak_ptr<State>(_state)));
}

void TriggerEvent::AddListener(Callback listener) {
    if (_state->hasFinished)
        listener();
    else
        _state->listeners.push_back(std::move(listener));
}

void TriggerEvent::Invoke() {
    _state->Invoke();
}

void TriggerEvent::State::Invoke() {
    if (hasFinished)
        return;
    if (!hasTimedOut && onSuccess)
        onSuccess();
    // Set after onSuccess, so a listener added from inside it is queued and still runs in the loop
    // below.
    hasFinished = true;
    std::exception_ptr last;
    // Swapped out first: a listener that adds another runs it at once, not twice.
    std::vector<Callback> queued;
    queued.swap(listeners);
    for (const Callback& listener : queued) {
        try {
            listener();
        } catch (...) {
            // Keeps going after a throw; a later exception replaces an earlier one.
            last = std::current_exception();
        }
    }
    if (last)
        throw TriggerEventException(last);
}

void TriggerEvent::State::TimeOut() {
    if (hasFinished)
        return;
    // Set before Invoke, which then skips onSuccess.
    hasTimedOut = true;
    if (onTimeOut)
        onTimeOut();
    Invoke();
}
