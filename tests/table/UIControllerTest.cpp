#include "table/UIController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/events/CardTrickResult.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiObject.h"
#include "support/NamedCase.h"
#include "table/TableTimings.h"
#include "table/seats/SeatsTable.h"

namespace seats {
namespace {

using TableTimings::T;

using UIControllerTest = SeatsTable;

struct SeatingCase {
    const char* name;
    int players;
    std::vector<std::string> botSeats;
};
using testsupport::PrintTo;

class UIControllerSeatingTest : public UIControllerTest,
                                public testing::WithParamInterface<SeatingCase> {};

// Player i sits at bot seat i - 1; three players leave the third bot seat empty.
TEST_P(UIControllerSeatingTest, SeatsThePlayersInTheGamesOrder) {
    const SeatingCase& row = GetParam();
    BuildTable(row.players);
    const std::vector<std::string> names{"Human Player", "P1", "P2", "P3"};
    const GameEventInfo start = StartGame({names.begin(), names.begin() + row.players});
    EXPECT_EQ(&controller->GetUIPlayer(*start.Players[0]), human);
    std::vector<std::string> seated;
    for (std::size_t i = 1; i < start.Players.size(); ++i)
        seated.push_back(controller->GetUIPlayer(*start.Players[i]).gameObject().name());
    EXPECT_EQ(seated, row.botSeats);
    EXPECT_EQ(controller->BotPlayers().size(), row.botSeats.size());
}

INSTANTIATE_TEST_SUITE_P(Matches, UIControllerSeatingTest,
                         testing::Values(SeatingCase{"FourPlayers", 4, {"Bot 1", "Bot 2", "Bot 3"}},
                                         SeatingCase{"ThreePlayers", 3, {"Bot 1", "Bot 2"}}),
                         [](const testing::TestParamInfo<SeatingCase>& info) {
                             return info.param.name;
                         });

// The game announces its start before anyone holds it: the record's hand names the deal.
TEST_F(UIControllerTest, TheFirstDealIsTitledTheMatchsFirstHand) {
    BuildTable(4);
    StartGame({"Human Player", "P1", "P2", "P3"});
    EXPECT_EQ(flyouts.Texts(), std::vector<std::string>{"roundInfo ROUND 1/3"});
}

TEST_F(UIControllerTest, APlayerWithoutASeatIsAnError) {
    BuildTable(4);
    StartGame({"Human Player", "P1", "P2", "P3"});
    SeatPlayer& stranger = Player("Stranger");
    try {
        controller->GetUIPlayer(stranger);
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Could find UIPlayer for Stranger ");
    }
}

// Every card flies to the winner's pile; only the last one to land calls the engine back,
// once, with the trick's lead index.
TEST_F(UIControllerTest, ACollectedTrickCallsTheEngineBackOnceWhenItsLastCardLands) {
    BuildTable(4);
    const GameEventInfo start = StartGame({"Human Player", "P1", "P2", "P3"});
    Wait(3.0f);
    CardTrickResult result;
    result.Winner = start.Players[2];
    for (const BasePlayer* player : start.Players)
        result.CardsPlayed.Set(player, player->Cards().front());
    std::vector<int> callbacks;
    result.TweenCallback = [&callbacks](int index) { callbacks.push_back(index); };
    result.LeadPlayerIndex = 2;
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_PUT_CARDS_IN_DISCARD_PILE, this,
                                                 &result);
    EXPECT_TRUE(callbacks.empty());
    Wait(3.0f * T());
    EXPECT_EQ(callbacks, std::vector<int>{2});
    const UIPlayer& winner = controller->GetUIPlayer(*start.Players[2]);
    EXPECT_EQ(winner.DiscardPile().transform().childCount(), 4);
}

}  // namespace
}  // namespace seats
