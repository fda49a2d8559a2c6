/*
 * Turns a whole number into text by way of ICU number skeletons. A request picks the slot for its
 * format; an empty slot is filled by resolving the language to a locale, writing the skeleton for
 * the format and binding the two into a formatter. Later requests for the same format go straight
 * to ICU. The slots belong to one language for the life of the object, so another language needs
 * another object.
 */
#include "services/localization/LanguageNumberFormat.h"

#include <unicode/numberformatter.h>
#include <unicode/ucurr.h>

#include <string>

#include "platform/core/Log.h"

namespace {

using icu::number::LocalizedNumberFormatter;
using icu::number::NumberFormatter;

// A tag ICU rejects as malformed gives the root locale, so the callers always have a usable locale
// to work with.
icu::Locale LocaleOf(const std::string& language) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(language, status);
    return U_FAILURE(status) ? icu::Locale::getRoot() : locale;
}

// The locale's own currency ("EUR" for de-DE); US dollars where ICU names none.
std::u16string CurrencyOf(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    // Three letters and the terminating null, the length of an ISO 4217 code. The array starts
    // zeroed, so a call that writes nothing leaves the first character null and leads to the USD
    // case.
    char16_t currency[4] = {};
    ucurr_forLocale(locale.getName(), currency, 4, &status);
    return U_FAILURE(status) || currency[0] == u'\0' ? u"USD" : std::u16string(currency, 3);
}

// ICU's skeletons for the standard numeric format strings: "D" and the general form show
// the plain digits, "E" six decimals and a signed exponent of at least three digits.
std::u16string SkeletonOf(ZellUILocalizationNumberFormat format, const icu::Locale& locale) {
    switch (format) {
        case ZellUILocalizationNumberFormat::Currency:
            // No precision is given, so ICU takes the decimals from the currency: two for EUR,
            // none for JPY. For de-DE the skeleton is "currency/EUR group-on-aligned".
            return u"currency/" + CurrencyOf(locale) + u" group-on-aligned";
        case ZellUILocalizationNumberFormat::Scientific:
            // In en-US 1234 becomes "1.234000E+003".
            return u"scientific/+eee/sign-always .000000";
        case ZellUILocalizationNumberFormat::FixedPoint:
            return u".00 group-off";
        case ZellUILocalizationNumberFormat::Number:
            return u".00 group-on-aligned";
        case ZellUILocalizationNumberFormat::NumberNoDecimals:
            return u"precision-integer group-on-aligned";
        case ZellUILocalizationNumberFormat::Percent:
            // The percent unit only adds the sign; scale/100 does the multiplying. An input of 1
            // therefore shows as "100.00%" in en-US.
            return u"percent scale/100 .00 group-on-aligned";
        case ZellUILocalizationNumberFormat::General:
        case ZellUILocalizationNumberFormat::Decimal:
            break;
    }
    // Also reached by a value that no case names.
    return u"group-off";
}

}  // namespace

class LanguageNumberFormat::Formatter {
public:
    explicit Formatter(LocalizedNumberFormatter formatter) : _formatter(std::move(formatter)) {}

    // The plain digits when ICU cannot format: a number must never vanish from a label.
    std::string Format(long long number) const {
        UErrorCode status = U_ZERO_ERROR;
        std::string text;
        // ICU calls do nothing once the status holds an error, so the single check below covers
        // both formatting and conversion.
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

// Defined here because destroying the unique_ptr slots needs the complete Formatter, which the
// header only declares.
LanguageNumberFormat::~LanguageNumberFormat() = default;

std::string LanguageNumberFormat::Format(long long number, ZellUILocalizationNumberFormat format) {
    return For(format).Format(number);
}

LanguageNumberFormat::Formatter& LanguageNumberFormat::For(ZellUILocalizationNumberFormat format) {
    const auto index = static_cast<std::size_t>(format);
    // A negative value turns into a huge index in the cast, so this one test covers both ends.
    // General must itself stay below kFormatCount, or this call would never end.
    if (index >= kFormatCount)
        return For(ZellUILocalizationNumberFormat::General);
    // A reference to the slot, so that the assignment below fills the array and the next call
    // finds the formatter there.
    std::unique_ptr<Formatter>& formatter = _formatters[index];
    if (formatter == nullptr) {
        const icu::Locale locale = LocaleOf(_language);
        const std::u16string skeleton = SkeletonOf(format, locale);
        UErrorCode status = U_ZERO_ERROR;
        formatter = std::make_unique<Formatter>(
            NumberFormatter::forSkeleton(
                icu::UnicodeString(skeleton.data(), static_cast<int32_t>(skeleton.size())), status)
                .locale(locale));
    }
    return *formatter;
}
