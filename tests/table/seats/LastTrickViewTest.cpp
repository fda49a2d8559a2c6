/*
 * Drives the last-trick view on a full table: a tap on the pile opens a panel with the cards of
 * the trick just collected, and the next tap closes it. StartMatch must run first, because it
 * builds the seats, the view and the game the other helpers use. CollectTrick then sends the
 * engine's event that gives the view a trick, and Tap opens or closes it. The checks read the
 * panel's objects by name through CardOf and Glows, so they see what a player would see.
 */
#include "table/seats/LastTrickView.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "SeatsTable.h"
#include "engine/events/CardTrickResult.h"
#include "platform/core/Transform.h"
#include "support/NamedCase.h"
#include "table/TableTimings.h"
#include "table/seats/LastTrickViewBuilder.h"

namespace seats {
namespace {

using platform::Vector2;
using platform::Vector3;
using tablecards::CardEvents;
using TableTimings::T;

// From the canvas's centre, (540, 960): the pile at the bottom right, the panel between
// the human's hand and trick slot.
constexpr std::array<Vector2, 4> kCardPlaces{
    {{0.0f, -66.0f}, {-74.0f, -20.0f}, {0.0f, 26.0f}, {74.0f, -20.0f}}};
// The four card places run bottom, left, top, right, the same order as the seats StartMatch hands
// to the view: the human, then Bot 1, Bot 2 and Bot 3.
const LastTrickLayout kLayout{.pilePosition = {420.0f, -480.0f},
                              .pileSize = {120.0f, 168.0f},
                              .panelPosition = {0.0f, -375.0f},
                              .panelSize = {330.0f, 230.0f},
                              .cardSize = {66.0f, 92.0f},
                              .cardPositions = kCardPlaces};
// The pile's centre in world units, where taps are given: (540 + 420, 960 - 480) = (960, 480). It
// must move with `pilePosition`, or the taps miss the pile.
constexpr Vector3 kPile{960.0f, 480.0f, 0.0f};

// The table with its controller and the last trick over it; the game has started and
// dealt each player its hand (by default one card: the human 2C, then 3C, AC, 4C).
class LastTrickViewTest : public SeatsTable {
protected:
    // `playersAmount` is at most 4, the number of names. The view gets all four seats even in a
    // three-player match, since BuildTable makes three bots regardless; only the names are cut
    // short, and StartGame then ignores the spare hand.
    void StartMatch(int playersAmount,
                    const std::vector<std::string>& hands = {"2C", "3C", "AC", "4C"}) {
        BuildTable(playersAmount);
        std::vector<UIPlayer*> seats{human};
        seats.insert(seats.end(), bots.begin(), bots.end());
        view = &BuildLastTrickView(canvasObject, kLayout, seats);
        const std::vector<std::string> names{"Human Player", "P1", "P2", "P3"};
        game = StartGame({names.begin(), names.begin() + playersAmount}, hands);
        // Gives the deal time to finish, so that a trick collected next starts from dealt hands.
        Wait(3.0f);
    }

    // Every player's card `trick` of its hand goes to the winner's pile (by default P2's,
    // whose AC wins the first).
    void CollectTrick(std::size_t trick = 0, std::size_t winner = 2) {
        // `trick` indexes each player's hand and `winner` indexes `game.Players`, where 0 is the
        // human, so winner 2 is `bots[1]`. Each hand needs more than `trick` cards. The result is
        // a local whose address is good only during this call, while its callback runs later and
        // counts on the fixture.
        CardTrickResult result;
        result.Winner = game.Players[winner];
        for (const BasePlayer* player : game.Players)
            result.CardsPlayed.Set(player, player->Cards()[trick]);
        result.TweenCallback = [this](int) { ++engineCallbacks; };
        result.LeadPlayerIndex = 0;
        EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_PUT_CARDS_IN_DISCARD_PILE, this,
                                                     &result);
    }

    void Tap(Vector3 world) {
        Pointer(world, true);
        Pointer(world, false);
    }

    // The panel's place for the card of the seat's player.
    const platform::Image& CardOf(const UIPlayer& seat) const {
        // Places are found by the seat object's name, for example "Card - Bot 2". The place is
        // there even for a seat without a player, only inactive, so callers can ask about it.
        const platform::Transform* card =
            view->transform().Find("Panel")->Find("Card - " + seat.gameObject().name());
        return *card->gameObject().GetComponent<platform::Image>();
    }
    // The glow is the "Highlight" image being enabled, not its object being active.
    bool Glows(const UIPlayer& seat) const {
        return CardOf(seat)
            .transform()
            .Find("Highlight")
            ->gameObject()
            .GetComponent<platform::Image>()
            ->enabled();
    }

