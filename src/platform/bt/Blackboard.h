#pragma once

#include <algorithm>
#include <any>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/TypeName.h"

namespace platform::bt {

// The named variables a tree's tasks share. A variable either holds its own value (Set)
// or points at an object the caller owns (Bind), such as the game's decision state;
// reads are typed and see through the difference.
// A tree has a handful of variables and each of its tasks looks one up when it first
// runs, so they sit in a short list searched in order rather than in a map.
class Blackboard {
public:
    template <class T>
    void Set(const std::string& name, T value) {
        Store(name, Variable{std::any(std::move(value)), &typeid(T), false});
    }

    // Non-owning: `object` must outlive the variable.
    template <class T>
    requires(!std::is_const_v<T>) void Bind(const std::string& name, T& object) {
        Store(name, Variable{std::any(&object), &typeid(T), true});
    }

    void Remove(std::string_view name);
    // Changes whenever a variable is stored or removed, so a reader can keep what it
    // found for as long as the revision stays the one it read at.
    unsigned Revision() const { return _revision; }
    bool Has(std::string_view name) const { return Locate(_variables, name) != _variables.end(); }

    // The variable as a T; null when it is missing or holds another type.
    template <class T>
    T* Find(std::string_view name) {
        const auto found = Locate(_variables, name);
        if (found == _variables.end() || *found->second.type != typeid(T))
            return nullptr;
        Variable& variable = found->second;
        return variable.bound ? std::any_cast<T*>(variable.value)
                              : std::any_cast<T>(&variable.value);
    }

    // The variable as a T; throws std::runtime_error naming the variable when it is
    // missing or holds another type.
    template <class T>
    T& Get(std::string_view name) {
        if (T* value = Find<T>(name))
            return *value;
        throw std::runtime_error(MismatchMessage(name, TypeName<T>()));
    }

private:
    struct Variable {
        std::any value;
        // The type of the value, or of the bound object.
        const std::type_info* type;
        bool bound;
    };

    using Variables = std::vector<std::pair<std::string, Variable>>;

    // `variables` is _variables, const or not.
    template <class List>
    static auto Locate(List& variables, std::string_view name) -> decltype(variables.begin()) {
        return std::find_if(variables.begin(), variables.end(),
                            [name](const auto& variable) { return variable.first == name; });
    }
    void Store(const std::string& name, Variable variable);
    std::string MismatchMessage(std::string_view name, const std::string& wanted) const;

    Variables _variables;
    unsigned _revision = 0;
};

}  // namespace platform::bt
