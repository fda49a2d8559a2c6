/*
 * Turns user-data entries into one line of text and back. Serialize escapes keys and value texts,
 * leaves the type name as it is, and joins them with spaced separators; Deserialize splits on
 * those separators, checks the type name and hands the unescaped text to ParseValue. Text that
 * ParseValue cannot read keeps its form and type name, so it can be written out again. Time spans
 * use integer arithmetic, so that ExactMinutes gives back the span MinutesText wrote. The order of
 * kTypeNames, the alternatives of UserDataValue and the cases in ParseKnownType have to agree.
 */
#include "services/UserDataText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <vector>

#include "services/UtilityLogging.h"
#include "services/Utility_Assert.h"

namespace UserDataText {

namespace {

constexpr const char* kSystem = "UserData";

// In the order of UserDataValue's alternatives; the last one names its own type.
constexpr std::array<std::string_view, 7> kTypeNames = {
    "System.Boolean", "System.Int32",    "System.Int64",    "System.Single",
    "System.String",  "System.DateTime", "System.TimeSpan",
};

// Log lines quote at most this much of a key or value.
constexpr std::size_t kQuotedLength = 60;

void Warn(const std::string& message) {
    Utility::DebugWarning(kSystem, message);
}

// Left to right, never overlapping, as the escaping has always been done.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t found = text.find(from); found != std::string_view::npos;
         found = text.find(from, start)) {
        result.append(text, start, found - start);
        result += to;
        // The search goes on behind the match, so replaced text is not scanned again: three
        // backslashes, with a pair replaced by one, give two. `from` must not be empty, or the
        // loop would not advance.
        start = found + from.size();
    }
    result.append(text, start);
    return result;
}

// The pieces are views into `text`, which has to outlive them. There is at least one piece: empty
// text gives a single empty one, which Deserialize passes over.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t found = text.find(separator); found != std::string_view::npos;
         found = text.find(separator, start)) {
        pieces.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// An unknown type name is written back as it stands, so it must not carry anything
// that would split differently when read again.
bool IsUsableTypeName(std::string_view name) {
    const bool printable =
        std::all_of(name.begin(), name.end(), [](char c) { return c >= ' ' && c <= '~'; });
    return !name.empty() && printable &&
           name.find(PARAMETERS_SEPERATOR) == std::string_view::npos &&
           name.find(KEY_VALUE_SEPERATOR) == std::string_view::npos;
}

// A sign is allowed for numbers; from_chars takes only "-".
std::string_view WithoutPlusSign(std::string_view text) {
    // "+5" becomes "5", but "+-5" keeps its plus so that from_chars refuses it instead of reading
    // -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+')
        return text.substr(1);
    return text;
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = WithoutPlusSign(text);
    Number number{};
    // from_chars stops at the first character it cannot use, so the end is compared as well: "12x"
    // fails. "2147483648" as an int32 fails by its range error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lowercase) {
    return text.size() == lowercase.size() &&
           std::equal(text.begin(), text.end(), lowercase.begin(), [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
           });
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoringCase(text, "true"))
        return true;
    if (EqualsIgnoringCase(text, "false"))
        return false;
    return std::nullopt;
}

// Time spans are written as exact decimal minutes. Eleven decimals resolve 0.6 ns, finer
// than the clock's tick, so every span reads back as itself; through a double, long
// spans would drift by a tick at each save.
constexpr std::uint64_t kTicksPerMinute = 60'000'000'000;
// The factors 10/6 and 6/10 in MinutesText and ExactMinutes hold only for this tick length and
// eleven decimals; another tick length stops the build here.
static_assert(std::chrono::duration_cast<Utility_Timers::TimeSpan>(std::chrono::minutes{1})
                  .count() == kTicksPerMinute);
constexpr std::size_t kMinuteDecimals = 11;
// The longest span either way is 2^63 ticks, a little under this many minutes.
constexpr std::uint64_t kMaxWholeMinutes = (std::uint64_t{1} << 63) / kTicksPerMinute;

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string MinutesText(Utility_Timers::TimeSpan span) {
    const bool negative = span.count() < 0;
    const auto count = static_cast<std::uint64_t>(span.count());
    // Negating as unsigned also covers the lowest count, -2^63, whose magnitude does not fit the
    // signed type.
    const std::uint64_t ticks = negative ? 0 - count : count;
    std::string text = negative ? "-" : "";
    text += std::to_string(ticks / kTicksPerMinute);
    // To the nearest 10^-11 minute, i.e. the remaining ticks times 10^11 / (6 * 10^10).
    const std::uint64_t decimals = (ticks % kTicksPerMinute * 10 + 3) / 6;
    if (decimals != 0) {
        // 90 seconds leave 30,000,000,000 ticks after one whole minute, which give 50000000000
        // and, without trailing zeros, "1.5". One tick gives 2, padded to "0.00000000002". The
        // largest remainder gives 99999999998, so the padding count never goes below zero.
        std::string digits = std::to_string(decimals);
        digits.insert(0, kMinuteDecimals - digits.size(), '0');
        digits.erase(digits.find_last_not_of('0') + 1);
        text += "." + digits;
    }
    return text;
}