    LastTrickView* view = nullptr;
    GameEventInfo game;
    // Runs of the trick's `TweenCallback`, which is how the engine hears that the cards have
    // landed.
    int engineCallbacks = 0;
};

TEST_F(LastTrickViewTest, BeforeTheHandsFirstTrickThePileShowsNothing) {
    StartMatch(4);
    Tap(kPile);
    EXPECT_FALSE(view->IsShowing());
    // Asking the view directly proves that it refuses without a trick, whether or not the tap
    // reached the pile.
    view->Show();
    EXPECT_FALSE(view->IsShowing());
}

TEST_F(LastTrickViewTest, ATapOnThePileShowsEachCardOnTheSideOfItsPlayer) {
    StartMatch(4);
    CollectTrick();
    // Long enough for the cards to land, so this covers a tap after the flight; other tests tap
    // while the cards are still in the air.
    Wait(3.0f * T());
    Tap(kPile);
    ASSERT_TRUE(view->IsShowing());
    // In seat order. The ace's sprite is number 1, so AC is "card_clubs_1".
    const std::vector<std::string> sprites{"card_clubs_2", "card_clubs_3", "card_clubs_1",
                                           "card_clubs_4"};
    const std::vector<UIPlayer*> seats{human, bots[0], bots[1], bots[2]};
    for (std::size_t seat = 0; seat < seats.size(); ++seat) {
        SCOPED_TRACE(seats[seat]->gameObject().name());
        EXPECT_TRUE(CardOf(*seats[seat]).gameObject().activeInHierarchy());
        EXPECT_EQ(CardOf(*seats[seat]).sprite(), sprites[seat]);
        EXPECT_EQ(Glows(*seats[seat]), seat == 2) << "only the winner's card glows";
    }
}

struct ClosingTapCase {
    const char* name;
    Vector3 world;
};
using testsupport::PrintTo;

class LastTrickViewClosingTest : public LastTrickViewTest,
                                 public testing::WithParamInterface<ClosingTapCase> {};

// The tap that closes the trick does nothing else: the card under it is not touched.
TEST_P(LastTrickViewClosingTest, TheNextTapAnywhereClosesIt) {
    StartMatch(4);
    CollectTrick();
    Tap(kPile);
    ASSERT_TRUE(view->IsShowing());
    // Made after the opening tap, so that only the closing tap could add lines.
    CardEvents events;
    Tap(GetParam().world);
    EXPECT_FALSE(view->IsShowing());
    EXPECT_TRUE(events.lines.empty());
}

// The pile is included because a tap there must close the trick and not open it again. The panel's
// point is its centre, (540, 960 - 375). The felt's point lies between Bot 2's trick slot, which
// ends at y 1305, and its hand, which starts at y 1550.
INSTANTIATE_TEST_SUITE_P(Places, LastTrickViewClosingTest,
                         testing::Values(ClosingTapCase{"Pile", kPile},
                                         ClosingTapCase{"HumansCard", {540.0f, 300.0f, 0.0f}},
                                         ClosingTapCase{"Panel", {540.0f, 585.0f, 0.0f}},
                                         ClosingTapCase{"Felt", {540.0f, 1500.0f, 0.0f}}),
                         [](const testing::TestParamInfo<ClosingTapCase>& info) {
                             // Becomes the end of the test's name, so each case needs a unique
                             // name of letters and digits.
                             return info.param.name;
                         });

// Shown while its cards still fly: they land in the winner's pile and the engine hears
// of it once, as without the view.
TEST_F(LastTrickViewTest, TheTrickGoesOnToThePileWhileItShows) {
    StartMatch(4);
    CollectTrick();
    Tap(kPile);
    ASSERT_TRUE(view->IsShowing());
    Wait(3.0f * T());
    EXPECT_EQ(engineCallbacks, 1);
    // One card from each of the four players, all in the pile of P2, the winner.
    EXPECT_EQ(bots[1]->DiscardPile().transform().childCount(), 4);
    EXPECT_TRUE(view->IsShowing());
}

TEST_F(LastTrickViewTest, ATrickCollectedWhileOneShowsTakesItsPlace) {
    StartMatch(4, {"2C 5C", "3C 6C", "AC 7C", "4C 8C"});
    CollectTrick();
    Tap(kPile);
    ASSERT_EQ(CardOf(*human).sprite(), "card_clubs_2");
    // The second card of each hand, 5C 6C 7C 8C, won by P3, with no tap in between. The panel has
    // to swap its sprites and also move the glow from `bots[1]` to `bots[2]`.
    CollectTrick(1, 3);
    EXPECT_TRUE(view->IsShowing());
    EXPECT_EQ(CardOf(*human).sprite(), "card_clubs_5");
    EXPECT_EQ(CardOf(*bots[2]).sprite(), "card_clubs_8");
    EXPECT_FALSE(Glows(*bots[1]));
    EXPECT_TRUE(Glows(*bots[2]));
}

TEST_F(LastTrickViewTest, TheHandsEndForgetsTheTrick) {
    StartMatch(4);
    CollectTrick();
    Tap(kPile);
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_ROUND_RESULTS, this);
    EXPECT_FALSE(view->IsShowing());
    EXPECT_FALSE(view->HasTrick());
    // The pile must not bring the old trick back once the round's results are out.
    Tap(kPile);
    EXPECT_FALSE(view->IsShowing());
}

TEST_F(LastTrickViewTest, AThreePlayerTrickLeavesTheEmptySeatsPlaceBlank) {
    StartMatch(3);
    CollectTrick();
    Tap(kPile);
    ASSERT_TRUE(view->IsShowing());
    EXPECT_EQ(CardOf(*bots[1]).sprite(), "card_clubs_1");
    // Bot 3's seat is built but no player sits there, so its place has no card to show.
    EXPECT_FALSE(CardOf(*bots[2]).gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace seats
