/*
 * Pins down the saved text format: how text is split into entries, how entries are written again,
 * how separators are escaped and how each value type is spelled. Most cases sit in a table whose
 * rows go through Deserialize, then Serialize, then Deserialize once more, which shows that what
 * is written reads back as the same entries. Smaller tests cover the count of skipped pieces,
 * escaping, value spelling and the trailing line break on their own.
 */
#include "services/UserDataText.h"

#include <gtest/gtest.h>

#include "support/NamedCase.h"

#include <chrono>
#include <string>
#include <vector>

#include "platform/core/Log.h"

using platform::LogCapture;
using platform::LogLevel;
using Lines = std::vector<std::string>;
using namespace std::chrono_literals;

namespace {

using testsupport::PrintTo;

struct ParseRow {
    // Becomes part of the generated test name, so it must be unique in the table and made only of
    // letters, digits and underscores.
    const char* name;
    // A std::string rather than a pointer, so that a row can hold zero bytes. The ZeroBytes row
    // passes its length, 26, because construction from a bare pointer would stop at the first
    // zero.
    std::string text;
    // What saving the parsed entries writes.
    std::string saved;
    // The exact warnings in the order they are logged; an empty list means the text must parse
    // silently.
    Lines warnings;
};

// These strings must stay above kParseRows, which copies them while it is being initialised:
// objects in one file are initialised from top to bottom. The parentheses matter too, since braces
// would be read as a list of characters instead of a count and a fill.
const std::string kHugeDigits(400, '9');
const std::string kHugeString(1 << 20, 'x');

// The spaces belong to the separators: "a:::1:::System.Int32" is one field, and a trailing " ;;"
// stays in the type name. Empty pieces vanish silently. A piece without exactly three fields, with
// an unusable type name or with a repeated key is dropped with a warning. A value that does not
// fit its type, or has an unknown type, is kept word for word. Readable values are written in one
// normal form, so "+007" becomes "7" and "2.50" becomes "2.5". Spans are minutes: 64 bits of
// nanoseconds end near 153722867.28, so 153722867.29 is refused.
const ParseRow kParseRows[] = {
    {"EmptyText", "", "", {}},
    {"OnlySeparators", " ;;;  ;;;  ;;; ", "", {}},
    {"TheSavedFormSortedByKey",
     "saveFormatVersion ::: 1 ::: System.Int32 ;;; key_local_ftuecompleted_Initial ::: True ::: "
     "System.Boolean",
     "key_local_ftuecompleted_Initial ::: True ::: System.Boolean ;;; saveFormatVersion ::: 1 ::: "
     "System.Int32",
     {}},
    {"EmptyPiecesBetweenEntries",
     "a ::: 1 ::: System.Int32 ;;;  ;;; b ::: 2 ::: System.Int32",
     "a ::: 1 ::: System.Int32 ;;; b ::: 2 ::: System.Int32",
     {}},
    {"TwoFields", "a ::: 1", "", {"PlayerPrefs::Deserialize() parameterContent has 2 elements"}},
    {"FourFields",
     "a ::: 1 ::: System.Int32 ::: more",
     "",
     {"PlayerPrefs::Deserialize() parameterContent has 4 elements"}},
    {"SeparatorsWithoutSpaces",
     "a:::1:::System.Int32",
     "",
     {"PlayerPrefs::Deserialize() parameterContent has 1 elements"}},
    {"TruncatedLastEntryKeepsTheOthers",
     "a ::: 1 ::: System.Int32 ;;; b ::: Tr",
     "a ::: 1 ::: System.Int32",
     {"PlayerPrefs::Deserialize() parameterContent has 2 elements"}},
    {"TruncatedInsideTheLastSeparator",
     "a ::: 1 ::: System.Int32 ;;",
     "a ::: 1 ::: System.Int32 ;;",
     {"UserData :: 'a' has the unsupported type 'System.Int32 ;;'; kept it as written"}},
    {"UnknownTypeIsKeptAsWritten",
     "price ::: 1.50 ::: System.Decimal",
     "price ::: 1.50 ::: System.Decimal",
     {"UserData :: 'price' has the unsupported type 'System.Decimal'; kept it as written"}},
    {"TypeNameThatWouldSplitDifferentlyIsSkipped",
     "k ::: v ::: X;;;",
     "",
     {"UserData :: skipped 'k': its type name 'X;;;' is not usable"}},
    {"CarriageReturnAfterTheTypeNameIsSkipped",
     "k ::: v ::: System.String\r",
     "",
     {"UserData :: skipped 'k': its type name 'System.String\r' is not usable"}},
    {"ValueThatIsNotItsTypeIsKeptAsWritten",
     "n ::: lots ::: System.Int32",
     "n ::: lots ::: System.Int32",
     {"UserData :: 'n' holds 'lots', which is not a System.Int32; kept it as written"}},
    {"Int32Overflow",
     "n ::: 2147483648 ::: System.Int32",
     "n ::: 2147483648 ::: System.Int32",
     {"UserData :: 'n' holds '2147483648', which is not a System.Int32; kept it as written"}},
    {"HugeNumberIsQuotedShort",
     "n ::: " + kHugeDigits + " ::: System.Int64",
     "n ::: " + kHugeDigits + " ::: System.Int64",
     {"UserData :: 'n' holds '" + kHugeDigits.substr(0, 60) +
      "...', which is not a System.Int64; kept it as written"}},
    {"HugeString",
     "s ::: " + kHugeString + " ::: System.String",
     "s ::: " + kHugeString + " ::: System.String",
     {}},
    {"SpaceInsideANumber",
     "n :::  7 ::: System.Int32",
     "n :::  7 ::: System.Int32",
     {"UserData :: 'n' holds ' 7', which is not a System.Int32; kept it as written"}},
    {"DecimalCommaOfAnotherLanguage",
     "f ::: 0,5 ::: System.Single",
     "f ::: 0,5 ::: System.Single",
     {"UserData :: 'f' holds '0,5', which is not a System.Single; kept it as written"}},
    {"DuplicateKeyKeepsTheFirst",
     "k ::: 1 ::: System.Int32 ;;; k ::: 2 ::: System.Int32",
     "k ::: 1 ::: System.Int32",
     {"UserData :: 'k' appears more than once; kept the first"}},
    {"DuplicateKeyOfAnotherType",
     "k ::: True ::: System.Boolean ;;; k ::: 2 ::: System.Int32",
     "k ::: True ::: System.Boolean",
     {"UserData :: 'k' appears more than once; kept the first"}},
    {"EscapedSeparatorsInKeyAndValue",
     "a\\;;;b ::: c\\:::d ::: System.String",
     "a\\;;;b ::: c\\:::d ::: System.String",
     {}},
    {"LoneBackslashIsTakenLiterally",
     "k\\x ::: v\\ ::: System.String",
     "k\\\\x ::: v\\\\ ::: System.String",
     {}},
    {"BooleansInAnyCase",
     "a ::: true ::: System.Boolean ;;; b ::: FALSE ::: System.Boolean",
     "a ::: True ::: System.Boolean ;;; b ::: False ::: System.Boolean",
     {}},
    {"BooleanThatIsANumber",
     "a ::: 1 ::: System.Boolean",
     "a ::: 1 ::: System.Boolean",
     {"UserData :: 'a' holds '1', which is not a System.Boolean; kept it as written"}},
    {"NumbersNormalised",
     "i ::: +007 ::: System.Int32 ;;; l ::: -9223372036854775808 ::: System.Int64 ;;; f ::: "
     "2.50 ::: System.Single",
     "f ::: 2.5 ::: System.Single ;;; i ::: 7 ::: System.Int32 ;;; l ::: -9223372036854775808 ::: "
     "System.Int64",
     {}},
    {"DateTimeWithoutZoneIsUtc",
     "d ::: 2026-12-29T23:10:33 ::: System.DateTime",
     "d ::: 2026-12-29T23:10:33Z ::: System.DateTime",
     {}},
    {"DateTimeInAnotherForm",
     "d ::: 12/29/2026 11:10:33 PM ::: System.DateTime",
     "d ::: 12/29/2026 11:10:33 PM ::: System.DateTime",
     {"UserData :: 'd' holds '12/29/2026 11:10:33 PM', which is not a System.DateTime; kept it "
      "as written"}},
    {"TimeSpanInMinutes", "t ::: 1.5 ::: System.TimeSpan", "t ::: 1.5 ::: System.TimeSpan", {}},
    {"TimeSpanReadsBackToTheTick",
     "t ::: 69822.075842993392 ::: System.TimeSpan",
     "t ::: 69822.07584299338 ::: System.TimeSpan",
     {}},
    {"TimeSpanWithAnExponent",
     "t ::: -1E-05 ::: System.TimeSpan",
     "t ::: -0.00001 ::: System.TimeSpan",
     {}},
    {"TimeSpanPastTheLongestSpan",
     "t ::: 153722867.29 ::: System.TimeSpan",
     "t ::: 153722867.29 ::: System.TimeSpan",
     {"UserData :: 't' holds '153722867.29', which is not a System.TimeSpan; kept it as "
      "written"}},
    {"TimeSpanBeyondTheClock",
     "t ::: 1e300 ::: System.TimeSpan",
     "t ::: 1e300 ::: System.TimeSpan",
     {"UserData :: 't' holds '1e300', which is not a System.TimeSpan; kept it as written"}},
    {"TimeSpanNotANumber",
     "t ::: nan ::: System.TimeSpan",
     "t ::: nan ::: System.TimeSpan",
     {"UserData :: 't' holds 'nan', which is not a System.TimeSpan; kept it as written"}},
    {"Unicode",
     "\u2665 ::: caf\u00e9 \U0001F0A1 ::: System.String",
     "\u2665 ::: caf\u00e9 \U0001F0A1 ::: System.String",
     {}},
    {"EmptyKeyAndValue", " :::  ::: System.String", " :::  ::: System.String", {}},
    {"LineBreakInsideAValue",
     "k ::: one\ntwo ::: System.String",
     "k ::: one\ntwo ::: System.String",
     {}},
    {"ZeroBytes",
     std::string("k\0 ::: \0 ::: System.String", 26),
     std::string("k\0 ::: \0 ::: System.String", 26),
     {}},
};

// Adds nothing of its own; it ties the ParseRow parameter to the TEST_P below.
class UserDataTextParse : public testing::TestWithParam<ParseRow> {};

}  // namespace

