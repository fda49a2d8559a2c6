/*
 * Finds a usable language code in the environment's locale settings. The first variable with a
 * value is cut down to language and region, checked and put into the usual letter case. A value
 * that names no language leads to the fallback code.
 */
#include "services/localization/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

constexpr const char* kFallbackCode = "en-US";

bool IsLetters(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isalpha(c) != 0; });
}

bool IsLettersOrDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

// The characters pass through unsigned char because the C functions are undefined for negative
// values other than EOF.
std::string Cased(std::string_view text, int (*change)(int)) {
    std::string cased(text);
    std::transform(cased.begin(), cased.end(), cased.begin(),
                   [change](unsigned char c) { return static_cast<char>(change(c)); });
    return cased;
}

}  // namespace

std::string SystemLanguage::FromEnvironment() {
    // The order the C library itself follows for the language of messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to nothing counts as not set.
        if (value == nullptr || *value == '\0')
            continue;
        const std::string code = CodeOfLocale(value);
        // The first variable with a value decides, even without a language: LC_ALL=C with
        // LANG=de_DE gives "en-US", not "de-DE".
        return code.empty() ? kFallbackCode : code;
    }
    return kFallbackCode;
}

std::string SystemLanguage::CodeOfLocale(std::string_view locale) {
    // The encoding and the modifier say nothing about the language.
    locale = locale.substr(0, locale.find_first_of(".@"));
    // Without a separator split is npos, so the language is the whole text and the region is
    // empty. Digits are allowed in a region for codes such as "es_419".
    const std::size_t split = locale.find_first_of("_-");
    const std::string_view language = locale.substr(0, split);
    const std::string_view region =
        split == std::string_view::npos ? std::string_view{} : locale.substr(split + 1);
    // "C" and "POSIX" are locales without a language.
    if (language.size() < 2 || language.size() > 3 || !IsLetters(language) ||
        !IsLettersOrDigits(region))
        return "";
    if (region.empty())
        return Cased(language, ::tolower);
    // The casing matters because offered languages are matched exactly: "DE_de" becomes "de-DE".
    return Cased(language, ::tolower) + "-" + Cased(region, ::toupper);
}
