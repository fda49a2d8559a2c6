/*
 * Converts the text values of match parameters into numbers, ranks, ranges, suits, difficulties
 * and the table of place bonuses. The single-value parsers are strict: text that does not fit as a
 * whole gives nullopt, never a partial value. Numbers all pass through NumberText and
 * FromWholeText, and lists are cut by Split into views of the caller's text. The bonus table is
 * the exception, as it skips bad pieces one by one and keeps what its rows held.
 */
#include "rules/MatchParameterParsers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "cards/Rank.h"
#include "services/GlobalSettings.h"
#include "services/UtilityText.h"

namespace {

// Splits at every separator, keeping empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // The pieces are views, so the text must outlive them. "a,,b" gives three pieces, and an empty
    // text gives one empty piece rather than none.
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> pieces = Split(text, separator);
    std::erase_if(pieces, [](std::string_view piece) { return piece.empty(); });
    return pieces;
}

// Folds only the ASCII letters, independent of locale. The size check comes first because
// std::equal reads as many characters from b as a has.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

template <NamedEnum E>
std::optional<E> EnumFromNameIgnoringCase(std::string_view name) {
    for (const auto& [value, enumeratorName] : EnumNames<E>::entries) {
        if (EqualsIgnoringCase(name, enumeratorName))
            return value;
    }
    return std::nullopt;
}

// The number's text without surrounding whitespace and without a leading '+', which
// from_chars does not take; empty when a second sign follows the '+'.
std::string NumberText(std::string_view text) {
    std::string trimmed = Utility::WithoutStraySpaces(text);
    if (!trimmed.empty() && trimmed.front() == '+') {
        trimmed.erase(0, 1);
        // Without this check "+-5" would lose its plus and be read as -5.
        if (!trimmed.empty() && (trimmed.front() == '+' || trimmed.front() == '-'))
            return {};
    }
    return trimmed;
}

template <class T>
std::optional<T> FromWholeText(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Requires that the number ends where the text ends: "12a" stops at the 'a' and is refused, as
    // are an empty text and a value too large for T.
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

// Why a piece was skipped: wanted only while match-parameter parsing is debugged.
void LogParsingDetail(const Utility::ConditionalDebug& debug, std::string_view message) {
    Utility::ConditionalDebugLog(GlobalSettings::DEBUG_PARSING && debug.enableDebug,
                                 debug.systemName, message);
}

}  // namespace

std::optional<int> MatchParameterParsers::ParseInt(std::string_view text) {
    return FromWholeText<int>(NumberText(text));
}

std::optional<float> MatchParameterParsers::ParseFloat(std::string_view text) {
    const std::optional<float> value = FromWholeText<float>(NumberText(text));
    // from_chars also accepts "inf" and "nan", which are refused here.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

// Tries the enumerator names first, then a number, which counts only if some rank has that value.
std::optional<int> MatchParameterParsers::ParseRank(std::string_view text) {
    const std::string trimmed = Utility::WithoutStraySpaces(text);
    if (const std::optional<Rank> rank = EnumFromNameIgnoringCase<Rank>(trimmed))
        return static_cast<int>(*rank);
    const std::optional<int> number = ParseInt(trimmed);
    if (!number || RankName(static_cast<Rank>(*number)).empty())
        return std::nullopt;
    return number;
}

std::optional<std::pair<int, int>> MatchParameterParsers::ParseRange(std::string_view text) {
    // Every '-' is a separator and never a sign, so "-2-5" gives 2 and 5. The bounds keep the
    // order in which they were written.
    const std::vector<std::string_view> pieces = SplitDroppingEmpty(text, '-');
    if (pieces.size() != 2)
        return std::nullopt;
    const std::optional<int> low = ParseInt(pieces[0]);
    const std::optional<int> high = ParseInt(pieces[1]);
    if (!low || !high)
        return std::nullopt;
    return std::pair{*low, *high};
}

// One unknown name refuses the whole list. Stray commas are ignored, so an empty text gives an
// empty list, not nullopt; repeated suits stay repeated.
std::optional<std::vector<Suit>> MatchParameterParsers::ParseSuitList(std::string_view text) {
    std::vector<Suit> suits;
    for (std::string_view piece : SplitDroppingEmpty(text, ',')) {
        const std::optional<Suit> suit =
            EnumFromNameIgnoringCase<Suit>(Utility::WithoutStraySpaces(piece));
        if (!suit)
            return std::nullopt;
        suits.push_back(*suit);
    }
    return suits;
}

std::optional<ShuffleDifficulty> MatchParameterParsers::ParseDeckDifficulty(std::string_view text) {
    static constexpr std::pair<std::string_view, ShuffleDifficulty> kLevels[] = {
        {"all", ShuffleDifficulty::All},
        {"easy", ShuffleDifficulty::Easy},
        {"medium", ShuffleDifficulty::Medium},
        {"hard", ShuffleDifficulty::Hard},
    };
    const std::string trimmed = Utility::WithoutStraySpaces(text);
    for (const auto& [name, level] : kLevels) {
        // Case matters here, unlike for ranks and suits: "easy" matches, "Easy" does not.
        if (trimmed == name)
            return level;
    }
    return std::nullopt;
}

// Rows go by position, not by label: "a:10>5,b:3" writes 10 and 5 to the first two places of row 0
// and 3 to the first place of row 1. A skipped piece still uses up its position, so "x,b:3" writes
// row 1 only. The result is true once at least one row was written, even if others were skipped.
bool MatchParameterParsers::ParseRoundScoreByPlace(std::string_view text,
                                                   RoundScoreByPlaceTable& table,
                                                   const Utility::ConditionalDebug& debug) {
    bool anyRowWritten = false;
    const std::vector<std::string_view> pieces = Split(text, ',');
    for (std::size_t hand = 0; hand < pieces.size(); ++hand) {
        const std::string piece(pieces[hand]);
        const std::vector<std::string_view> parts = Split(pieces[hand], ':');
        if (parts.size() != 2) {
            LogParsingDetail(debug,
                             "Round bonus piece '" + piece + "' skipped: not 'label:values'");
            continue;
        }
        if (hand >= table.size()) {
            LogParsingDetail(debug, "Round bonus piece '" + piece + "' skipped: only " +
                                        std::to_string(table.size()) + " hands have bonuses");
            continue;
        }
        auto& row = table[hand];
        const std::vector<std::string_view> values = Split(parts[1], '>');
        // Fewer values than places are allowed; the remaining places keep what the table held.
        if (values.size() > row.size()) {
            LogParsingDetail(debug, "Round bonus piece '" + piece + "' skipped: more than " +
                                        std::to_string(row.size()) + " places");
            continue;
        }
        // Collected apart from the table, so a bad value late in the piece cannot leave the row
        // half overwritten.
        std::vector<int> bonuses;
        for (std::string_view value : values) {
            const std::optional<int> bonus = ParseInt(value);
            if (!bonus)
                break;
            bonuses.push_back(*bonus);
        }
        // A shorter list means that the loop stopped at a bad value. An empty one counts too, so
        // "a:" ends up here.
        if (bonuses.size() != values.size()) {
            Utility::ConditionalDebugError(
                debug, "Round bonus piece '" + piece + "' holds a value that is not an " +
                           "integer; hand " + std::to_string(hand + 1) + " keeps its bonuses");
            continue;
        }
        std::copy(bonuses.begin(), bonuses.end(), row.begin());
        anyRowWritten = true;
    }
    return anyRowWritten;
}
