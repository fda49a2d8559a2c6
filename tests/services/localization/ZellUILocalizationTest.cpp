/*
 * Follows the localization from launch to lookup: which languages are offered, which one is
 * chosen, where a text comes from, and how numbers are written. The fixture writes small
 * translation files into a folder of its own, and the tests build localization objects for a given
 * system language and compare results and log lines. The chosen language lives in PlayerPrefs,
 * which is how it passes from one object to the next. Loaded files belong to the current language,
 * so a switch makes them be read again.
 */
#include "services/localization/ZellUILocalization.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "LocalizationAssets.h"
#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"
#include "support/NamedCase.h"

using platform::LogCapture;
using platform::LogLevel;
using platform::PlayerPrefs;

namespace {

constexpr const char* kEnglishTexts =
    "<Translation Id=\"quit\">Quit</Translation>\n"
    "<Translation Id=\"stay\">Stay</Translation>\n";
// Has no "stay", which the tests of the fallback to English rely on.
constexpr const char* kGermanTexts = "<Translation Id=\"quit\">Beenden</Translation>\n";

class ZellUILocalizationTest : public testing::Test {
protected:
    ZellUILocalizationTest() {
        // Untidy on purpose, with a line break, spaces and an empty piece between two semicolons.
        // Spanish and French are offered but get no "Menu" file here.
        assets.WriteLanguages("en-US;de-DE;\n es-ES ;;fr-FR\n");
        assets.WriteTexts("en-US", "Menu", kEnglishTexts);
        assets.WriteTexts("de-DE", "Menu", kGermanTexts);
    }

    // Started as at a launch on a desktop in `system`.
    static ZellUILocalization Launch(const char* system) { return ZellUILocalization(system); }

