/*
 * Checks how a catalog is built, from JSON text through Parse or from the assets folder through
 * Load, and what Tournaments and Find then show. Problems come in two sizes: text that holds no
 * list costs the whole catalog and logs an error, while a bad entry costs only itself and logs a
 * warning. Where messages matter, the log capture is created before the catalog, so that it sees
 * what the reading logs.
 */
#include "sdk/TournamentCatalog.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include "support/NamedCase.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

using platform::LogCapture;
using platform::LogLevel;

namespace {

std::vector<std::string> Names(const TournamentCatalog& catalog) {
    std::vector<std::string> names;
    for (const Tournament& tournament : catalog.Tournaments())
        names.push_back(tournament.name);
    return names;
}

// Points the assets folder elsewhere for the length of a test.
class AssetsFolderOverride {
public:
    // The member initializer reads the folder in use before the body changes the variable, so the
    // destructor has the old path to put back.
    explicit AssetsFolderOverride(const std::filesystem::path& folder)
        : _previous(platform::Resources::AssetsFolder()) {
        setenv("HEARTS_ASSETS_DIR", folder.c_str(), 1);
    }
    // The variable ends up set to the earlier folder even if it was unset before the test. Nested
    // overrides must be undone in reverse order of creation, which scopes give by themselves.
    ~AssetsFolderOverride() { setenv("HEARTS_ASSETS_DIR", _previous.c_str(), 1); }

private:
    std::filesystem::path _previous;
};

}  // namespace

TEST(TournamentCatalog, ShippedFileOffersEveryTournamentWithoutComplaint) {
    LogCapture capture;
    const TournamentCatalog catalog = TournamentCatalog::Load();
    EXPECT_TRUE(capture.AllTexts().empty());

    // The list is compared in order, so adding, renaming or moving a tournament in the shipped
    // file means changing it here too.
    const std::vector<std::string> expected = {"Practice",   "Beginner Table", "Three Players",
                                               "Short Deck", "Quick Match",    "Hard Bots"};
    EXPECT_EQ(Names(catalog), expected);

    // Every entry of the file survived, so each parameter value was a text.
    const auto raw = nlohmann::json::parse(*platform::Resources::LoadText("tournaments.json"));
    EXPECT_EQ(raw.size(), catalog.Tournaments().size());

    // Find gives null for an unknown name, so each lookup is asserted before it is dereferenced; a
    // failed assertion ends the test instead of crashing it.
    ASSERT_NE(catalog.Find("Practice"), nullptr);
    EXPECT_TRUE(catalog.Find("Practice")->parameters.empty());
    EXPECT_FALSE(catalog.Find("Practice")->cash);
    ASSERT_NE(catalog.Find("Short Deck"), nullptr);
    EXPECT_EQ(catalog.Find("Short Deck")->parameters,
              (MatchRules{{"min_card_rank", "Six"}, {"removed_suits", "Diamonds"}}));
    ASSERT_NE(catalog.Find("Three Players"), nullptr);
    EXPECT_EQ(catalog.Find("Three Players")->parameters, (MatchRules{{"player_amount", "3"}}));
    ASSERT_NE(catalog.Find("Quick Match"), nullptr);
    EXPECT_EQ(catalog.Find("Quick Match")->parameters, (MatchRules{{"match_length", "120"}}));
    ASSERT_NE(catalog.Find("Hard Bots"), nullptr);
    EXPECT_TRUE(catalog.Find("Hard Bots")->cash);
    // Only the presence of these two parameters is checked, so their values can be tuned in the
    // file without touching the test.
    EXPECT_EQ(catalog.Find("Hard Bots")->parameters.count("max_bot_error_rate"), 1u);
    EXPECT_EQ(catalog.Find("Hard Bots")->parameters.count("difficulty_override"), 1u);
}

