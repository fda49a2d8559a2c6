/*
 * Turns the check's yes or no into a finished Status.
 */
#include "platform/bt/ConditionTask.h"

namespace platform::bt {

Status ConditionTask::Run(Blackboard& blackboard) {
    return OnCheck(blackboard) ? Status::Success : Status::Failure;
}

}  // namespace platform::bt