TEST_P(UserDataTextParse, GivesItsEntriesAndOneWarningPerProblem) {
    const ParseRow& row = GetParam();
    LogCapture capture;
    const UserDataText::Parsed parsed = UserDataText::Deserialize(row.text);
    EXPECT_EQ(UserDataText::Serialize(parsed.entries), row.saved);
    // This check must come before the second parse, because entries kept as written warn again
    // each time they are read.
    EXPECT_EQ(capture.Texts(LogLevel::Warning), row.warnings);

    // What was saved reads back the same, with nothing skipped.
    const UserDataText::Parsed again = UserDataText::Deserialize(row.saved);
    // Values are compared here, not texts, so the normal form must carry the same value as the
    // original spelling: "-0.00001" has to give the very span that "-1E-05" gave.
    EXPECT_EQ(again.entries, parsed.entries);
    EXPECT_EQ(again.skippedPieces, 0u);
}

// The generator names each case after its row instead of its index, so a failure points straight
// at the row.
INSTANTIATE_TEST_SUITE_P(Rows, UserDataTextParse, testing::ValuesIn(kParseRows),
                         [](const testing::TestParamInfo<ParseRow>& info) {
                             return std::string(info.param.name);
                         });

// The piece "a" has one field instead of three, and the second "b" repeats a key. Both count as
// skipped, while the first "b" is kept.
TEST(UserDataText, SkippedPiecesAreCounted) {
    LogCapture capture;
    EXPECT_EQ(
        UserDataText::Deserialize("a ;;; b ::: 1 ::: System.Int32 ;;; b ::: 2 ::: System.Int32")
            .skippedPieces,
        2u);
}

