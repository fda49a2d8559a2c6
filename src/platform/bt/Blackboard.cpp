/*
 * Changes the variable list and words the errors for failed reads, moving _revision on each store
 * or removal so that readers know to look their variables up again.
 */
#include "platform/bt/Blackboard.h"

namespace platform::bt {

void Blackboard::Remove(std::string_view name) {
    const auto found = Locate(_variables, name);
    if (found != _variables.end()) {
        // Erasing shifts the later variables down, so pointers to their values go stale too.
        _variables.erase(found);
        ++_revision;
    }
}

void Blackboard::Store(const std::string& name, Variable variable) {
    // Counts for an overwrite as well, since the new value may have another type.
    ++_revision;
    const auto found = Locate(_variables, name);
    if (found != _variables.end())
        found->second = std::move(variable);
    else
        _variables.emplace_back(name, std::move(variable));
}

std::string Blackboard::MismatchMessage(std::string_view name, const std::string& wanted) const {
    const std::string prefix = "Blackboard :: variable '" + std::string(name) + "' ";
    const auto found = Locate(_variables, name);
    if (found == _variables.end())
        return prefix + "is missing (wanted " + wanted + ")";
    return prefix + "holds " + TypeName(*found->second.type) + ", not " + wanted;
}

}  // namespace platform::bt
