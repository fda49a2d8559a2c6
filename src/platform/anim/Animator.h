#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

namespace platform {

// A small state machine of named states, each playing a motion built in code from tweens
// (usually a sequence; its callbacks stand for animation events):
// - a state's motion is built the first time the state is entered and replayed from its
//   beginning on every later entry; leaving a state pauses its motion where it is;
// - when it starts (and whenever it is enabled again) the animator enters its first
//   state, unless a state was played before it started;
// - SetTrigger follows the transition with that trigger out of the current state; a
//   trigger with none waits until a state that has one is entered (or ResetTrigger);
// - an exit transition leaves a state when its motion has ended, checked after the
//   frame's tweens, so the next state is entered in the same frame (its motion moves
//   from the next one);
// - every state left is announced to the state-exit listeners.
class Animator : public Component {
public:
    using Motion = std::function<Tween()>;
    using StateExitListener = std::function<void(Animator&, const AnimatorStateInfo&)>;

    // A state with no motion stays until something moves the animator on.
    void AddState(std::string name, Motion motion = {});
    void AddTransition(std::string from, std::string trigger, std::string to);
    // Out of `from` once its motion has ended; to no state when `to` is empty.
    void AddExitTransition(std::string from, std::string to);

    // Enters the state now (again from its beginning when it is the current one), after
    // leaving the current one. An unknown name logs a warning and changes nothing.
    void Play(std::string_view state);
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    // Empty while in no state.
    const std::string& currentState() const;

    // Returns an id for RemoveStateExitListener.
    int AddStateExitListener(StateExitListener listener);
    void RemoveStateExitListener(int id);

protected:
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct State {
        std::string name;
        Motion motion;
        Tween tween;
    };
    struct Transition {
        std::string from;
        // Empty for an exit transition.
        std::string trigger;
        std::string to;
    };

    // -1 when there is no such state.
    int Find(std::string_view state) const;
    // Leaves the current state (announcing it) and enters `state` (-1: none).
    void ChangeTo(int state);
    // Follows the transition out of the current state with `trigger` (empty: the exit
    // transition), if there is one.
    bool Follow(std::string_view trigger);
    // Where the current state's transition with `trigger` leads; null when it has none.
    const std::string* Outgoing(std::string_view trigger) const;
    void FollowPendingTriggers();
    void Announce(const AnimatorStateInfo& info);

    std::vector<State> _states;
    std::vector<Transition> _transitions;
    std::vector<std::string> _pendingTriggers;
    std::vector<std::pair<int, StateExitListener>> _listeners;
    int _current = -1;
    int _nextListenerId = 1;
    // Counts state changes, so a change made by a listener wins over the one it interrupts.
    int _changes = 0;
    bool _played = false;
    bool _started = false;
};

}  // namespace platform
