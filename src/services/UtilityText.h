#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Clean-up of names typed by people (locations, match parameters, modal names), and
// the filling of texts' value marks.
namespace Utility {

// The text trimmed at both ends, with every run of spaces inside made one space.
std::string WithoutStraySpaces(std::string_view text);

// WithoutStraySpaces, and when that changed the text, `warningMessage` with the
// text goes to the log: as a warning, or as a plain line when `logInsteadOfWarn`.
// An empty message writes nothing.
std::string FixForStraySpaces(const std::string& text, std::string_view warningMessage,
                              bool logInsteadOfWarn = false);
// A missing text stays missing.
std::optional<std::string> FixForStraySpaces(const std::optional<std::string>& text,
                                             std::string_view warningMessage,
                                             bool logInsteadOfWarn = false);

// FixForStraySpaces that always warns.
std::string AssertOnStraySpaces(const std::string& text, std::string_view warningMessage);
std::optional<std::string> AssertOnStraySpaces(const std::optional<std::string>& text,
                                               std::string_view warningMessage);

// `text` with "{0}", "{1}", ... replaced by the values in order (the first of each mark).
std::string FillPlaceholders(std::string text, std::initializer_list<std::string> values);

}  // namespace Utility
