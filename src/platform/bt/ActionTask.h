#pragma once

#include <optional>

#include "platform/bt/Task.h"

namespace platform::bt {

// A leaf that does something. A run starts with OnExecute; the action ends when it
// calls one of the EndAction forms. An action that has not ended by the end of
// OnExecute is RUNNING, and OnUpdate is called on each later tick until it ends.
//
// The EndAction forms are virtual so that a base class for a family of actions can
// refuse manual ending: it overrides all three (overriding one hides the others) and
// ends its runs itself through FinishAction, which cannot be overridden.
class ActionTask : public Task {
protected:
    // The first tick of a run.
    virtual void OnExecute(Blackboard& blackboard) = 0;
    // Each later tick while the run has not ended.
    virtual void OnUpdate(Blackboard&) {}

    // Ends the run with success.
    virtual void EndAction();
    virtual void EndAction(bool success);
    // Ends the run; no answer counts as failure.
    virtual void EndAction(std::optional<bool> success);

    void FinishAction(bool success);

private:
    Status Run(Blackboard& blackboard) final;

    bool _running = false;
    std::optional<bool> _outcome;
};

}  // namespace platform::bt
