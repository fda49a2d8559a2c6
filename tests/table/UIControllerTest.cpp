/*
 * Tests the table's controller from the outside: each test builds a table, starts a game, sends
 * the engine's events and looks at what the seats, piles and panels then show. SeatsTable supplies
 * the table, the players and the passing of time. One derived fixture adds the moon, broken hearts
 * and summary panels, and parameterised fixtures run the same body for several seatings, shooters
 * and golden players. The table has to be built before the game starts, and event data are locals
 * that must live through their dispatch.
 */
#include "table/UIController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/RoundDescription.h"
#include "engine/events/CardTrickResult.h"
#include "engine/events/ScoreTracking.h"
#include "engine/events/TrickTurnStartInfo.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiObject.h"
#include "services/UserData.h"
#include "services/UserDataManager.h"
#include "support/NamedCase.h"
#include "table/TableTimings.h"
#include "table/effects/ShootingToTheMoonPanel.h"
#include "table/seats/SeatsTable.h"
#include "table/summary/RoundSummaryPanel.h"
#include "table/summary/RoundSummaryPanelBuilder.h"
#include "table/tutorials/InGameFtue.h"
#include "table/tutorials/InGameFtueManager.h"

namespace seats {
namespace {

using TableTimings::T;

using UIControllerTest = SeatsTable;

// The expected seats are listed by object name in the order of the game's players, without the
// human.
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
    // Takes the first names of the list, so a game of three leaves out P3.
    const GameEventInfo start = StartGame({names.begin(), names.begin() + row.players});
    // Compares addresses: it has to be the human's own seat object, not one that merely looks
    // alike.
    EXPECT_EQ(&controller->GetUIPlayer(*start.Players[0]), human);
    std::vector<std::string> seated;
    // Starts at 1 because player 0, the human, was checked above.
    for (std::size_t i = 1; i < start.Players.size(); ++i)
        seated.push_back(controller->GetUIPlayer(*start.Players[i]).gameObject().name());
    EXPECT_EQ(seated, row.botSeats);
    EXPECT_EQ(controller->BotPlayers().size(), row.botSeats.size());
}

INSTANTIATE_TEST_SUITE_P(Matches, UIControllerSeatingTest,
                         testing::Values(SeatingCase{"FourPlayers", 4, {"Bot 1", "Bot 2", "Bot 3"}},
                                         SeatingCase{"ThreePlayers", 3, {"Bot 1", "Bot 2"}}),
                         [](const testing::TestParamInfo<SeatingCase>& info) {
                             // The row's name ends the test's name, so it must be unique and made
                             // of letters, digits or underscores.
                             return info.param.name;
                         });

// The game announces its start before anyone holds it: the record's hand names the deal.
TEST_F(UIControllerTest, TheFirstDealIsTitledTheMatchsFirstHand) {
    BuildTable(4);
    StartGame({"Human Player", "P1", "P2", "P3"});
    // Comparing the whole list also rules out a second flyout.
    EXPECT_EQ(flyouts.Texts(), std::vector<std::string>{"roundInfo ROUND 1/3"});
}

TEST_F(UIControllerTest, APlayerWithoutASeatIsAnError) {
    BuildTable(4);
    StartGame({"Human Player", "P1", "P2", "P3"});
    // Created after the game has started, so the controller never gave this player a seat.
    SeatPlayer& stranger = Player("Stranger");
    // Caught by hand so that the message can be compared in full; FAIL is reached only if the call
    // returns.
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
    // The callback writes to a local that lives until the test ends, so it may still run during
    // the later wait.
    result.TweenCallback = [&callbacks](int index) { callbacks.push_back(index); };
    result.LeadPlayerIndex = 2;
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_PUT_CARDS_IN_DISCARD_PILE, this,
                                                 &result);
    // Nothing may be reported during the dispatch itself, as the cards have yet to fly.
    EXPECT_TRUE(callbacks.empty());
    Wait(3.0f * T());
    EXPECT_EQ(callbacks, std::vector<int>{2});
    const UIPlayer& winner = controller->GetUIPlayer(*start.Players[2]);
    // The cards of the four players end up as children of the winner's pile.
    EXPECT_EQ(winner.DiscardPile().transform().childCount(), 4);
}

