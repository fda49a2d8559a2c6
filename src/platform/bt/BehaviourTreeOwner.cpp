/*
 * Queues run requests and plays them one at a time. RunTree appends a callback, Update ticks the
 * tree on behalf of the front one, and Finish takes that one off and reports to it. While a run is
 * going on, the front of _requests belongs to it, and the entries behind it are still waiting.
 */
#include "platform/bt/BehaviourTreeOwner.h"

#include <cstddef>
#include <utility>

#include "platform/core/Log.h"

namespace platform::bt {

void BehaviourTreeOwner::SetTree(std::unique_ptr<BehaviourTree> tree) {
    if (_running) {
        Log::Error("BehaviourTreeOwner :: " + ToString() + " cannot change its tree while it runs");
        return;
    }
    _tree = std::move(tree);
}

void BehaviourTreeOwner::RunTree(Completion onComplete) {
    _requests.push_back(std::move(onComplete));
    RefreshIdle();
}

void BehaviourTreeOwner::CancelRuns() {
    const std::size_t started = _running ? 1 : 0;
    _requests.erase(_requests.begin() + static_cast<std::ptrdiff_t>(started), _requests.end());
    // The entry stays, emptied, because Finish still takes the front one off when the run ends.
    if (_running)
        _requests.front() = nullptr;
    RefreshIdle();
}

void BehaviourTreeOwner::Update() {
    if (!_running) {
        if (_requests.empty())
            return;
        _running = true;
    }
    if (!_tree) {
        Log::Error("BehaviourTreeOwner :: " + ToString() + " has no tree to run");
        Finish(false);
        return;
    }
    const Status status = _tree->Tick(_blackboard);
    if (status != Status::Running)
        Finish(status == Status::Success);
}

void BehaviourTreeOwner::Finish(bool success) {
    // Taken off first: the callback may well ask for the next run.
    Completion onComplete = std::move(_requests.front());
    _requests.pop_front();
    // Cleared before the callback, so that a SetTree from there is not refused.
    _running = false;
    RefreshIdle();
    if (onComplete)
        onComplete(success);
}

}  // namespace platform::bt