// "[+|-]digits[.digits]" read exactly; nothing for any other form. Decimals past the
// eleventh are below a tick and ignored.
std::optional<Utility_Timers::TimeSpan> ExactMinutes(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if ((whole.empty() && fraction.empty()) || !AllDigits(whole) || !AllDigits(fraction))
        return std::nullopt;
    std::uint64_t minutes = 0;
    for (const char digit : whole) {
        minutes = minutes * 10 + static_cast<std::uint64_t>(digit - '0');
        // Testing after each digit keeps `minutes` far from overflow, however long the text is.
        // The limit works out at 153,722,867 whole minutes.
        if (minutes > kMaxWholeMinutes)
            return std::nullopt;
    }
    std::uint64_t decimals = 0;
    for (std::size_t i = 0; i < kMinuteDecimals; ++i)
        decimals = decimals * 10 +
                   (i < fraction.size() ? static_cast<std::uint64_t>(fraction[i] - '0') : 0);
    // "1.5" is padded to 50000000000, which adds 30,000,000,000 ticks to the 60,000,000,000 of the
    // minute. Adding 5 before dividing by 10 rounds to the nearest tick, so the 2 that MinutesText
    // writes for one tick gives (12 + 5) / 10 = 1 again.
    const std::uint64_t ticks = minutes * kTicksPerMinute + (decimals * 6 + 5) / 10;
    const std::uint64_t limit = (std::uint64_t{1} << 63) - (negative ? 0 : 1);
    if (ticks > limit)
        return std::nullopt;
    return Utility_Timers::TimeSpan(
        static_cast<Utility_Timers::TimeSpan::rep>(negative ? 0 - ticks : ticks));
}

// Exact decimals, or any other number form (such as "1E-05") through a double.
std::optional<Utility_Timers::TimeSpan> ParseMinutes(std::string_view text) {
    if (std::optional<Utility_Timers::TimeSpan> exact = ExactMinutes(text))
        return exact;
    // Digits too large for ExactMinutes come here as well, but they lie beyond kLimit and are
    // refused again. from_chars also takes "inf" and "nan", hence the finite test. "1E-05" gives
    // 600,000 ticks.
    const std::optional<double> minutes = ParseNumber<double>(text);
    if (!minutes || !std::isfinite(*minutes))
        return std::nullopt;
    const double ticks = *minutes * static_cast<double>(kTicksPerMinute);
    // Well inside the 64-bit tick count, so the conversion below is defined.
    constexpr double kLimit = 9.2e18;
    if (!(std::abs(ticks) < kLimit))
        return std::nullopt;
    return Utility_Timers::TimeSpan(
        static_cast<Utility_Timers::TimeSpan::rep>(std::llround(ticks)));
}

template <typename Number>
std::string NumberText(Number number) {
    std::array<char, 64> buffer;
    // Without a format, to_chars writes the shortest text that reads back as the same number, with
    // a point in every locale.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    return std::string(buffer.data(), result.ptr);
}

// Nothing when the text does not parse as the type at index `type` of kTypeNames.
std::optional<UserDataValue> ParseKnownType(std::size_t type, std::string_view text) {
    // The cases follow kTypeNames, so `default` stands for index 6, System.TimeSpan. A type added
    // there needs its own case, or its text would be read as minutes.
    switch (type) {
        case 0:
            return ParseBool(text);
        case 1:
            return ParseNumber<std::int32_t>(text);
        case 2:
            return ParseNumber<std::int64_t>(text);
        case 3:
            return ParseNumber<float>(text);
        case 4:
            return std::string(text);
        case 5:
            return Utility_Timers::DateTimeFromText(text);
        default:
            return ParseMinutes(text);
    }
}

}  // namespace

std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    quoted += text.substr(0, kQuotedLength);
    if (text.size() > kQuotedLength)
        quoted += "...";
    quoted += '\'';
    return quoted;
}

std::string Escape(std::string_view text) {
    // Backslashes are doubled first; done later, the ones put before separators would be doubled
    // too. `a\;;;b` becomes `a\\\;;;b`.
    const std::string doubled = ReplaceAll(text, "\\", "\\\\");
    return ReplaceAll(ReplaceAll(doubled, PARAMETERS_SEPERATOR, "\\;;;"), KEY_VALUE_SEPERATOR,
                      "\\:::");
}