// The table with its event panels (stand-ins that stay up until a test hides them, as
// the real ones do until their animation ends) and its round summary.
class UIControllerEffectsTest : public UIControllerTest {
protected:
    // Adds the panels to the parts of a finished table and hands these over again before the game
    // starts, so the controller knows them from the first event on. The moon and hearts panels
    // begin hidden, so seeing one active means that an event raised it.
    void BuildTableWithEffects() {
        BuildTable(4);
        platform::GameObject& moonObject = platform::CreateUiObject(canvasObject, "Moon");
        moonObject.SetActive(false);
        moon = &moonObject.AddComponent<ShootingToTheMoonPanel>();
        heartsPanel = &platform::CreateUiObject(canvasObject, "Broken Hearts");
        heartsPanel->SetActive(false);
        // One place and one medal for each of the four seats.
        static constexpr platform::Vector2 kPlaces[] = {
            {0.0f, -600.0f}, {-400.0f, 0.0f}, {0.0f, 600.0f}, {400.0f, 0.0f}};
        static constexpr std::string_view kMedals[] = {"gold", "silver", "bronze", "wood"};
        const RoundSummaryPanelObjects built =
            BuildRoundSummaryPanel(canvasObject, kPlaces, kMedals);
        // The human comes first and the bots follow, so that an index names the same seat here and
        // among the summary's elements.
        std::vector<UIPlayer*> seats{human};
        seats.insert(seats.end(), bots.begin(), bots.end());
        for (std::size_t seat = 0; seat < seats.size(); ++seat)
            seats[seat]->SetSummaryElement(*built.elements[seat]);
        built.panel.SetRulesController(Rules());
        summary = &built.panel;
        tableParts.shootingToTheMoonPanel = moon;
        tableParts.heartBrokenPanel = heartsPanel;
        tableParts.roundSummaryPanel = summary;
        controller->SetParts(tableParts);
        // Kept because tests pick the shooter from its players and EndHand sends it as the hand's
        // result.
        start = StartGame({"Human Player", "P1", "P2", "P3"});
    }

    // Only announces the moon; no score is changed. The record lives on this function's stack, so
    // its address is good just for the dispatch.
    void ShootTheMoon(const BasePlayer& shooter) {
        ScoreTracking record;
        record.Player = &shooter;
        record.Amount = 26;
        EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_SHOOTING_TO_THE_MOON, this,
                                                     &record);
    }

    void EndHand() {
        EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_ROUND_RESULTS, this, &start);
    }

    bool SummaryShows() const { return summary->gameObject().activeSelf(); }
    bool MoonShows() const { return moon->gameObject().activeSelf(); }

    ShootingToTheMoonPanel* moon = nullptr;
    platform::GameObject* heartsPanel = nullptr;
    RoundSummaryPanel* summary = nullptr;
    GameEventInfo start;
};

// Each case names one shooter for the shared test body.
struct MoonCase {
    const char* name;
    // The shooter's place in the game's players: 0 is the human.
    std::size_t shooter;
};

class UIControllerMoonTest : public UIControllerEffectsTest,
                             public testing::WithParamInterface<MoonCase> {};

// Whoever shoots the moon, the panel shows, and the hand's summary opens only once the
// panel has gone, and only once.
TEST_P(UIControllerMoonTest, TheSummaryWaitsForTheMoonPanelWhoeverShot) {
    BuildTableWithEffects();
    ShootTheMoon(*start.Players[GetParam().shooter]);
    EXPECT_TRUE(MoonShows());
    EndHand();
    // Half a second with the panel still up shows that the passing of time does not open the
    // summary.
    Wait(0.5f);
    EXPECT_FALSE(SummaryShows());
    // Hiding the panel opens the summary at once, with no frame in between.
    moon->gameObject().SetActive(false);
    EXPECT_TRUE(SummaryShows());
    // A later run of the panel is not a second opening.
    summary->gameObject().SetActive(false);
    moon->gameObject().SetActive(true);
    moon->gameObject().SetActive(false);
    EXPECT_FALSE(SummaryShows());
}

