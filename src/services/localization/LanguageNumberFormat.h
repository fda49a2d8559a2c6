#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "services/localization/ZellUILocalizationNumberFormat.h"

// How one language writes numbers, from the locale data of ICU: its digits' grouping and
// separators, its currency and its percent sign. Each format's formatter is built on
// first use and kept, since scores are formatted every frame while they count up.
// Grouping starts at four digits in every language ("1.000" in Spanish too), as the
// score displays expect.
class LanguageNumberFormat {
public:
    // `language` is a code such as "de-DE"; ICU falls back to its root data for codes it
    // does not know, so formatting never fails.
    explicit LanguageNumberFormat(std::string_view language);
    ~LanguageNumberFormat();
    LanguageNumberFormat(const LanguageNumberFormat&) = delete;
    LanguageNumberFormat& operator=(const LanguageNumberFormat&) = delete;

    std::string Format(long long number, ZellUILocalizationNumberFormat format);

private:
    class Formatter;
    static constexpr std::size_t kFormatCount = 8;

    Formatter& For(ZellUILocalizationNumberFormat format);

    std::string _language;
    std::array<std::unique_ptr<Formatter>, kFormatCount> _formatters;
};
