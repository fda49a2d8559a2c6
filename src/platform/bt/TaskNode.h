#pragma once

#include <memory>
#include <string>

#include "platform/bt/Node.h"
#include "platform/bt/Task.h"

namespace platform::bt {

// The node that holds one leaf task, as the tree file named it.
class TaskNode final : public Node {
public:
    // `kind` is "Action" or "Condition"; `fallbackDescription` is shown when the task
    // gives no description of its own.
    TaskNode(std::string kind, std::string taskName, std::string fallbackDescription,
             std::unique_ptr<Task> task);

    Status Tick(Blackboard& blackboard) override { return _task->Tick(blackboard); }
    // "Action Patrol: Walk the walls", or "Action Patrol" with no text.
    std::string Label() const override;

private:
    std::string _kind;
    std::string _taskName;
    std::string _fallbackDescription;
    std::unique_ptr<Task> _task;
};

}  // namespace platform::bt
