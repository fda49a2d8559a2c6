#pragma once

#include <memory>
#include <string>

#include "platform/bt/Node.h"
#include "platform/bt/Task.h"

namespace platform::bt {

struct TaskType;

// The node that holds one leaf task, as the tree file named it.
class TaskNode : public Node {
public:
    // `type` (its registry) must outlive the node: the node reads its name, kind and
    // description from it rather than keeping copies, so trees stay cheap to build.
    // Its tree is never renewed: only a tree whose tasks all copy a prototype is.
    TaskNode(const TaskType& type, std::unique_ptr<Task> task);

    Status Tick(Blackboard& blackboard) override { return _task->Tick(blackboard); }
    // "Action Patrol: Walk the walls", or "Action Patrol" with no text; the registered
    // description stands in when the task gives none.
    std::string Label() const override;

protected:
    // For a node that stores its task itself; `task` may not be constructed yet.
    TaskNode(const TaskType& type, Task& task) : _type(&type), _task(&task) {}

private:
    const TaskType* _type;
    std::unique_ptr<Task> _owned;
    Task* _task;
};

// A task node with its task inside it: one allocation per node. `prototype` must
// outlive the node: renewing copies it again.
template <class T>
class InlineTaskNode final : public TaskNode {
public:
    InlineTaskNode(const TaskType& type, const T& prototype)
        : TaskNode(type, _taskCopy), _prototype(&prototype), _taskCopy(prototype) {}

    // Ticks the copy itself: its type is known here, so the task's Run and the checks
    // under it are called directly instead of through the task's virtual table.
    Status Tick(Blackboard& blackboard) override { return _taskCopy.Tick(blackboard); }

    // A task never ticked is still the copy it was made as.
    void Renew() override {
        if (_taskCopy.HasTicked())
            _taskCopy = *_prototype;
    }

private:
    const T* _prototype;
    T _taskCopy;
};

}  // namespace platform::bt
