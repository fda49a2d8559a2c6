/*
 * Runs OnInit once, before the first Run, and returns Run's status.
 */
#include "platform/bt/Task.h"

namespace platform::bt {

Status Task::Tick(Blackboard& blackboard) {
    if (!_initialized) {
        _initialized = true;
        OnInit(blackboard);
    }
    return Run(blackboard);
}

}  // namespace platform::bt
