/*
 * Reads the clock and turns date-times and spans into text. TimeNow asks the function kept in
 * NowSource, or the system clock when that is empty, and both Delta methods go through TimeNow, so
 * one replaced source moves them all. DateTimeFromText carries a single position through the text
 * with the Read helpers, then checks that nothing is left over and that the values are in range.
 */
#include "services/Utility_Timers.h"

#include <cctype>
#include <cstdio>

namespace {

using namespace std::chrono;
using DateTime = Utility_Timers::DateTime;

// The local static is built on the first call, so it is ready even during static initialisation
// elsewhere. Access is not synchronised: replace the source only while no other thread reads the
// time.
std::function<DateTime()>& NowSource() {
    static std::function<DateTime()> source;
    return source;
}

std::string TwoDigits(long long value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}

// Reads exactly `count` decimal digits at `pos`, moving past them.
std::optional<int> ReadDigits(std::string_view text, std::size_t& pos, std::size_t count) {
    // The length is tested before any character is read, and pos moves only after the last digit,
    // so a failed read leaves it unchanged.
    if (pos + count > text.size())
        return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // can hold.
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return value;
}

bool ReadChar(std::string_view text, std::size_t& pos, char expected) {
    if (pos >= text.size() || text[pos] != expected)
        return false;
    ++pos;
    return true;
}

// Fractional seconds after a '.', 1 to 9 digits.
std::optional<nanoseconds> ReadFraction(std::string_view text, std::size_t& pos) {
    // No '.' means a fraction of zero, which is a success; a '.' without a digit after it fails
    // below.
    if (!ReadChar(text, pos, '.'))
        return nanoseconds::zero();
    long long value = 0;
    std::size_t digits = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        if (++digits > 9)
            return std::nullopt;
        value = value * 10 + (text[pos++] - '0');
    }
    if (digits == 0)
        return std::nullopt;
    // Fills up to nine digits to get nanoseconds: ".25" reads as 25 with two digits, and seven
    // more factors of ten make it 250000000.
    for (; digits < 9; ++digits)
        value *= 10;
    return nanoseconds(value);
}

// Days the clock's 64-bit count can hold whole, so the conversion cannot overflow.
bool DayFitsTheClock(sys_days day) {
    // The partial days at both ends of the range are left out, because DateTimeFromText adds up to
    // a whole day less one nanosecond to the day tested here.
    return day >= ceil<days>(DateTime::min()) && day < floor<days>(DateTime::max());
}

}  // namespace

DateTime Utility_Timers::TimeNow() {
    const DateTime now = NowSource() ? NowSource()() : Clock::now();
    Utility::ConditionalDebugLog(DEBUG_UTILITY_TIMERS,
                                 "Utility_Timers:TimeNow : " + DateTimeToText(now));
    return now;
}

Utility_Timers::TimeSpan Utility_Timers::DeltaSinceTime(DateTime t) {
    // Negative when t is still ahead; DeltaUntilTime has the opposite sign.
    const TimeSpan delta = TimeNow() - t;
    Utility::ConditionalDebugLog(
        DEBUG_UTILITY_TIMERS, "Utility_Timers::DeltaSinceTime timeToDelta : " + DateTimeToText(t) +
                                  "; delta : " + TimeSpanToText(delta));
    return delta;
}

Utility_Timers::TimeSpan Utility_Timers::DeltaUntilTime(DateTime t) {
    const TimeSpan delta = t - TimeNow();
    Utility::ConditionalDebugLog(
        DEBUG_UTILITY_TIMERS, "Utility_Timers::DeltaUntilTime targetTime : " + DateTimeToText(t) +
                                  "; delta : " + TimeSpanToText(delta));
    return delta;
}

void Utility_Timers::SetNowSource(std::function<DateTime()> source) {
    NowSource() = std::move(source);
}

