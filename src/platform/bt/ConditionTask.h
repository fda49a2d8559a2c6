#pragma once

#include "platform/bt/Task.h"

namespace platform::bt {

// A leaf that answers a question in the tick it is asked: SUCCESS for true, FAILURE
// for false. It never runs across ticks.
class ConditionTask : public Task {
protected:
    virtual bool OnCheck(Blackboard& blackboard) = 0;

private:
    // Inline: a task node that knows its task's type calls the check directly.
    Status Run(Blackboard& blackboard) final {
        return OnCheck(blackboard) ? Status::Success : Status::Failure;
    }
};

}  // namespace platform::bt
