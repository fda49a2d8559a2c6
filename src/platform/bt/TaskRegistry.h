#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bt/ActionTask.h"
#include "platform/bt/ConditionTask.h"
#include "platform/bt/TaskNode.h"
#include "platform/bt/TaskType.h"

namespace platform::bt {

// The leaf tasks the tree files may name, keyed by task name. The game registers its
// actions and conditions once, before loading trees:
//   registry.Register<WalkTo>("WalkTo",
//       {Parameter::Enum("gate", kGateNames), Parameter::Bool("run", false)},
//       "Walks to the gate");
// A task type T is made with T(const Parameters&) when it has that constructor, else T().
// When T can be copied, the trees of a TreeTemplate copy one task made per node at load
// time instead of calling the factory again, and a tree handed out again assigns it
// anew: a copy must be as good as a fresh task.
class TaskRegistry {
public:
    // Throws std::logic_error when the name is taken or a parameter is declared twice.
    void Register(std::string name, TaskKind kind, TaskFactory factory,
                  std::vector<Parameter> parameters = {}, std::string description = {},
                  TaskNodeCopier copyNode = {});

    template <class T>
    requires std::derived_from<T, ActionTask> || std::derived_from<T, ConditionTask>
    void Register(std::string name, std::vector<Parameter> parameters = {},
                  std::string description = {}) {
        constexpr TaskKind kind =
            std::derived_from<T, ActionTask> ? TaskKind::Action : TaskKind::Condition;
        Register(
            std::move(name), kind,
            [](const Parameters& values) -> std::unique_ptr<Task> {
                if constexpr (std::constructible_from<T, const Parameters&>)
                    return std::make_unique<T>(values);
                else
                    return std::make_unique<T>();
            },
            std::move(parameters), std::move(description), Copier<T>());
    }

    // Null when no task has that name.
    const TaskType* Find(std::string_view name) const;

private:
    template <class T>
    static TaskNodeCopier Copier() {
        if constexpr (std::copyable<T>)
            return [](const TaskType& type, const Task& prototype) -> std::unique_ptr<Node> {
                return std::make_unique<InlineTaskNode<T>>(type, static_cast<const T&>(prototype));
            };
        else
            return {};
    }

    std::map<std::string, TaskType, std::less<>> _types;
};

}  // namespace platform::bt
