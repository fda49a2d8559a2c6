#include "platform/bt/TaskNode.h"

#include <utility>

namespace platform::bt {

TaskNode::TaskNode(std::string kind, std::string taskName, std::string fallbackDescription,
                   std::unique_ptr<Task> task)
    : _kind(std::move(kind)),
      _taskName(std::move(taskName)),
      _fallbackDescription(std::move(fallbackDescription)),
      _task(std::move(task)) {}

std::string TaskNode::Label() const {
    std::string description = _task->Description();
    if (description.empty())
        description = _fallbackDescription;
    std::string label = _kind + " " + _taskName;
    return description.empty() ? label : label + ": " + description;
}

}  // namespace platform::bt
