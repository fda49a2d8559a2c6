/*
 * Moves between named states and plays each one's tween. Play, SetTrigger and the exit check in
 * LateUpdate all reach ChangeTo, which leaves the old state, announces it, enters the new one and
 * then tries the waiting triggers. Listeners may call back into the animator during the
 * announcement; the _changes counter lets ChangeTo notice this and give way.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

namespace {
// currentState returns a reference, so the empty name needs storage that outlives the call.
const std::string kNoState;
}

void Animator::AddState(std::string name, Motion motion) {
    _states.push_back(State{std::move(name), std::move(motion), {}});
}

void Animator::AddTransition(std::string from, std::string trigger, std::string to) {
    _transitions.push_back(Transition{std::move(from), std::move(trigger), std::move(to)});
}

void Animator::AddExitTransition(std::string from, std::string to) {
    AddTransition(std::move(from), {}, std::move(to));
}

void Animator::Play(std::string_view state) {
    const int index = Find(state);
    if (index < 0) {
        Log::Warning("Animator on " + ToString() + " has no state named \"" + std::string(state) +
                     "\"");
        return;
    }
    _played = true;
    ChangeTo(index);
}

void Animator::SetTrigger(std::string_view trigger) {
    // An empty trigger marks an exit transition, so it is refused here; otherwise a caller could
    // leave a state before its motion ended.
    if (trigger.empty() || Follow(trigger))
        return;
    if (std::find(_pendingTriggers.begin(), _pendingTriggers.end(), trigger) ==
        _pendingTriggers.end())
        _pendingTriggers.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(_pendingTriggers, trigger);
}

const std::string& Animator::currentState() const {
    return _current < 0 ? kNoState : _states[static_cast<std::size_t>(_current)].name;
}

int Animator::AddStateExitListener(StateExitListener listener) {
    _listeners.emplace_back(_nextListenerId, std::move(listener));
    return _nextListenerId++;
}

void Animator::RemoveStateExitListener(int id) {
    std::erase_if(_listeners, [id](const auto& entry) { return entry.first == id; });
}

void Animator::OnEnable() {
    // The first enabling comes before Start, which picks the first state itself; only later ones
    // restart here.
    if (_started && !_states.empty())
        ChangeTo(0);
}

void Animator::Start() {
    _started = true;
    // _played stays set even if the played state has been left again, so the first state does not
    // override an early Play.
    if (!_played && _current < 0 && !_states.empty())
        ChangeTo(0);
}

void Animator::LateUpdate() {
    if (_current >= 0 && _states[static_cast<std::size_t>(_current)].tween.IsComplete())
        Follow({});
}

void Animator::OnDisable() {
    // Switched off, not left: no announcement.
    if (_current >= 0)
        _states[static_cast<std::size_t>(_current)].tween.Pause();
    _current = -1;
    // If a listener disables the animator in mid-change, this makes the interrupted ChangeTo stop
    // instead of entering its state.
    ++_changes;
}

void Animator::OnDestroy() {
    // The tweens were kept from killing themselves on completion, so they have to be ended here.
    for (State& state : _states)
        state.tween.Kill();
}

int Animator::Find(std::string_view state) const {
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].name == state)
            return static_cast<int>(i);
    }
    return -1;
}

void Animator::ChangeTo(int state) {
    const int change = ++_changes;
    if (_current >= 0) {
        State& left = _states[static_cast<std::size_t>(_current)];
        const AnimatorStateInfo info{left.name, left.tween.IsComplete()};
        left.tween.Pause();
        // Cleared before announcing, so a listener that calls Play does not leave and announce the
        // same state twice. If this change is number 5, that call makes it 6, and the comparison
        // below ends the outer change.
        _current = -1;
        Announce(info);
        if (_changes != change)
            return;
    }
    if (state < 0)
        return;
    _current = state;
    State& entered = _states[static_cast<std::size_t>(state)];
    if (entered.tween.IsValid()) {
        entered.tween.Restart();
    } else if (entered.motion) {
        entered.tween = entered.motion();
        // A completed tween must survive to be restarted on the next entry.
        entered.tween.SetAutoKill(false);
    }
    FollowPendingTriggers();
}

bool Animator::Follow(std::string_view trigger) {
    const std::string* target = Outgoing(trigger);
    if (target == nullptr)
        return false;
    // Consumed before the change: the state it leads to may use the same trigger.
    ResetTrigger(trigger);
    // Find gives -1 for an unknown target, so such a transition leads to no state, just like an
    // empty one.
    ChangeTo(target->empty() ? -1 : Find(*target));
    return true;
}

void Animator::FollowPendingTriggers() {
    for (const std::string& trigger : _pendingTriggers) {
        if (Outgoing(trigger) != nullptr) {
            // Follow erases the trigger from the list being walked, hence the copy and the
            // immediate return. Further waiting triggers are tried by the ChangeTo it calls.
            Follow(std::string(trigger));
            return;
        }
    }
}

const std::string* Animator::Outgoing(std::string_view trigger) const {
    if (_current < 0)
        return nullptr;
    const std::string& from = currentState();
    for (const Transition& transition : _transitions) {
        if (transition.trigger == trigger && transition.from == from)
            return &transition.to;
    }
    return nullptr;
}

void Animator::Announce(const AnimatorStateInfo& info) {
    // A copy: a listener may add or remove listeners.
    const auto listeners = _listeners;
    // A listener removed during this round is still called in it, and one added has to wait for
    // the next.
    for (const auto& [id, listener] : listeners)
        listener(*this, info);
}

}  // namespace platform
