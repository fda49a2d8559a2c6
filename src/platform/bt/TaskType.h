#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bt/Node.h"
#include "platform/bt/Parameter.h"
#include "platform/bt/Parameters.h"
#include "platform/bt/Task.h"

namespace platform::bt {

// Which element names a task in a tree file: <Action task="..."/> or <Condition .../>.
enum class TaskKind { Action = 0, Condition = 1 };

const char* TaskKindName(TaskKind kind);

using TaskFactory = std::function<std::unique_ptr<Task>(const Parameters&)>;
struct TaskType;
// A node of `type` holding its own copy of `prototype`, a task the factory made and no
// tree has ticked, in a single allocation.
using TaskNodeCopier =
    std::function<std::unique_ptr<Node>(const TaskType& type, const Task& prototype)>;

// A registered task: how to make one and what its nodes may say.
struct TaskType {
    std::string name;
    TaskKind kind;
    TaskFactory factory;
    std::vector<Parameter> parameters;
    // For designers: shown for nodes whose task gives no description of its own.
    std::string description;
    // Empty when the task type cannot be copied; trees then call the factory for each node.
    TaskNodeCopier copyNode;

    const Parameter* FindParameter(std::string_view parameterName) const;
};

}  // namespace platform::bt