TEST(TournamentCatalog, ReadsEveryFieldOfAnEntry) {
    const TournamentCatalog catalog = TournamentCatalog::Parse(R"([
        {"name": "Duel", "matchType": "cash", "cash": true,
         "parameters": {"player_amount": "3", "match_length": "90.5"}},
        {"name": "Plain", "matchType": "practice", "cash": false}
    ])");
    ASSERT_EQ(catalog.Tournaments().size(), 2u);
    const Tournament& duel = catalog.Tournaments()[0];
    EXPECT_EQ(duel.name, "Duel");
    EXPECT_EQ(duel.matchType, "cash");
    EXPECT_TRUE(duel.cash);
    EXPECT_EQ(duel.parameters, (MatchRules{{"player_amount", "3"}, {"match_length", "90.5"}}));
    // An entry may leave out "parameters"; it then has an empty set of rules and is not skipped.
    EXPECT_TRUE(catalog.Tournaments()[1].parameters.empty());
    EXPECT_EQ(catalog.Find("Nope"), nullptr);
}

TEST(TournamentCatalog, MissingFileGivesAnEmptyCatalogAndNamesTheFolder) {
    // The folder is created so that only the file in it is missing.
    const std::filesystem::path empty = platform::DataFolder() / "no-assets";
    std::filesystem::create_directories(empty);
    // Must be in place before Load and stay alive through it, since its destructor points the
    // variable back.
    AssetsFolderOverride assets(empty);
    LogCapture capture;
    EXPECT_TRUE(TournamentCatalog::Load().Tournaments().empty());
    EXPECT_EQ(capture.Texts(LogLevel::Error),
              std::vector<std::string>{"TournamentCatalog: tournaments.json is not in the assets "
                                       "folder " +
                                       empty.string() + "; no tournaments to offer"});
}

TEST(TournamentCatalog, UnusableFileGivesAnEmptyCatalogWithOneError) {
    struct Case {
        const char* name;
        const char* text;
        const char* expectedStart;
    };
    // The first four texts fail as JSON: nothing at all, an unclosed object, a byte that never
    // occurs in UTF-8, and a second value after a complete one. The last two are valid JSON of the
    // wrong kind, so their message differs.
    const Case cases[] = {
        {"empty text", "", "TournamentCatalog: test.json is not valid JSON ("},
        {"cut short", R"([{"name": "A")", "TournamentCatalog: test.json is not valid JSON ("},
        {"not UTF-8", "[\"\xff\"]", "TournamentCatalog: test.json is not valid JSON ("},
        {"trailing text", "[] []", "TournamentCatalog: test.json is not valid JSON ("},
        {"an object", R"({"name": "A"})", "TournamentCatalog: test.json must hold a list"},
        {"a number", "42", "TournamentCatalog: test.json must hold a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture capture;
        EXPECT_TRUE(TournamentCatalog::Parse(c.text, "test.json").Tournaments().empty());
        const std::vector<std::string> errors = capture.Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        // The detail inside the parentheses is left unchecked; only the fixed start and the
        // closing words are compared.
        EXPECT_TRUE(errors[0].starts_with(c.expectedStart)) << errors[0];
        EXPECT_TRUE(errors[0].ends_with("; no tournaments to offer")) << errors[0];
    }
}

using testsupport::PrintTo;

struct BadEntryCase {
    const char* name;
    // The entry placed before a valid one named "Good".
    const char* entry;
    // Compared as a whole with the single warning, so it holds the index 0 of the bad entry and,
    // once the name could be read, the name as well.
    const char* expectedWarning;
};

// GoogleTest finds this overload through the argument's type and prints the case name in place of
// the struct's raw bytes.
void PrintTo(const BadEntryCase& c, std::ostream* out) {
    *out << c.name;
}

class TournamentCatalogBadEntry : public testing::TestWithParam<BadEntryCase> {};

TEST_P(TournamentCatalogBadEntry, IsSkippedWithOneWarningAndTheNextEntryStays) {
    // The bad entry comes first, so "Good" can only be found if the reading goes on after a skip.
    // The entry is pasted in as it stands and must itself be valid JSON, or the whole text would
    // be refused with an error instead.
    const std::string text = std::string("[") + GetParam().entry +
                             R"(, {"name": "Good", "matchType": "practice", "cash": false}])";
    LogCapture capture;
    const TournamentCatalog catalog = TournamentCatalog::Parse(text, "test.json");
    EXPECT_EQ(Names(catalog), std::vector<std::string>{"Good"});
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              std::vector<std::string>{GetParam().expectedWarning});
    EXPECT_TRUE(capture.Texts(LogLevel::Error).empty());
}

