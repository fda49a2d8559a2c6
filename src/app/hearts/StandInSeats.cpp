/*
 * Seats a first-card policy at the table, wrapped so that it decides only while no pause screen or
 * abort dialog is in the way. Each request passes through Decide, which forwards it at once or
 * starts a sequence on the host component that waits for the table to be uncovered.
 */
#include "app/hearts/StandInSeats.h"

#include <functional>
#include <utility>

#include "app/headless/HeadlessTable.h"
#include "match/AbortController.h"
#include "match/MatchController.h"
#include "match/PauseController.h"
#include "platform/core/SequenceWaits.h"

namespace {

// A player cannot touch the table under the pause screen or the abort dialog: the
// stand-in waits for them to close before it plays.
class PlaysWhenTheTableShows final : public HumanPolicy {
public:
    PlaysWhenTheTableShows(std::unique_ptr<HumanPolicy> policy, platform::Component& host,
                           const PauseController& pause)
        : _policy(std::move(policy)), _host(host), _pause(pause) {}

    void ChoosePass(const BasePlayer& human, const CardList& hand, Answer answer) override {
        // The player and the cards are captured by reference, so they must stay alive until a
        // delayed decision is made; the answer callback is copied.
        Decide([this, &human, &hand, answer] { _policy->ChoosePass(human, hand, answer); });
    }
    void ChoosePlay(const BasePlayer& human, const CardList& playable,
                    const RoundDescription& round, Answer answer) override {
        Decide([this, &human, &playable, &round, answer] {
            _policy->ChoosePlay(human, playable, round, answer);
        });
    }

private:
    bool TableIsCovered() const {
        // There may be no abort controller, in which case only the pause state counts.
        const AbortController* dialog = _pause.abortController();
        return _pause.isPaused() || _pause.IsTransitioning() ||
               (dialog != nullptr && dialog->IsShown());
    }

    void Decide(std::function<void()> decide) {
        if (!TableIsCovered()) {
            decide();
            return;
        }
        _host.StartSequence(DecideOnceUncovered(std::move(decide)));
    }

    // The callback is taken by value so that it lives in the coroutine across the waits; a
    // reference would dangle once Decide returned.
    platform::Sequence DecideOnceUncovered(std::function<void()> decide) {
        // All conditions are tested again each frame, so a dialog that opens as the pause screen
        // closes keeps the decision waiting.
        while (TableIsCovered())
            co_await platform::NextFrame();
        decide();
    }

    std::unique_ptr<HumanPolicy> _policy;
    platform::Component& _host;
    const PauseController& _pause;
};

}  // namespace

// The pause controller is dereferenced while the members are initialised, so it must exist by
// then. The wrapper only stores the reference to this component, which is still under
// construction.
StandInSeats::StandInSeats(const BaseMatchScene::Parts& parts)
    : _parts(parts),
      _policy(
          std::make_unique<PlaysWhenTheTableShows>(MakeFirstCardPolicy(), *this, *parts.pause)) {
    // The policy remains owned by this component.
    parts.table->SetHumanPolicy(*_policy);
    parts.match->SetSeatBrains(*this);
}