std::string Utility_Timers::DateTimeToText(DateTime t) {
    // Rounding down keeps the time of day from going negative before 1970: half a second before
    // the epoch becomes 1969-12-31 at 23:59:59.5.
    const sys_days day = floor<days>(t);
    const year_month_day date{day};
    const hh_mm_ss<nanoseconds> time{duration_cast<nanoseconds>(t - day)};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long long>(time.hours().count()),
                  static_cast<long long>(time.minutes().count()),
                  static_cast<long long>(time.seconds().count()));
    std::string result = text;
    if (const long long fraction = time.subseconds().count(); fraction != 0) {
        std::snprintf(text, sizeof text, ".%09lld", fraction);
        std::string digits = text;
        // Trims the zeros at the end, so 250000000 ns goes from ".250000000" to ".25". The
        // fraction is not zero here, so a digit always remains after the dot.
        digits.erase(digits.find_last_not_of('0') + 1);
        result += digits;
    }
    return result + "Z";
}

std::optional<DateTime> Utility_Timers::DateTimeFromText(std::string_view text) {
    std::size_t pos = 0;
    const std::optional<int> y = ReadDigits(text, pos, 4);
    if (!y || !ReadChar(text, pos, '-'))
        return std::nullopt;
    const std::optional<int> mo = ReadDigits(text, pos, 2);
    if (!mo || !ReadChar(text, pos, '-'))
        return std::nullopt;
    const std::optional<int> d = ReadDigits(text, pos, 2);
    if (!d || !ReadChar(text, pos, 'T'))
        return std::nullopt;
    const std::optional<int> h = ReadDigits(text, pos, 2);
    if (!h || !ReadChar(text, pos, ':'))
        return std::nullopt;
    const std::optional<int> mi = ReadDigits(text, pos, 2);
    if (!mi || !ReadChar(text, pos, ':'))
        return std::nullopt;
    const std::optional<int> s = ReadDigits(text, pos, 2);
    if (!s)
        return std::nullopt;
    const std::optional<nanoseconds> fraction = ReadFraction(text, pos);
    if (!fraction)
        return std::nullopt;
    // The result is ignored because the "Z" is optional; any other leftover character fails the
    // length test that follows.
    ReadChar(text, pos, 'Z');
    if (pos != text.size() || *h > 23 || *mi > 59 || *s > 59)
        return std::nullopt;
    const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)},
                              day{static_cast<unsigned>(*d)}};
    // ok() has to come first: it refuses dates such as 2026-02-30, which sys_days would carry over
    // into March.
    if (!date.ok() || !DayFitsTheClock(sys_days{date}))
        return std::nullopt;
    // The cast drops fraction digits finer than the clock's tick, where that tick is coarser than
    // a nanosecond.
    return DateTime{sys_days{date}} + hours{*h} + minutes{*mi} + seconds{*s} +
           duration_cast<Utility_Timers::TimeSpan>(*fraction);
}

std::string Utility_Timers::TimeSpanToText(TimeSpan span) {
    // Whole ticks of 100 ns, as the engine's time spans count them.
    using Ticks = duration<long long, std::ratio<1, 10'000'000>>;
    const bool negative = span < TimeSpan::zero();
    // Negated as ticks: the widest nanosecond count has no positive counterpart.
    const Ticks ticks = negative ? -duration_cast<Ticks>(span) : duration_cast<Ticks>(span);
    // hh_mm_ss does not wrap its hours at 24, so whole days are taken off first: 26 hours and 3
    // minutes leave 02:03:00 and print as "1.02:03:00".
    const hh_mm_ss<Ticks> time{ticks % days{1}};
    const long long wholeDays = duration_cast<days>(ticks).count();
    std::string result = negative ? "-" : "";
    if (wholeDays != 0)
        result += std::to_string(wholeDays) + ".";
    result += TwoDigits(time.hours().count()) + ":" + TwoDigits(time.minutes().count()) + ":" +
              TwoDigits(time.seconds().count());
    if (const long long fraction = time.subseconds().count(); fraction != 0) {
        char text[16];
        // All seven digits stay, unlike in DateTimeToText: half a second is 5000000 ticks and
        // prints as ".5000000".
        std::snprintf(text, sizeof text, ".%07lld", fraction);
        result += text;
    }
    return result;
}
