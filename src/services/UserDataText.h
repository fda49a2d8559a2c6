#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "services/UserDataValue.h"

// The one-line text form of the user data:
//   key ::: value ::: System.Int32 ;;; other key ::: True ::: System.Boolean
// Keys and value texts are escaped: every backslash doubled, then a backslash put in
// front of every ";;;" and ":::". Parsing needs no scene, so it can be tested and
// fuzzed on its own.
namespace UserDataText {

inline constexpr std::string_view PARAMETERS_SEPERATOR = ";;;";
inline constexpr std::string_view KEY_VALUE_SEPERATOR = ":::";
// What actually joins entries and the fields of one entry.
inline constexpr std::string_view kEntrySeparator = " ;;; ";
inline constexpr std::string_view kFieldSeparator = " ::: ";

std::string Escape(std::string_view text);
std::string Unescape(std::string_view text);

// "System.Boolean", "System.Int32", "System.Int64", "System.Single", "System.String",
// "System.DateTime", "System.TimeSpan"; an unreadable value keeps its own.
std::string_view TypeName(const UserDataValue& value);
// "True"/"False", decimal numbers with a "." (the same on every device), date-times as
// ISO 8601 UTC, time spans as their total minutes.
std::string ValueText(const UserDataValue& value);
// The value `text` stands for under `typeName`; an UnreadableUserDataValue (with a
// warning naming the key) when it does not parse or the type is unknown.
UserDataValue ParseValue(std::string_view key, std::string_view text, std::string_view typeName);

std::string Serialize(const UserDataEntries& entries);

struct Parsed {
    UserDataEntries entries;
    // Pieces that gave no entry: a wrong number of fields, an unusable type name or a
    // repeated key (the first one is kept). Each was logged as a warning.
    std::size_t skippedPieces = 0;
};
// Never throws; empty pieces between separators are ignored.
Parsed Deserialize(std::string_view text);

// For log lines: the text in single quotes, cut short when long.
std::string Quoted(std::string_view text);

// The text without one final line feed, and the carriage return before it if any.
std::string_view WithoutTrailingLineBreak(std::string_view text);

}  // namespace UserDataText
