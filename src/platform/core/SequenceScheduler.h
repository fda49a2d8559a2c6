#pragma once

#include <memory>
#include <vector>

#include "platform/core/Sequence.h"
#include "platform/core/SequenceHandle.h"

namespace platform {

class Component;
class SequenceRunner;

// Every running sequence of the application, resumed once per frame in start order.
class SequenceScheduler {
public:
    SequenceScheduler() = default;
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;
    ~SequenceScheduler();

    // Runs the sequence until its first suspension and keeps it if it has not finished.
    SequenceHandle Start(const Component& owner, Sequence sequence);
    void StopAll(const Component& owner);
    // Resumes the sequences whose waits are over; those started during this call wait
    // for the next frame.
    void Step();

private:
    std::vector<std::shared_ptr<SequenceRunner>> _runners;
};

}  // namespace platform
