#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// The readable name of a type as written in code ("DeckManager", "platform::Scene"),
// for log lines that name a class. Anonymous-namespace qualifiers are dropped.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace platform
