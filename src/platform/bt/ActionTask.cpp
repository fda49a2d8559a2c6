/*
 * Runs an action over repeated ticks: the first Run calls OnExecute, later ones OnUpdate, until an
 * EndAction overload stores an outcome.
 */
#include "platform/bt/ActionTask.h"

namespace platform::bt {

void ActionTask::EndAction() {
    FinishAction(true);
}

void ActionTask::EndAction(bool success) {
    FinishAction(success);
}

void ActionTask::EndAction(std::optional<bool> success) {
    FinishAction(success.value_or(false));
}

void ActionTask::FinishAction(bool success) {
    _outcome = success;
}

Status ActionTask::Run(Blackboard& blackboard) {
    if (_running) {
        OnUpdate(blackboard);
    } else {
        _running = true;
        // Cleared before OnExecute, which may already end the action within the same call.
        _outcome.reset();
        OnExecute(blackboard);
    }
    if (!_outcome)
        return Status::Running;
    _running = false;
    return *_outcome ? Status::Success : Status::Failure;
}

}  // namespace platform::bt