// The cases take an entry's fields in turn: missing, of the wrong type, or empty. The function at
// the end makes the case name the test's suffix, and GoogleTest wants those unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Entries, TournamentCatalogBadEntry,
    testing::Values(
        BadEntryCase{"NotAnObject", R"("Practice")",
                     "TournamentCatalog: test.json[0] skipped: not an object"},
        BadEntryCase{"NameMissing", R"({"matchType": "practice", "cash": false})",
                     R"(TournamentCatalog: test.json[0] skipped: "name" is missing)"},
        BadEntryCase{"NameNotText", R"({"name": 7, "matchType": "practice", "cash": false})",
                     R"(TournamentCatalog: test.json[0] skipped: "name" must be a non-empty text)"},
        BadEntryCase{"NameEmpty", R"({"name": "", "matchType": "practice", "cash": false})",
                     R"(TournamentCatalog: test.json[0] skipped: "name" must be a non-empty text)"},
        BadEntryCase{"MatchTypeMissing", R"({"name": "A", "cash": false})",
                     R"(TournamentCatalog: test.json[0] ("A") skipped: "matchType" is missing)"},
        BadEntryCase{
            "MatchTypeNotText", R"({"name": "A", "matchType": null, "cash": false})",
            R"(TournamentCatalog: test.json[0] ("A") skipped: "matchType" must be a non-empty text)"},
        BadEntryCase{"CashMissing", R"({"name": "A", "matchType": "practice"})",
                     R"(TournamentCatalog: test.json[0] ("A") skipped: "cash" is missing)"},
        BadEntryCase{
            "CashAsText", R"({"name": "A", "matchType": "practice", "cash": "false"})",
            R"(TournamentCatalog: test.json[0] ("A") skipped: "cash" must be true or false)"},
        BadEntryCase{
            "ParametersAList",
            R"({"name": "A", "matchType": "practice", "cash": false, "parameters": []})",
            R"(TournamentCatalog: test.json[0] ("A") skipped: "parameters" must be an object)"},
        BadEntryCase{
            "ParameterANumber",
            R"({"name": "A", "matchType": "practice", "cash": false,
                         "parameters": {"match_length": "120", "player_amount": 3}})",
            R"(TournamentCatalog: test.json[0] ("A") skipped: parameter "player_amount" must be a text (write numbers in quotes))"},
        BadEntryCase{
            "ParameterNull",
            R"({"name": "A", "matchType": "practice", "cash": false,
                         "parameters": {"removed_suits": null}})",
            R"(TournamentCatalog: test.json[0] ("A") skipped: parameter "removed_suits" must be a text (write numbers in quotes))"},
        // A misspelt field would otherwise give a match with silently default rules.
        BadEntryCase{
            "UnknownField",
            R"({"name": "A", "matchType": "practice", "cash": false, "parameter": {}})",
            R"(TournamentCatalog: test.json[0] ("A") skipped: unknown field "parameter")"}),
    [](const testing::TestParamInfo<BadEntryCase>& info) { return std::string(info.param.name); });

TEST(TournamentCatalog, SecondEntryWithATakenNameIsSkipped) {
    LogCapture capture;
    const TournamentCatalog catalog = TournamentCatalog::Parse(R"([
        {"name": "A", "matchType": "practice", "cash": false, "parameters": {"player_amount": "3"}},
        {"name": "A", "matchType": "cash", "cash": true}
    ])",
                                                               "test.json");
    // The first entry keeps the name. "cash" tells the two apart: false comes from index 0, while
    // true would mean that index 1 had replaced it.
    ASSERT_EQ(Names(catalog), std::vector<std::string>{"A"});
    EXPECT_FALSE(catalog.Tournaments()[0].cash);
    EXPECT_EQ(
        capture.Texts(LogLevel::Warning),
        std::vector<std::string>{
            R"(TournamentCatalog: test.json[1] ("A") skipped: the name "A" is already taken)"});
}
