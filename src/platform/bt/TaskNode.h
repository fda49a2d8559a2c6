#pragma once

#include <memory>
#include <string>

#include "platform/bt/Node.h"
#include "platform/bt/Task.h"

namespace platform::bt {

struct TaskType;

// The node that holds one leaf task, as the tree file named it.
class TaskNode final : public Node {
public:
    // `type` (its registry) must outlive the node: the node reads its name, kind and
    // description from it rather than keeping copies, so trees stay cheap to build.
    TaskNode(const TaskType& type, std::unique_ptr<Task> task);

    Status Tick(Blackboard& blackboard) override { return _task->Tick(blackboard); }
    // "Action Patrol: Walk the walls", or "Action Patrol" with no text; the registered
    // description stands in when the task gives none.
    std::string Label() const override;

private:
    const TaskType* _type;
    std::unique_ptr<Task> _task;
};

}  // namespace platform::bt
