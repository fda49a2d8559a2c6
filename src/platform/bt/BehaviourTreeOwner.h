#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "platform/bt/BehaviourTree.h"
#include "platform/bt/Blackboard.h"
#include "platform/core/Component.h"

namespace platform::bt {

// Runs a tree on a scene object: once per RunTree request, ticked once a frame in
// Update until it finishes, then reports the tree's success to that request's callback.
// Requests made while a run is going on wait their turn, one run each; the first tick
// of a run is in the Update after the request (the same frame when it came earlier).
class BehaviourTreeOwner : public Component {
public:
    using Completion = std::function<void(bool success)>;

    BehaviourTreeOwner() { SetUpdateIdle(true); }

    // Refused, with an error logged, while a run is going on.
    void SetTree(std::unique_ptr<BehaviourTree> tree);
    const BehaviourTree* tree() const { return _tree.get(); }
    // The tree's variables; they live with the owner, across runs.
    Blackboard& blackboard() { return _blackboard; }

    // A run without a tree logs an error and reports failure.
    void RunTree(Completion onComplete = {});
    // Drops the runs not yet started; a run already going on finishes without reporting.
    // For a requester that goes away before its answer.
    void CancelRuns();
    bool IsRunning() const { return _running; }

protected:
    void Update() override;

private:
    void Finish(bool success);
    // Frames without a run to tick skip this owner.
    void RefreshIdle() { SetUpdateIdle(!_running && _requests.empty()); }

    std::unique_ptr<BehaviourTree> _tree;
    Blackboard _blackboard;
    std::deque<Completion> _requests;
    bool _running = false;
};

}  // namespace platform::bt