    // Clears the stored preferences before and after each test, so a test's first Launch() finds
    // no language left by another.
    LocalizationAssets assets;
};

TEST_F(ZellUILocalizationTest, LanguageListDropsEmptyPiecesAndSpaces) {
    ZellUILocalization localization = Launch("en-US");
    // The order of the file is kept; LanguageSelector picks languages by their index in this list.
    EXPECT_EQ(localization.Languages(),
              (std::vector<std::string>{"en-US", "de-DE", "es-ES", "fr-FR"}));
}

TEST(ZellUILocalizationWithoutList, OnlyEnglishIsOfferedAndOtherCodesAreRefused) {
    // Must exist before the localization does, so that the object looks in a folder without a
    // language list. The German system language then has nothing to match.
    const LocalizationAssets bare;
    ZellUILocalization localization("de-DE");
    EXPECT_EQ(localization.Languages(), std::vector<std::string>{"en-US"});
    EXPECT_EQ(localization.GetCurrentLanguage(), "en-US");
    LogCapture capture;
    localization.SetCurrentLanguage("de-DE");
    EXPECT_EQ(capture.Texts(LogLevel::Error),
              std::vector<std::string>{
                  "ZellUILocalization.SetCurrentLanguage(): Unknown language: de-DE"});
    EXPECT_EQ(localization.GetCurrentLanguage(), "en-US");
}

TEST_F(ZellUILocalizationTest, FirstLaunchTakesTheSystemLanguageOrTheNearestOffered) {
    struct Case {
        const char* system;
        const char* chosen;
    };
    // "de-AT" is not offered, so its language part leads to de-DE, and a bare "fr" leads to fr-FR
    // in the same way. With no match, or no system language at all, English is chosen.
    const Case cases[] = {
        {"de-DE", "de-DE"}, {"de-AT", "de-DE"}, {"fr", "fr-FR"}, {"ja-JP", "en-US"}, {"", "en-US"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        // Without this, the language stored by the row before would win over the system language
        // of this one.
        PlayerPrefs::DeleteAll();
        LogCapture capture;
        ZellUILocalization localization = Launch(c.system);
        EXPECT_EQ(localization.GetCurrentLanguage(), c.chosen);
        EXPECT_EQ(capture.AllTexts(),
                  std::vector<std::string>{std::string("---> [Localization] Set to: ") + c.chosen});
        EXPECT_EQ(PlayerPrefs::GetString(ZellUILocalization::kCurrentLanguageKey), c.chosen);
        // The system language is stored as it was given, not as it was matched: for "de-AT" this
        // key holds "de-AT" while the current language is de-DE.
        EXPECT_EQ(PlayerPrefs::GetString(ZellUILocalization::kLastSystemLanguageKey), c.system);
    }
}

TEST_F(ZellUILocalizationTest, StoredLanguageWinsOverTheSystemAfterTheFirstLaunch) {
    Launch("fr-FR").SetCurrentLanguage("es-ES");
    // Reads the preferences back from storage, so the test passes only if the switch was saved and
    // not just held in memory.
    PlayerPrefs::Reload();
    ZellUILocalization next = Launch("de-DE");
    EXPECT_EQ(next.GetCurrentLanguage(), "es-ES");
    // The record of the system language moves on to de-DE even though the stored choice decides
    // the language.
    EXPECT_EQ(PlayerPrefs::GetString(ZellUILocalization::kLastSystemLanguageKey), "de-DE");
}

TEST_F(ZellUILocalizationTest, StoredLanguageNoLongerOfferedGivesWayToTheSystem) {
    // Stands for a choice made when the list was longer: it-IT is not among the four languages of
    // the fixture.
    PlayerPrefs::SetString(ZellUILocalization::kCurrentLanguageKey, "it-IT");
    LogCapture capture;
    EXPECT_EQ(Launch("de-DE").GetCurrentLanguage(), "de-DE");
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              std::vector<std::string>{
                  "Localization: the stored language it-IT is not offered; using de-DE"});
}

TEST_F(ZellUILocalizationTest, SwitchIsStoredOnDiskAndTheSameLanguageChangesNothing) {
    ZellUILocalization localization = Launch("en-US");
    localization.SetCurrentLanguage("de-DE");
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString(ZellUILocalization::kCurrentLanguageKey), "de-DE");
    EXPECT_EQ(localization.GetCurrentLanguageIsoCode(), "de");
    // Starts after the real switch, so it sees only the repeated call, which must pass in silence.
    LogCapture capture;
    localization.SetCurrentLanguage("de-DE");
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(ZellUILocalizationTest, TextOfTheCurrentLanguage) {
    ZellUILocalization localization = Launch("de-DE");
    // Made after Launch(), which logs the chosen language itself; otherwise the check for an empty
    // log would fail.
    LogCapture capture;
    EXPECT_EQ(localization.GetText("Menu", "quit", "default"), "Beenden");
    localization.SetCurrentLanguage("en-US");
    EXPECT_EQ(localization.GetText("Menu", "quit", "default"), "Quit");
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(ZellUILocalizationTest, IdMissingInOneLanguageFallsBackToEnglishWarningAtEachLookup) {
    ZellUILocalization localization = Launch("de-DE");
    LogCapture capture;
    EXPECT_EQ(localization.GetText("Menu", "stay", "default"), "Stay");
    // The same lookup again gives the same warning again: a missing id is reported each time,
    // unlike a file that cannot be loaded.
    EXPECT_EQ(localization.GetText("Menu", "stay", "default"), "Stay");
    const std::string warning =
        "Missing de-DE localization for Menu.stay , using en-US localization";
    EXPECT_EQ(capture.AllTexts(), (std::vector<std::string>{warning, warning}));
}

TEST_F(ZellUILocalizationTest, IdInNoLanguageGivesTheDefaultText) {
    struct Case {
        const char* language;
        const char* warning;
    };
    // In German two tables are searched and the warning names both. In English the current
    // language is already the fallback, so there is no "nor" part.
    const Case cases[] = {
        {"de-DE", "Missing de-DE localization for Menu.nope , nor en-US , using the default text"},
        {"en-US", "Missing en-US localization for Menu.nope , using the default text"},
    };
    ZellUILocalization localization = Launch("en-US");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        localization.SetCurrentLanguage(c.language);
        // Created inside the loop and after the switch, so each row is compared with its own
        // warning only.
        LogCapture capture;
        EXPECT_EQ(localization.GetText("Menu", "nope", "Nope"), "Nope");
        EXPECT_EQ(capture.AllTexts(), std::vector<std::string>{c.warning});
    }
}

TEST_F(ZellUILocalizationTest, MissingFileIsReportedOnceAndEnglishShows) {
    ZellUILocalization localization = Launch("es-ES");
    LogCapture capture;
    EXPECT_EQ(localization.GetText("Menu", "quit", "default"), "Quit");
    EXPECT_EQ(localization.GetText("Menu", "quit", "default"), "Quit");
    const std::string missing =
        "Missing es-ES localization for Menu.quit , using en-US localization";
    // Two lookups give three lines: the failed load is logged once and remembered, while the
    // missing text is logged at each lookup.
    EXPECT_EQ(capture.AllTexts(),
              (std::vector<std::string>{"Couldn't load: es-ES/Menu", missing, missing}));
    // Answers for the current language alone; the English file that supplied "Quit" does not
    // count.
    EXPECT_FALSE(localization.ExistsXml("Menu"));
}

TEST_F(ZellUILocalizationTest, MalformedFileShowsEnglishAfterOneWarning) {
    // The file breaks off inside an element. "Quitter" could be read up to that point, but a file
    // that is not well-formed gives none of its texts, so the lookup falls back to English.
    assets.Write("fr-FR/Menu", "<ZellUITranslations><Translation Id=\"quit\">Quitter");
    ZellUILocalization localization = Launch("fr-FR");
    LogCapture capture;
    EXPECT_EQ(localization.GetText("Menu", "quit", "default"), "Quit");
    EXPECT_EQ(capture.AllTexts(),
              (std::vector<std::string>{
                  "Localization: LocalData/Localization/fr-FR/Menu line 1: not well-formed XML "
                  "(XML_ERROR_PARSING_TEXT); none of its texts are used",
                  "Missing fr-FR localization for Menu.quit , using en-US localization"}));
}

TEST_F(ZellUILocalizationTest, AnIdGivenTwiceShowsTheLaterText) {
    // Replaces the German file of the fixture, and must do so before the first lookup, since a
    // file is not read again while its language stays current.
    assets.WriteTexts("de-DE", "Menu",
                      "<Translation Id=\"quit\">Verlassen</Translation>\n"
                      "<Translation Id=\"quit\">Beenden</Translation>\n");
    ZellUILocalization localization = Launch("de-DE");
    LogCapture capture;
    EXPECT_EQ(localization.GetText("Menu", "quit", "default"), "Beenden");
    EXPECT_EQ(capture.Texts(LogLevel::Warning).size(), 1u);
}

TEST_F(ZellUILocalizationTest, EachFileIsReadOncePerLanguage) {
    ZellUILocalization localization = Launch("de-DE");
    EXPECT_EQ(localization.GetText("Menu", "quit", ""), "Beenden");
    // Changes the file after it has been loaded. The next lookup still answers from memory with
    // "Beenden".
    assets.WriteTexts("de-DE", "Menu", "<Translation Id=\"quit\">Schluss</Translation>\n");
    EXPECT_EQ(localization.GetText("Menu", "quit", ""), "Beenden");
    // Going to another language and back drops the loaded texts, so the lookup after it reads the
    // new file and finds "Schluss".
    localization.SetCurrentLanguage("en-US");
    localization.SetCurrentLanguage("de-DE");
    EXPECT_EQ(localization.GetText("Menu", "quit", ""), "Schluss");
}

TEST_F(ZellUILocalizationTest, AllTextsOfAFileInTheCurrentLanguage) {
    ZellUILocalization localization = Launch("en-US");
    EXPECT_TRUE(localization.ExistsXml("Menu"));
    EXPECT_EQ(localization.GetAllTextsIds("Menu"), (std::vector<std::string>{"quit", "stay"}));
    localization.SetCurrentLanguage("de-DE");
    // Lists what the German file holds and nothing more: "stay" is not filled in from English, as
    // GetText() would do.
    EXPECT_EQ(localization.GetAllTexts("Menu"),
              (std::map<std::string, std::string>{{"quit", "Beenden"}}));
}

TEST(ZellUILocalizationIsoCodes, EveryLanguageTypeHasItsCodeAndOthersNone) {
    struct Case {
        int type;
        const char* code;
    };
    // -1 and 10 lie just outside the valid types and give an empty code, while 0 is a valid type
    // whose code is "none".
    const Case cases[] = {{-1, ""},  {0, "none"}, {1, "en"}, {2, "de"},
                          {6, "jp"}, {9, "cn"},   {10, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(ZellUILocalization::GetIsoCountryCodeFromLangType(c.type), c.code);
    }
}

struct FormatCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits or underscores.
    std::string name;
    const char* language;
    ZellUILocalizationNumberFormat format;
    long long number;
    std::string text;
};
using testsupport::PrintTo;

class ZellUILocalizationFormatTest : public ZellUILocalizationTest,
                                     public testing::WithParamInterface<FormatCase> {};

using Format = ZellUILocalizationNumberFormat;
// Narrow and plain no-break spaces, as French and the percent and currency signs use them.
const std::string kNarrow = "\u202f";
const std::string kNoBreak = "\u00a0";

// Uses kNarrow and kNoBreak, which must stay above it: strings at namespace scope are built in the
// order they appear in the file. Percent multiplies by 100, so 12 becomes 1,200.00%. Scientific
// writes at least three exponent digits, so 1234567 ends in E+006. LLONG_MIN has no positive
// counterpart in a long long, so its digits cannot be had by simply negating it.
const FormatCase kFormatCases[] = {
    {"EnglishGeneral", "en-US", Format::General, -1234567, "-1234567"},
    {"EnglishCurrency", "en-US", Format::Currency, 1234567, "$1,234,567.00"},
    {"EnglishDecimal", "en-US", Format::Decimal, 1234567, "1234567"},
    {"EnglishScientific", "en-US", Format::Scientific, -1234567, "-1.234567E+006"},
    {"EnglishFixedPoint", "en-US", Format::FixedPoint, 1234567, "1234567.00"},
    {"EnglishNumber", "en-US", Format::Number, 1234567, "1,234,567.00"},
    {"EnglishNumberNoDecimals", "en-US", Format::NumberNoDecimals, -1234567, "-1,234,567"},
    {"EnglishPercent", "en-US", Format::Percent, 12, "1,200.00%"},
    {"GermanCurrency", "de-DE", Format::Currency, 1234567, "1.234.567,00" + kNoBreak + "€"},
    {"GermanScientific", "de-DE", Format::Scientific, 1234567, "1,234567E+006"},
    {"GermanNumber", "de-DE", Format::Number, 1234567, "1.234.567,00"},
    {"GermanPercent", "de-DE", Format::Percent, 12, "1.200,00" + kNoBreak + "%"},
    {"GermanNoDecimals", "de-DE", Format::NumberNoDecimals, 1234567, "1.234.567"},
    {"SpanishGroupsFourDigits", "es-ES", Format::NumberNoDecimals, 1000, "1.000"},
    {"FrenchNoDecimals", "fr-FR", Format::NumberNoDecimals, -1234567,
     "-1" + kNarrow + "234" + kNarrow + "567"},
    {"SmallestNumber", "en-US", Format::NumberNoDecimals, LLONG_MIN, "-9,223,372,036,854,775,808"},
};

TEST_P(ZellUILocalizationFormatTest, FormatsAsTheLanguageWritesNumbers) {
    ZellUILocalization localization = Launch(GetParam().language);
    LogCapture capture;
    EXPECT_EQ(localization.FormatNumber(GetParam().number, GetParam().format), GetParam().text);
    // Each language and format in the table must be handled without any warning.
    EXPECT_TRUE(capture.Lines().empty());
}

// Without the name function the cases would be numbered; with it a failure reads as, for example,
// ".../GermanPercent".
INSTANTIATE_TEST_SUITE_P(Formats, ZellUILocalizationFormatTest, testing::ValuesIn(kFormatCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(ZellUILocalizationTest, NumberFormatFollowsALanguageChange) {
    ZellUILocalization localization = Launch("en-US");
    EXPECT_EQ(localization.FormatNumber(2500, Format::NumberNoDecimals), "2,500");
    // The same object must change its separators, so number rules taken at launch and kept would
    // fail here.
    localization.SetCurrentLanguage("de-DE");
    EXPECT_EQ(localization.FormatNumber(2500, Format::NumberNoDecimals), "2.500");
}

}  // namespace
