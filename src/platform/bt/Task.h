#pragma once

#include <string>

#include "platform/bt/PooledObject.h"
#include "platform/bt/Status.h"

namespace platform::bt {

class Blackboard;

// A leaf of a tree, supplied by the game: derive from ActionTask or ConditionTask,
// register the type with a TaskRegistry and name it in the tree files.
class Task : public PooledObject {
public:
    virtual ~Task() = default;

    // One line for designers, which may quote the task's parameters ("Walk to the
    // North gate"); empty to show the registered description instead.
    virtual std::string Description() const { return {}; }

    // Initialises the task on its first tick, then runs it. Inline: a bot's decision
    // ticks a dozen tasks.
    Status Tick(Blackboard& blackboard) {
        if (!_initialized) {
            _initialized = true;
            OnInit(blackboard);
        }
        return Run(blackboard);
    }
    // Whether it has been ticked: a task never ticked is still as it was made.
    bool HasTicked() const { return _initialized; }

protected:
    // Once, before the task's first run, with its tree's blackboard.
    virtual void OnInit(Blackboard&) {}

private:
    virtual Status Run(Blackboard& blackboard) = 0;

    bool _initialized = false;
};

}  // namespace platform::bt
