/*
 * Pins the one-line summary of a tournament's rules against the raw parameter strings that produce
 * it. A table of parameter sets goes through TournamentRulesLine::Describe and is compared with
 * the full text, so a change in wording, order or fallback shows at once. A second test sends the
 * loaded catalog through the same call and looks only for the word that marks a deck nobody can
 * play.
 */
#include "app/lobby/TournamentRulesLine.h"

#include <gtest/gtest.h>

#include <string>

#include "sdk/TournamentCatalog.h"

TEST(TournamentRulesLine, ReadsEachParameterAsTheMatchDoes) {
    struct Case {
        const char* name;
        // Keys left out fall back to the values of the first row, so a row names only what it
        // changes. A match length of 95.6 seconds is rounded to 96 and prints as 1:36.
        MatchRules parameters;
        std::string line;
    };
    const Case cases[] = {
        {"the defaults", {}, "Players 4 · Deck 52 · Hands 3 · Time 5:00 · Difficulty 10"},
        // A card leaves the deck so that three players hold as many each.
        {"three players",
         {{"player_amount", "3"}},
         "Players 3 · Deck 51 · Hands 3 · Time 5:00 · Difficulty 10"},
        {"a count the table cannot seat",
         {{"player_amount", "6"}},
         "Players 3 · Deck 51 · Hands 3 · Time 5:00 · Difficulty 10"},
        // Six to ace of three suits, less three to deal evenly.
        {"a short deck",
         {{"min_card_rank", "Six"}, {"removed_suits", "Diamonds"}},
         "Players 4 · Deck 24 · Hands 3 · Time 5:00 · Difficulty 10"},
        {"no deck at all",
         {{"removed_suits", "Clubs, Diamonds, Spades, Hearts"}},
         "Players 4 · Deck unplayable · Hands 3 · Time 5:00 · Difficulty 10"},
        {"more hands, less time",
         {{"default_round_number", "4"}, {"match_length", "95.6"}},
         "Players 4 · Deck 52 · Hands 4 · Time 1:36 · Difficulty 10"},
        {"a difficulty range",
         {{"difficulty_override", "1-4"}, {"skillz_difficulty", "9"}},
         "Players 4 · Deck 52 · Hands 3 · Time 5:00 · Difficulty 1-4"},
        {"one difficulty",
         {{"skillz_difficulty", "9"}},
         "Players 4 · Deck 52 · Hands 3 · Time 5:00 · Difficulty 9"},
        {"values that cannot be read",
         {{"match_length", "soon"}, {"player_amount", ""}},
         "Players 4 · Deck 52 · Hands 3 · Time 5:00 · Difficulty 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TournamentRulesLine::Describe(c.parameters), c.line);
    }
}

TEST(TournamentRulesLine, EveryShippedTournamentCanBePlayed) {
    const TournamentCatalog catalog = TournamentCatalog::Load();
    // An empty catalog would let the loop below pass without checking anything.
    ASSERT_FALSE(catalog.Tournaments().empty());
    for (const Tournament& tournament : catalog.Tournaments()) {
        SCOPED_TRACE(tournament.name);
        EXPECT_EQ(TournamentRulesLine::Describe(tournament.parameters).find("unplayable"),
                  std::string::npos);
    }
}