// Escaping doubles each backslash and puts one backslash before each whole separator, working from
// left to right. In ";;;;" the first three characters form a separator and the fourth is left
// alone, giving "\;;;;". A backslash followed by ";;;" becomes three backslashes and then ";;;",
// which unescapes without ambiguity.
TEST(UserDataText, EscapingProtectsTheSeparatorsAndIsUndone) {
    const std::pair<std::string_view, std::string_view> escaped[] = {
        {"plain", "plain"},       {";;;", "\\;;;"},
        {":::", "\\:::"},         {"\\", "\\\\"},
        {"\\;;;", "\\\\\\;;;"},   {";;;;", "\\;;;;"},
        {"::::::", "\\:::\\:::"}, {"a ;;; b ::: c", "a \\;;; b \\::: c"},
    };
    for (const auto& [text, expected] : escaped) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(UserDataText::Escape(text), expected);
        EXPECT_EQ(UserDataText::Unescape(expected), text);
    }
    // Only the round trip is checked for these awkward texts: a backslash at the end, separators
    // touching each other, and runs too short to be a separator.
    for (const std::string_view text :
         {"", "x\\", "\\\\:::", ";;:::;;;", "; ;; :: :", ":;;;:", "\\;\\:\\\\;;;"}) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(UserDataText::Unescape(UserDataText::Escape(text)), text);
    }
}