std::string Unescape(std::string_view text) {
    // The steps of Escape are undone from the last to the first: `a\\\;;;b` becomes `a\\;;;b`,
    // then `a\;;;b`. A single backslash in front of other text stays as it is.
    const std::string unprotected =
        ReplaceAll(ReplaceAll(text, "\\:::", KEY_VALUE_SEPERATOR), "\\;;;", PARAMETERS_SEPERATOR);
    return ReplaceAll(unprotected, "\\\\", "\\");
}

// For an unreadable value the view points into `value` and is good only while that lives
// unchanged; the other names are static.
std::string_view TypeName(const UserDataValue& value) {
    if (const auto* unreadable = std::get_if<UnreadableUserDataValue>(&value))
        return unreadable->typeName;
    return kTypeNames[value.index()];
}

std::string ValueText(const UserDataValue& value) {
    struct Text {
        std::string operator()(bool b) const { return Utility::BoolText(b); }
        std::string operator()(std::int32_t i) const { return std::to_string(i); }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(float f) const { return NumberText(f); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(Utility_Timers::DateTime t) const {
            return Utility_Timers::DateTimeToText(t);
        }
        std::string operator()(Utility_Timers::TimeSpan span) const { return MinutesText(span); }
        std::string operator()(const UnreadableUserDataValue& u) const { return u.text; }
    };
    return std::visit(Text{}, value);
}

UserDataValue ParseValue(std::string_view key, std::string_view text, std::string_view typeName) {
    // Names must match exactly. An unknown type also goes to Utility_Assert::Fail, while text that
    // does not fit a known type only warns.
    const auto known = std::find(kTypeNames.begin(), kTypeNames.end(), typeName);
    if (known == kTypeNames.end()) {
        Utility_Assert::Fail("GetTypeValue :: Unsupported type: " + std::string(typeName));
        Warn(Quoted(key) + " has the unsupported type " + Quoted(typeName) +
             "; kept it as written");
    } else if (std::optional<UserDataValue> value =
                   ParseKnownType(static_cast<std::size_t>(known - kTypeNames.begin()), text)) {
        return std::move(*value);
    } else {
        Warn(Quoted(key) + " holds " + Quoted(text) + ", which is not a " + std::string(typeName) +
             "; kept it as written");
    }
    // Text and type name are kept together, so Serialize writes back the same entry: "abc" under
    // System.Int32 stays "abc".
    return UnreadableUserDataValue{std::string(text), std::string(typeName)};
}

std::string Serialize(const UserDataEntries& entries) {
    std::string text;
    for (const auto& [key, value] : entries) {
        // `text` is empty only before the first entry, as even an empty key and value add the
        // field separators.
        if (!text.empty())
            text += kEntrySeparator;
        text += Escape(key);
        text += kFieldSeparator;
        text += Escape(ValueText(value));
        text += kFieldSeparator;
        text += TypeName(value);
    }
    return text;
}

Parsed Deserialize(std::string_view text) {
    Parsed parsed;
    // Splitting comes before unescaping: a separator inside a key or value still carries its
    // backslash here, so it does not match the spaced separator.
    for (const std::string_view piece : Split(text, kEntrySeparator)) {
        if (piece.empty())
            continue;
        const std::vector<std::string_view> fields = Split(piece, kFieldSeparator);
        if (fields.size() != 3) {
            Utility::DebugWarning("PlayerPrefs::Deserialize() parameterContent has " +
                                  std::to_string(fields.size()) + " elements");
            ++parsed.skippedPieces;
            continue;
        }
        std::string key = Unescape(fields[0]);
        if (!IsUsableTypeName(fields[2])) {
            Warn("skipped " + Quoted(key) + ": its type name " + Quoted(fields[2]) +
                 " is not usable");
            ++parsed.skippedPieces;
            continue;
        }
        // Tested before ParseValue, so a repeated entry logs only this warning.
        if (parsed.entries.contains(key)) {
            Warn(Quoted(key) + " appears more than once; kept the first");
            ++parsed.skippedPieces;
            continue;
        }
        UserDataValue value = ParseValue(key, Unescape(fields[1]), fields[2]);
        parsed.entries.emplace(std::move(key), std::move(value));
    }
    return parsed;
}

// Only one break goes: "a\r\n" gives "a", while "a\n\n" keeps its first. Left in place, a break
// would become part of the last type name, which IsUsableTypeName refuses, and the last entry
// would be skipped.
std::string_view WithoutTrailingLineBreak(std::string_view text) {
    if (!text.ends_with('\n'))
        return text;
    text.remove_suffix(1);
    if (text.ends_with('\r'))
        text.remove_suffix(1);
    return text;
}

}  // namespace UserDataText
