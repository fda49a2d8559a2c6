/*
 * Puts pauses, a quit and thinking time in front of a wrapped policy's decisions. Both Choose
 * methods number the decision, then either call the policy at once or start Script on the host,
 * which ends by making that same call. The reply is left to the policy, so a decision at which the
 * human quits gets no answer from here. WantsFrameTime reads _running and _waitingOnTime to tell a
 * wait on the clock from a wait for the next frame.
 */
#include "app/headless/HumanTiming.h"

#include <utility>

#include "match/AbortController.h"
#include "match/MatchController.h"
#include "match/PauseController.h"
#include "platform/core/Component.h"
#include "platform/core/SequenceWaits.h"

HumanTiming::HumanTiming(std::unique_ptr<HumanPolicy> policy, HumanTimingOptions options,
                         platform::Component& host, MatchController& match, PauseController& pause)
    : _policy(std::move(policy)), _options(options), _host(host), _match(match), _pause(pause) {}

void HumanTiming::ChoosePass(const BasePlayer& human, const CardList& hand, Answer answer) {
    const int decision = ++_decisions;
    if (!TakesTime(decision)) {
        _policy->ChoosePass(human, hand, std::move(answer));
        return;
    }
    // The human and the hand are captured by reference, so they must live until the script ends,
    // possibly many frames later; the answer is copied.
    _running = _host.StartSequence(Script(
        decision, [this, &human, &hand, answer] { _policy->ChoosePass(human, hand, answer); }));
}

void HumanTiming::ChoosePlay(const BasePlayer& human, const CardList& playable,
                             const RoundDescription& round, Answer answer) {
    const int decision = ++_decisions;
    if (!TakesTime(decision)) {
        _policy->ChoosePlay(human, playable, round, std::move(answer));
        return;
    }
    _running = _host.StartSequence(Script(decision, [this, &human, &playable, &round, answer] {
        _policy->ChoosePlay(human, playable, round, answer);
    }));
}

bool HumanTiming::TakesTime(int decision) const {
    return decision <= _options.pauses || decision == _options.abandonAt ||
           _options.thinkSeconds > 0.0f;
}

bool HumanTiming::WantsFrameTime() const {
    // Checked first, so _waitingOnTime counts only while a script runs.
    if (!_running.IsRunning())
        return false;
    const AbortController* dialog = _pause.abortController();
    return _waitingOnTime || _pause.IsTransitioning() ||
           (dialog != nullptr && dialog->IsTransitioning());
}

platform::Sequence HumanTiming::WaitSeconds(float seconds) {
    _waitingOnTime = true;
    co_await platform::Seconds(seconds);
    _waitingOnTime = false;
}

platform::Sequence HumanTiming::Script(int decision, std::function<void()> decide) {
    if (decision <= _options.pauses)
        co_await PressPause();
    // Pauses come first: with pauses = 3 and abandonAt = 3, the third decision pauses and then
    // quits, without thinking.
    if (decision == _options.abandonAt) {
        co_await Quit();
        co_return;
    }
    if (_options.thinkSeconds > 0.0f)
        co_await WaitSeconds(_options.thinkSeconds);
    decide();
}

platform::Sequence HumanTiming::PressPause() {
    // Read before the press, so it describes the state the press meets.
    const bool opensPauseScreen = !_pause.reachedPauseLimit();
    _match.UserRequestedPause();
    if (opensPauseScreen) {
        co_await WaitSeconds(HumanTimingOptions::kPauseSeconds);
        _pause.UserSelectsGo();
        while (_pause.IsTransitioning())
            co_await platform::NextFrame();
        co_return;
    }
    AbortController* dialog = _pause.abortController();
    if (dialog == nullptr)
        co_return;
    while (!dialog->IsBodyShown())
        co_await platform::NextFrame();
    dialog->UserSelectsGo();
    // Holds the decision back until the dialog has gone.
    while (dialog->IsShown())
        co_await platform::NextFrame();
}

platform::Sequence HumanTiming::Quit() {
    _match.UserRequestedEnd();
    AbortController* dialog = _pause.abortController();
    if (dialog == nullptr)
        co_return;
    while (!dialog->IsBodyShown())
        co_await platform::NextFrame();
    dialog->UserSelectsQuit();
}
