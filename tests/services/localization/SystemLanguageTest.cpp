/*
 * Checks how a desktop locale such as "de_DE.UTF-8" becomes a language code such as "de-DE", first
 * from a string and then from the environment, where LC_ALL comes before LC_MESSAGES and LANG. A
 * locale that names no language gives an empty code, for which the environment lookup puts en-US.
 */
#include "services/localization/SystemLanguage.h"

#include <gtest/gtest.h>

#include <string>

#include "../../platform/core/ScopedEnvironmentVariable.h"

TEST(SystemLanguage, CodeOfLocaleKeepsLanguageAndRegion) {
    struct Case {
        const char* locale;
        const char* code;
    };
    // The encoding after "." and the modifier after "@" are dropped, and letter case is evened
    // out, so "en-gb" becomes "en-GB". Digits are accepted as a region ("es_419") but not as a
    // language ("12_DE").
    const Case cases[] = {
        {"de_DE.UTF-8", "de-DE"},
        {"fr_CA@euro", "fr-CA"},
        {"es_ES.UTF-8@euro", "es-ES"},
        {"en-gb", "en-GB"},
        {"ES", "es"},
        {"es_419", "es-419"},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"", ""},
        {"de_DE!", ""},
        {"12_DE", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(SystemLanguage::CodeOfLocale(c.locale), c.code);
    }
}

TEST(SystemLanguage, FromEnvironmentTakesTheFirstSetVariable) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* code;
    };
    // An empty variable counts as unset and the next one is tried. "POSIX" counts as set: it ends
    // the search, so the fifth row gives en-US although LC_MESSAGES names German.
    const Case cases[] = {
        {"fr_FR.UTF-8", "de_DE.UTF-8", "es_ES.UTF-8", "fr-FR"},
        {"", "de_DE.UTF-8", "es_ES.UTF-8", "de-DE"},
        {nullptr, nullptr, "es_ES.UTF-8", "es-ES"},
        {nullptr, nullptr, "C.UTF-8", "en-US"},
        {"POSIX", "de_DE.UTF-8", nullptr, "en-US"},
        {nullptr, nullptr, nullptr, "en-US"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.all ? c.all : "-") + " " + (c.messages ? c.messages : "-") +
                     " " + (c.lang ? c.lang : "-"));
        const ScopedEnvironmentVariable all("LC_ALL", c.all);
        const ScopedEnvironmentVariable messages("LC_MESSAGES", c.messages);
        const ScopedEnvironmentVariable lang("LANG", c.lang);
        EXPECT_EQ(SystemLanguage::FromEnvironment(), c.code);
    }
}
