#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "services/Utility_Timers.h"

// A stored value this release cannot read: a type name it does not know, or text that
// does not parse as its type. It is kept as written, so the next save writes it back
// unchanged and a later release can still read it; typed reads give their default.
struct UnreadableUserDataValue {
    std::string text;
    std::string typeName;

    friend bool operator==(const UnreadableUserDataValue&,
                           const UnreadableUserDataValue&) = default;
};

// One typed value of the user data.
using UserDataValue =
    std::variant<bool, std::int32_t, std::int64_t, float, std::string, Utility_Timers::DateTime,
                 Utility_Timers::TimeSpan, UnreadableUserDataValue>;

// The user data's pairs, ordered by key so that saves of equal data are equal text.
using UserDataEntries = std::map<std::string, UserDataValue, std::less<>>;
