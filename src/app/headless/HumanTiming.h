#pragma once

#include <memory>

#include "app/headless/HumanPolicy.h"
#include "platform/core/Sequence.h"
#include "platform/core/SequenceHandle.h"

class MatchController;
class PauseController;
namespace platform {
class Component;
}

// What the simulated human does with the clock around its decisions, counted from 1.
struct HumanTimingOptions {
    // Each decision holds the clock this long before it is answered.
    float thinkSeconds = 0.0f;
    // At this decision the human opens the abort dialog and confirms the quit; 0: never.
    int abandonAt = 0;
    // Before each of its first `pauses` decisions the human presses pause and resumes
    // after kPauseSeconds; once the pauses are used up the press opens the abort dialog
    // instead, and the human stays.
    int pauses = 0;

    static constexpr float kPauseSeconds = 1.0f;

    bool TakesTime() const { return thinkSeconds > 0.0f || abandonAt > 0 || pauses > 0; }
};

// Wraps the human's policy: before a decision reaches it, the human pauses, quits or
// thinks as the options say, through the match's controllers as a player would, on
// frames of game time. Decisions without anything to do pass straight through.
class HumanTiming final : public HumanPolicy {
public:
    // `host` runs the waits; the controllers are the match's. None is owned.
    HumanTiming(std::unique_ptr<HumanPolicy> policy, HumanTimingOptions options,
                platform::Component& host, MatchController& match, PauseController& pause);

    void ChoosePass(const BasePlayer& human, const CardList& hand, Answer answer) override;
    void ChoosePlay(const BasePlayer& human, const CardList& playable,
                    const RoundDescription& round, Answer answer) override;

    // The next frame must carry game time: the human waits on the clock, or a pause or
    // abort screen is opening or closing. Waiting for the next frame alone takes none.
    bool WantsFrameTime() const;
    // Decisions asked so far.
    int Decisions() const { return _decisions; }

private:
    // The human pauses, quits or thinks before this decision.
    bool TakesTime(int decision) const;
    // Pauses, quits or thinks, then (unless it quit) runs `decide`, which asks the
    // wrapped policy.
    platform::Sequence Script(int decision, std::function<void()> decide);
    platform::Sequence PressPause();
    platform::Sequence Quit();
    platform::Sequence WaitSeconds(float seconds);

    std::unique_ptr<HumanPolicy> _policy;
    HumanTimingOptions _options;
    platform::Component& _host;
    MatchController& _match;
    PauseController& _pause;
    platform::SequenceHandle _running;
    int _decisions = 0;
    bool _waitingOnTime = false;
};
