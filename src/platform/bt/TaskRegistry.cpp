/*
 * Stores task types by name for the loader to look up, refusing clashes when they are registered.
 */
#include "platform/bt/TaskRegistry.h"

#include <stdexcept>
#include <utility>

namespace platform::bt {

void TaskRegistry::Register(std::string name, TaskKind kind, TaskFactory factory,
                            std::vector<Parameter> parameters, std::string description,
                            TaskNodeCopier copyNode) {
    if (_types.find(name) != _types.end())
        throw std::logic_error("TaskRegistry :: task '" + name + "' is registered twice");
    // Compares each parameter with those before it. Both checks come before anything is stored, so
    // a refused registration changes nothing.
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (parameters[i].name() == parameters[j].name())
                throw std::logic_error("TaskRegistry :: task '" + name + "' declares parameter '" +
                                       parameters[i].name() + "' twice");
        }
    }
    // Copies the name, as it is still needed for the map key below.
    TaskType type{name,
                  kind,
                  std::move(factory),
                  std::move(parameters),
                  std::move(description),
                  std::move(copyNode)};
    _types.emplace(std::move(name), std::move(type));
}

const TaskType* TaskRegistry::Find(std::string_view name) const {
    // A std::map never moves its elements, so the pointer stays valid while more tasks are
    // registered.
    const auto found = _types.find(name);
    return found == _types.end() ? nullptr : &found->second;
}

}  // namespace platform::bt
