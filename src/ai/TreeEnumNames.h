#pragma once

#include <string>
#include <utility>
#include <vector>

#include "services/UtilityEnum.h"

// The enumerator names a tree file may give for a task's enumeration parameter, in the
// form the task registry takes; built once per enumeration.
template <NamedEnum E>
const std::vector<std::pair<std::string, E>>& TreeEnumNames() {
    static const std::vector<std::pair<std::string, E>> names = [] {
        std::vector<std::pair<std::string, E>> list;
        for (const auto& [value, name] : EnumNames<E>::entries)
            list.emplace_back(std::string(name), value);
        return list;
    }();
    return names;
}
