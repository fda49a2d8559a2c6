/*
 * Gives the text for a task kind and finds a parameter by exact name in declaration order, or null
 * if none matches.
 */
#include "platform/bt/TaskType.h"

namespace platform::bt {

const char* TaskKindName(TaskKind kind) {
    return kind == TaskKind::Action ? "Action" : "Condition";
}

const Parameter* TaskType::FindParameter(std::string_view parameterName) const {
    for (const Parameter& parameter : parameters) {
        if (parameter.name() == parameterName)
            return &parameter;
    }
    return nullptr;
}

}  // namespace platform::bt
