// Every tournament the game ships must be playable: each parameter it sets parses,
// and its deck deals the same number of cards to every player.
#include <gtest/gtest.h>

#include <string>

#include "cards/DeckConfiguration.h"
#include "platform/core/Log.h"
#include "rules/RulesController.h"
#include "sdk/TournamentCatalog.h"
#include "services/GlobalSettings.h"

namespace {

// ReadGameParams is called here without a RulesController, so the test hands it a log of its own.
constexpr Utility::ConditionalDebug kRulesLog{true, "RulesController"};

// A tournament may leave a parameter out, so an error about a missing key is accepted; other
// errors fail the test.
bool IsMissingKeyLine(const std::string& line) {
    return line.ends_with("] was not found!");
}

}  // namespace

TEST(ShippedTournaments, EveryParameterParsesAndTheDeckDealsEvenly) {
    const TournamentCatalog catalog = TournamentCatalog::Load();
    ASSERT_FALSE(catalog.Tournaments().empty());
    GlobalSettings::ALLOW_DEBUG_LOGS = true;
    for (const Tournament& tournament : catalog.Tournaments()) {
        SCOPED_TRACE(tournament.name);
        // A capture per tournament ties each error to the tournament that caused it.
        platform::LogCapture capture;
        const MatchParameters parameters =
            RulesController::ReadGameParams(tournament.parameters, kRulesLog);
        for (const std::string& error : capture.Texts(platform::LogLevel::Error))
            EXPECT_TRUE(IsMissingKeyLine(error)) << error;

        const DeckConfiguration deck(parameters.min_card_rank, parameters.removed_suits,
                                     parameters.players_Amount);
        // 52 cards among four players leave no remainder; 52 among three would leave one card
        // over.
        EXPECT_EQ(deck.CardCount() % parameters.players_Amount, 0);
        EXPECT_GT(deck.PointsRequiredForShootTheMoon(), 0);
    }
    // The flag is global, so later tests in the same process would otherwise inherit it.
    GlobalSettings::RestoreShippingValues();
}
