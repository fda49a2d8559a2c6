#pragma once

#include <string>
#include <string_view>

// The user's language as the desktop gives it, as a language code such as "de-DE".
class SystemLanguage {
public:
    // From LC_ALL, LC_MESSAGES or LANG, the first one set; "en-US" when none is, or when
    // it names no language ("C", "POSIX").
    static std::string FromEnvironment();
    // "de_DE.UTF-8" -> "de-DE", "fr_CA@euro" -> "fr-CA", "es" -> "es"; "" for a locale
    // text that names no language.
    static std::string CodeOfLocale(std::string_view locale);
};
