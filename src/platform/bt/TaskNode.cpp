/*
 * Wraps one task as a tree node and labels it from the registered type and the task's own text.
 */
#include "platform/bt/TaskNode.h"

#include <utility>

#include "platform/bt/TaskType.h"

namespace platform::bt {

// _task reads _owned, so _owned must stay declared before it.
TaskNode::TaskNode(const TaskType& type, std::unique_ptr<Task> task)
    : _type(&type), _owned(std::move(task)), _task(_owned.get()) {}

std::string TaskNode::Label() const {
    std::string description = _task->Description();
    if (description.empty())
        description = _type->description;
    std::string label = std::string(TaskKindName(_type->kind)) + " " + _type->name;
    return description.empty() ? label : label + ": " + description;
}

}  // namespace platform::bt
