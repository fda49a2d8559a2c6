#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/bt/Parameter.h"

namespace platform::bt {

// The values of one task node's parameters, as read from its tree file (or the
// defaults), handed to the task's factory. Every declared parameter has a value; asking
// for an undeclared one, or as the wrong type, throws std::logic_error.
class Parameters {
public:
    void Set(const std::string& name, ParameterValue value) { _values[name] = std::move(value); }

    bool Bool(std::string_view name) const { return As<bool>(name); }
    int Int(std::string_view name) const { return As<int>(name); }
    const std::string& String(std::string_view name) const { return As<std::string>(name); }

    template <class E>
    E Enum(std::string_view name) const {
        return static_cast<E>(As<int>(name));
    }

    template <class E>
    std::vector<E> EnumList(std::string_view name) const {
        std::vector<E> list;
        for (int value : As<std::vector<int>>(name))
            list.push_back(static_cast<E>(value));
        return list;
    }

private:
    template <class T>
    const T& As(std::string_view name) const {
        const T* value = std::get_if<T>(&Value(name));
        if (value == nullptr)
            throw std::logic_error("Parameters :: '" + std::string(name) +
                                   "' is read as another type than it was declared with");
        return *value;
    }

    const ParameterValue& Value(std::string_view name) const;

    std::map<std::string, ParameterValue, std::less<>> _values;
};

}  // namespace platform::bt
