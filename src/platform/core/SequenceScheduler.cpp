#include "platform/core/SequenceScheduler.h"

#include <algorithm>

#include "platform/core/SequenceRunner.h"

namespace platform {

bool SequenceHandle::IsRunning() const {
    const std::shared_ptr<SequenceRunner> runner = _runner.lock();
    return runner && !runner->IsFinished() && !runner->IsStopRequested();
}

SequenceScheduler::~SequenceScheduler() {
    // Copies: a frame's destructors may stop other sequences.
    const auto runners = _runners;
    for (const auto& runner : runners)
        runner->Stop();
}

SequenceHandle SequenceScheduler::Start(const Component& owner, Sequence sequence) {
    auto runner = std::make_shared<SequenceRunner>(owner, std::move(sequence));
    _runners.push_back(runner);
    runner->Begin();
    return SequenceHandle(runner);
}

void SequenceScheduler::StopAll(const Component& owner) {
    // Every component asks when it goes away; most own no sequence.
    const auto owned = [&owner](const auto& runner) { return &runner->owner() == &owner; };
    if (std::none_of(_runners.begin(), _runners.end(), owned))
        return;
    const auto runners = _runners;
    for (const auto& runner : runners) {
        if (&runner->owner() == &owner)
            runner->Stop();
    }
}

void SequenceScheduler::Step() {
    const std::size_t count = _runners.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy keeps the runner alive while it runs, whatever it stops or starts.
        const std::shared_ptr<SequenceRunner> runner = _runners[i];
        runner->Step();
    }
    std::erase_if(_runners, [](const auto& runner) { return runner->IsFinished(); });
}

}  // namespace platform
