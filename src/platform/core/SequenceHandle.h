#pragma once

#include <memory>

namespace platform {

class SequenceRunner;

// Names a started sequence, to ask whether it still runs or to stop it with
// Component::StopSequence. Empty (never running) when default-constructed or when
// the sequence could not start.
class SequenceHandle {
public:
    SequenceHandle() = default;

    // Started and neither finished nor stopped.
    bool IsRunning() const;

private:
    friend class SequenceScheduler;
    friend class Component;
    explicit SequenceHandle(std::weak_ptr<SequenceRunner> runner) : _runner(std::move(runner)) {}

    std::weak_ptr<SequenceRunner> _runner;
};

}  // namespace platform
