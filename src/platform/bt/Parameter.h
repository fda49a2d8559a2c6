#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace platform::bt {

// A parameter's value: bool, int, string, an enumerator (its int value) or a list of
// enumerators.
using ParameterValue = std::variant<bool, int, std::string, std::vector<int>>;

enum class ParameterType { Bool = 0, Int = 1, String = 2, Enum = 3, EnumList = 4 };

// One parameter a task declares, read from the attribute of the same name on the
// task's node. A parameter without a default must be given. Attribute texts:
// - Bool: "true" or "false".
// - Int: a whole number in decimal ("-3", "12").
// - Enum: an enumerator name, as the declaring code spells it ("Green").
// - EnumList: enumerator names separated by commas ("Red, Green"); "" is empty.
// - String: any text.
class Parameter {
public:
    struct Enumerator {
        std::string name;
        int value;
    };

    static Parameter Bool(std::string name, std::optional<bool> defaultValue = std::nullopt);
    static Parameter Int(std::string name, std::optional<int> defaultValue = std::nullopt);
    static Parameter String(std::string name,
                            std::optional<std::string> defaultValue = std::nullopt);

    template <class E>
    static Parameter Enum(std::string name, const std::vector<std::pair<std::string, E>>& names,
                          std::optional<std::type_identity_t<E>> defaultValue = std::nullopt) {
        std::optional<ParameterValue> value;
        if (defaultValue)
            value = static_cast<int>(*defaultValue);
        return Parameter(std::move(name), ParameterType::Enum, Enumerators(names),
                         std::move(value));
    }

    template <class E>
    static Parameter EnumList(
        std::string name, const std::vector<std::pair<std::string, E>>& names,
        std::optional<std::vector<std::type_identity_t<E>>> defaultValue = std::nullopt) {
        std::optional<ParameterValue> value;
        if (defaultValue) {
            std::vector<int> values;
            for (E entry : *defaultValue)
                values.push_back(static_cast<int>(entry));
            value = std::move(values);
        }
        return Parameter(std::move(name), ParameterType::EnumList, Enumerators(names),
                         std::move(value));
    }

    const std::string& name() const { return _name; }
    ParameterType type() const { return _type; }
    bool IsRequired() const { return !_defaultValue.has_value(); }
    // Only for parameters that are not required.
    const ParameterValue& defaultValue() const { return *_defaultValue; }

    // The value an attribute text stands for; nothing, with `error` saying what is
    // wrong with the text ("'yes' is not true or false"), when it stands for none.
    std::optional<ParameterValue> Parse(std::string_view text, std::string& error) const;

private:
    Parameter(std::string name, ParameterType type, std::vector<Enumerator> enumerators,
              std::optional<ParameterValue> defaultValue);

    template <class E>
    static std::vector<Enumerator> Enumerators(
        const std::vector<std::pair<std::string, E>>& names) {
        std::vector<Enumerator> enumerators;
        for (const auto& [enumeratorName, value] : names)
            enumerators.push_back({enumeratorName, static_cast<int>(value)});
        return enumerators;
    }

    std::optional<int> ParseEnumerator(std::string_view text, std::string& error) const;

    std::string _name;
    ParameterType _type;
    std::vector<Enumerator> _enumerators;
    std::optional<ParameterValue> _defaultValue;
};

}  // namespace platform::bt
