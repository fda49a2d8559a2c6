#include "services/localization/LanguageNumberFormat.h"

#include <unicode/numberformatter.h>
#include <unicode/ucurr.h>

#include "platform/core/Log.h"

namespace {

using icu::number::LocalizedNumberFormatter;
using icu::number::NumberFormatter;

// ICU's skeletons for the standard numeric format strings: "D" and the general form show
// the plain digits, "E" six decimals and a signed exponent of at least three digits.
constexpr const char16_t* kSkeletons[] = {
    u"group-off",                               // General
    u"",                                        // Currency: built from the locale's currency
    u"group-off",                               // Decimal
    u"scientific/+eee/sign-always .000000",     // Scientific
    u".00 group-off",                           // FixedPoint
    u".00 group-on-aligned",                    // Number
    u"precision-integer group-on-aligned",      // NumberNoDecimals
    u"percent scale/100 .00 group-on-aligned",  // Percent
};

icu::Locale LocaleOf(const std::string& language) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(language, status);
    return U_FAILURE(status) ? icu::Locale::getRoot() : locale;
}

LocalizedNumberFormatter CurrencyFormatter(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    char16_t currency[4] = {};
    ucurr_forLocale(locale.getName(), currency, 4, &status);
    const LocalizedNumberFormatter plain =
        NumberFormatter::withLocale(locale).grouping(UNUM_GROUPING_ON_ALIGNED);
    if (U_FAILURE(status))
        return plain;
    return plain.unit(icu::CurrencyUnit(currency, status));
}

LocalizedNumberFormatter SkeletonFormatter(const icu::Locale& locale, const char16_t* skeleton) {
    UErrorCode status = U_ZERO_ERROR;
    return NumberFormatter::forSkeleton(skeleton, status).locale(locale);
}

}  // namespace

class LanguageNumberFormat::Formatter {
public:
    explicit Formatter(LocalizedNumberFormatter formatter) : _formatter(std::move(formatter)) {}

    // The plain digits when ICU cannot format: a number must never vanish from a label.
    std::string Format(long long number) const {
        UErrorCode status = U_ZERO_ERROR;
        std::string text;
        _formatter.formatInt(number, status).toString(status).toUTF8String(text);
        if (U_FAILURE(status)) {
            platform::Log::Warning(std::string("Localization: ICU could not format a number (") +
                                   u_errorName(status) + "); showing its digits");
            return std::to_string(number);
        }
        return text;
    }

private:
    LocalizedNumberFormatter _formatter;
};

LanguageNumberFormat::LanguageNumberFormat(std::string_view language) : _language(language) {}

LanguageNumberFormat::~LanguageNumberFormat() = default;

std::string LanguageNumberFormat::Format(long long number, ZellUILocalizationNumberFormat format) {
    return For(format).Format(number);
}

LanguageNumberFormat::Formatter& LanguageNumberFormat::For(ZellUILocalizationNumberFormat format) {
    auto index = static_cast<std::size_t>(format);
    if (index >= kFormatCount)
        index = static_cast<std::size_t>(ZellUILocalizationNumberFormat::General);
    std::unique_ptr<Formatter>& formatter = _formatters[index];
    if (formatter == nullptr) {
        const icu::Locale locale = LocaleOf(_language);
        formatter = std::make_unique<Formatter>(format == ZellUILocalizationNumberFormat::Currency
                                                    ? CurrencyFormatter(locale)
                                                    : SkeletonFormatter(locale, kSkeletons[index]));
    }
    return *formatter;
}
