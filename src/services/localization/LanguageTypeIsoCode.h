#pragma once

#include <array>
#include <string_view>

// The two-letter code of each LanguageType, by its value.
struct LanguageTypeIsoCode {
    static constexpr std::array<std::string_view, 10> isoCodes = {"none", "en", "de", "es", "fr",
                                                                  "it",   "jp", "pt", "ru", "cn"};
};