TEST(UserDataText, ValueTextsAndTypeNames) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the expected text fails if the
    // number passes through floating point. A default DateTime is the start of 1970, so adding 24h
    // and 90s gives 00:01:30 on 2 January. Spans are spelled in minutes, which turns 90s into
    // "1.5" and -2h into "-120". An unreadable value reports the text and type name it was built
    // with.
    const std::tuple<UserDataValue, std::string_view, std::string_view> values[] = {
        {true, "True", "System.Boolean"},
        {false, "False", "System.Boolean"},
        {std::int32_t{-5}, "-5", "System.Int32"},
        {std::int64_t{9007199254740993}, "9007199254740993", "System.Int64"},
        {0.1f, "0.1", "System.Single"},
        {std::string("a b"), "a b", "System.String"},
        {Utility_Timers::DateTime{} + 24h + 90s, "1970-01-02T00:01:30Z", "System.DateTime"},
        {Utility_Timers::TimeSpan{90s}, "1.5", "System.TimeSpan"},
        {Utility_Timers::TimeSpan{-2h}, "-120", "System.TimeSpan"},
        {UnreadableUserDataValue{"1.50", "System.Decimal"}, "1.50", "System.Decimal"},
    };
    for (const auto& [value, text, typeName] : values) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(UserDataText::ValueText(value), text);
        EXPECT_EQ(UserDataText::TypeName(value), typeName);
    }
}

// At most one line end is removed, and a carriage return goes only when it stands directly before
// the removed line feed: "a\r" stays whole, "a\r\r\n" keeps one "\r", and "a\n\n" keeps one "\n".
TEST(UserDataText, WithoutTrailingLineBreakDropsOneLineFeedAndItsCarriageReturn) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},       {"a", "a"},       {"a\n", "a"},       {"a\r\n", "a"},
        {"a\r", "a\r"}, {"a\n\n", "a\n"}, {"a\r\r\n", "a\r"}, {"\n", ""},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(UserDataText::WithoutTrailingLineBreak(text), expected);
    }
}