INSTANTIATE_TEST_SUITE_P(Shooters, UIControllerMoonTest,
                         testing::Values(MoonCase{"Human", 0}, MoonCase{"Bot", 2}),
                         [](const testing::TestParamInfo<MoonCase>& info) {
                             return info.param.name;
                         });

TEST_F(UIControllerEffectsTest, WithoutTheMoonTheSummaryOpensAtOnce) {
    BuildTableWithEffects();
    EndHand();
    // Checked without a wait: with no moon panel up, the summary opens during the dispatch.
    EXPECT_TRUE(SummaryShows());
    EXPECT_FALSE(MoonShows());
}

TEST_F(UIControllerEffectsTest, BrokenHeartsRaiseTheirPanel) {
    BuildTableWithEffects();
    // This event carries no data.
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_HEART_BROKEN, this);
    EXPECT_TRUE(heartsPanel->activeSelf());
    EXPECT_FALSE(MoonShows());
}

// The hand index counts from 0, so 1 is the second hand. The last field is the outcome expected
// for the panel and for the stored tutorial flag.
struct GoldenCase {
    const char* name;
    int handIndex;
    // The game's player made golden (a bot: 1 to 3), or 0 for none.
    std::size_t golden;
    bool pointedOut;
};

class UIControllerGoldenTest : public UIControllerTest,
                               public testing::WithParamInterface<GoldenCase> {};

// The golden opponent is pointed out at a trick's start from the second hand on, when a
// bot is golden, by a copy of its display with the arrow on it.
TEST_P(UIControllerGoldenTest, TheGoldenOpponentIsPointedOutFromTheSecondHand) {
    const GoldenCase& row = GetParam();
    platform::GameObject& copy = platform::CreateUiObject(canvasObject, "Copy");
    InGameFtue::Parts parts;
    parts.tutorialMoment = TutorialMoments::FirstTimeGoldenPlayer;
    parts.goldenPlayerCopy = &copy;
    // The tutorial panel is set up before the table is built and the game started.
    platform::GameObject& panelObject = AddTutorialPanel(parts);
    BuildTable(4);
    const GameEventInfo start = StartGame({"Human Player", "P1", "P2", "P3"});
    // Index 0 is the human, which lets 0 stand for no golden player here.
    if (row.golden != 0)
        players[row.golden]->SetAsGoldenOpponent(true);
    // Sized from the game's players and filled without a bounds check, so the fixture must not
    // hold more players than the game has.
    std::vector<BasePlayer*> order(start.Players.size());
    std::transform(players.begin(), players.end(), order.begin(),
                   [](const std::unique_ptr<SeatPlayer>& player) { return player.get(); });
    // The trick only points to this description, which therefore has to outlive the dispatch.
    const RoundDescription hand(order, row.handIndex, Suit::Clubs, Rank::Two);
    TrickTurnStartInfo trick;
    trick.CurrentRoundDescription = &hand;
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_TRICK_TURN_START, this, &trick);
    EXPECT_EQ(panelObject.activeSelf(), row.pointedOut);
    // The tutorial counts as completed only when it was shown; in the other cases it stays open
    // for a later hand.
    EXPECT_EQ(userData->completedFTUI_FirstTimeGoldenPlayer(), row.pointedOut);
    if (row.pointedOut) {
        const UIPlayer& seat = controller->GetUIPlayer(*players[row.golden]);
        // The copy lies exactly over the golden player's own display.
        EXPECT_EQ(copy.transform().position(), seat.GetTrickPlayerUI().transform().position());
        EXPECT_TRUE(copy.activeSelf());
    }
}

// The first row has a golden bot but too early a hand, the last a late enough hand but no golden
// bot: neither condition is enough by itself.
INSTANTIATE_TEST_SUITE_P(Hands, UIControllerGoldenTest,
                         testing::Values(GoldenCase{"FirstHand", 0, 2, false},
                                         GoldenCase{"SecondHand", 1, 2, true},
                                         GoldenCase{"SecondHandWithoutGolden", 1, 0, false}),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace seats
