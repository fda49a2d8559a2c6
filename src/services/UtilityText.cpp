/*
 * Cleans spacing in text and fills numbered marks. WithoutStraySpaces does the cleaning;
 * FixForStraySpaces compares its result with the input to decide whether to report, and the
 * optional and Assert forms forward to that.
 */
#include "services/UtilityText.h"

#include "platform/core/Log.h"
#include "services/UtilityLogging.h"

namespace Utility {

namespace {

constexpr std::string_view kWhitespace = " \t\n\r\f\v";

}  // namespace

std::string WithoutStraySpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhitespace);
    // Empty or all-whitespace text ends here, since substr would throw when given npos as its
    // start.
    if (first == std::string_view::npos)
        return {};
    // For "  ab " first is 2 and the last kept index is 3, so the length is 3 + 1 - 2 = 2.
    const std::string_view trimmed =
        text.substr(first, text.find_last_not_of(kWhitespace) + 1 - first);
    std::string result;
    result.reserve(trimmed.size());
    for (char c : trimmed) {
        // Only the space character collapses; tabs and line breaks inside the text stay as they
        // are.
        if (c == ' ' && !result.empty() && result.back() == ' ')
            continue;
        result += c;
    }
    return result;
}

std::string FixForStraySpaces(const std::string& text, std::string_view warningMessage,
                              bool logInsteadOfWarn) {
    std::string fixed = WithoutStraySpaces(text);
    if (fixed == text || warningMessage.empty())
        return fixed;
    // Quotes the text as it came in, so the stray spaces show in the log.
    const std::string line = std::string(warningMessage) + " : '" + text + "'";
    if (logInsteadOfWarn)
        platform::Log::Info(line);
    else
        DebugWarning(line);
    return fixed;
}

std::optional<std::string> FixForStraySpaces(const std::optional<std::string>& text,
                                             std::string_view warningMessage,
                                             bool logInsteadOfWarn) {
    if (!text)
        return std::nullopt;
    return FixForStraySpaces(*text, warningMessage, logInsteadOfWarn);
}

std::string AssertOnStraySpaces(const std::string& text, std::string_view warningMessage) {
    return FixForStraySpaces(text, warningMessage, false);
}

std::optional<std::string> AssertOnStraySpaces(const std::optional<std::string>& text,
                                               std::string_view warningMessage) {
    return FixForStraySpaces(text, warningMessage, false);
}

std::string FillPlaceholders(std::string text, std::initializer_list<std::string> values) {
    int index = 0;
    for (const std::string& value : values) {
        // The index advances even when a mark is absent, so "{1}" with values "a" and "b" becomes
        // "b".
        const std::string mark = "{" + std::to_string(index++) + "}";
        if (const std::size_t at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), value);
    }
    return text;
}

}  // namespace Utility
