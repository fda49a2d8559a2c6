#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <utility>

// Gives an enumeration's enumerator names, so text from data files (behaviour
// trees, modal names) can be read by name. Specialise it next to the enumeration:
//
//   template <>
//   struct EnumNames<ModalName> {
//       static constexpr std::pair<ModalName, std::string_view> entries[] = {
//           {ModalName::eSettings, "eSettings"},
//           {ModalName::eRules, "eRules"},
//       };
//   };
template <typename E>
struct EnumNames;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    std::size(EnumNames<E>::entries);
};

namespace Utility {

// The enumerator whose name is exactly `text`, else `invalidReturnValue`.
template <NamedEnum E>
constexpr E StringToEnum(std::string_view text, E invalidReturnValue) {
    for (const auto& [value, name] : EnumNames<E>::entries) {
        if (name == text)
            return value;
    }
    return invalidReturnValue;
}

// The enumerator's name; empty for a value that has none.
template <NamedEnum E>
constexpr std::string_view EnumToString(E value) {
    for (const auto& [enumerator, name] : EnumNames<E>::entries) {
        if (enumerator == value)
            return name;
    }
    return {};
}

}  // namespace Utility
