/*
 * Deals a whole deck to three or four seats and checks where the cards end up, in which order they
 * take off and when the deal reports its end. Deal builds the seats, gives them equal consecutive
 * slices of the deck and starts the animation; Run then steps short frames until the report and
 * notes when each card begins to move. The tests share `views`, in which the card at seat * hand +
 * card belongs to that seat. Settings such as the mixed deal must be in place before Deal is
 * called, because it starts the animation.
 */
#include "table/deal/CardsToDealUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/tween/Tweens.h"
#include "rules/RecordingTextFlyouts.h"
#include "support/NamedCase.h"
#include "table/seats/SeatsTable.h"

namespace seats {
namespace {

// The take-off order is compared strictly by frame number, so a frame has to be shorter than the
// pause between two cards.
constexpr float kDealFrame = 0.01f;

// Left unshuffled and grouped by suit, so with four players each seat receives the thirteen cards
// of a single suit.
constexpr std::string_view kDeck =
    "2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC AC 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD AD "
    "2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS AS 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH";

struct DealCase {
    const char* name;
    int players;
    bool mixed;
};
using testsupport::PrintTo;

// The seats dealt to in binding order, human first, and the deal with its deck in the
// middle of the table.
class CardsToDealUITest : public SeatsTable, public testing::WithParamInterface<DealCase> {
protected:
    // Deals the whole deck evenly to `players` seats.
    void Deal(int players, int round) {
        Rules({{{"player_amount", std::to_string(players)}}});
        // The human goes in first, so seat 0 is the human and a bot's index in `seats` equals its
        // number. The player names looked up below depend on that.
        seats.push_back(&BuildHuman());
        for (int number = 1; number < players; ++number)
            seats.push_back(&BuildBot(number));
        platform::GameObject& object = platform::CreateUiObject(canvasObject, "Deal");
        platform::GameObject& deck = platform::CreateUiObject(object, "Deck");
        platform::RectTransform::Of(deck).SetSizeDelta({120.0f, 168.0f});
        deal = &object.AddComponent<CardsToDealUI>();
        deal->SetRulesController(Rules());
        deal->SetDeckContainer(deck);
        deal->SetTextFlyouts(flyouts);

        const CardList cards = Cards(store, kDeck);
        // The division drops the remainder: 52 cards make four hands of 13, or three hands of 17
        // with the last card, AH, left out of the deal.
        const std::size_t hand = cards.size() / static_cast<std::size_t>(players);
        for (std::size_t seat = 0; seat < seats.size(); ++seat) {
            SeatPlayer& player = Player(seat == 0 ? "Human Player" : "Bot" + std::to_string(seat));
            player.ReceiveCards({cards.begin() + static_cast<std::ptrdiff_t>(seat * hand),
                                 cards.begin() + static_cast<std::ptrdiff_t>((seat + 1) * hand)});
            // The player must hold its cards before the seat is set up and its part of the deck is
            // made. Going seat by seat is what lays the views out in blocks of `hand` cards.
            seats[seat]->SetUp(player, *controller);
            deal->InstantiateDeck(player, *seats[seat]);
        }
        // A copy taken before the animation starts, because the deal's own list is empty once it
        // has finished.
        views = deal->UICards();
        deal->AnimateDeal(round);
    }

    // Steps frames until the deal has reported (or a long time has passed), noting the
    // frame each card took off in and checking that every card has arrived by the report.
    void Run() {
        // The limit is 1000 frames of 0.01 s, about ten seconds, so a deal that does not report
        // fails the checks instead of hanging the test.
        for (int frame = 0; frame < 1000 && reports.lines.empty(); ++frame) {
            app.Tick(kDealFrame);
            // Only the first frame with a running tween is kept. Later tweens of the same card,
            // such as those of the fan, must not overwrite its take-off.
            for (const UICard* view : views) {
                if (!takeOff.contains(view) && platform::Tweens::IsTweening(view->transform()))
                    takeOff[view] = frame;
            }
        }
        // A second more leaves room for an unwanted second report to show up before the lines are
        // compared.
        Wait(1.0f);
    }

    // Both lookups throw when there is no entry, so a card that did not take off ends the test
    // with an exception instead of passing as frame 0.
    int TakeOff(std::size_t index) const { return takeOff.at(views.at(index)); }

    RecordingTextFlyouts flyouts;
    TableReports reports;
    std::vector<UIPlayer*> seats;
    CardsToDealUI* deal = nullptr;
    std::vector<UICard*> views;
    std::map<const UICard*, int> takeOff;
};

TEST_P(CardsToDealUITest, EveryCardReachesItsSeatAndTheDealReportsOnce) {
    const DealCase& row = GetParam();
    GlobalSettings::MixedDeal = row.mixed;
    Deal(row.players, 0);
    const std::size_t hand = views.size() / seats.size();
    for (std::size_t seat = 0; seat < seats.size(); ++seat) {
        for (std::size_t card = 0; card < hand; ++card)
            ASSERT_EQ(views[seat * hand + card]->Owner(), seats[seat]);
    }
    // Drops the sounds requested during the setup, so the counts below cover only the run of the
    // deal.
    audio.ClearRequests();

    Run();

    EXPECT_EQ(reports.lines, std::vector<std::string>{"dealt"});
    EXPECT_EQ(takeOff.size(), views.size());
    for (UIPlayer* seat : seats) {
        SCOPED_TRACE(seat->gameObject().name());
        EXPECT_EQ(seat->GetCards().size(), hand);
        EXPECT_EQ(seat->GetHandContainer().cards().size(), hand) << "fanned";
        // Only the human's cards end face up; the bots' cards keep showing their backs.
        for (const UICard* view : seat->GetCards())
            EXPECT_EQ(ShowsBack(*view), seat != human);
    }
    EXPECT_FALSE(deal->gameObject().activeSelf());
    EXPECT_TRUE(deal->UICards().empty());
    const std::vector<std::string> played = audio.PlayedGroups();
    // Each of the two sounds belongs to the deal as a whole and must be heard once, not once per
    // card.
    EXPECT_EQ(std::count(played.begin(), played.end(), SoundNames::INITIAL_DEAL), 1);
    EXPECT_EQ(std::count(played.begin(), played.end(), SoundNames::DEAL_END), 1);
}

TEST_P(CardsToDealUITest, TheDealReportsOnlyOnceTheLastCardHasArrived) {
    const DealCase& row = GetParam();
    GlobalSettings::MixedDeal = row.mixed;
    Deal(row.players, 0);
    // The last card of the last seat closes the deal in both modes, whether the seats are served
    // in blocks or in turn.
    const UICard& last = *views.back();
    const auto& lastHand = views.back()->Owner()->GetHandContainer().transform();
    for (int frame = 0; frame < 1000 && reports.lines.empty(); ++frame) {
        // Checked before each tick: if the card reached the hand in the previous tick without a
        // report, the loop runs once more and stops here. Together with the checks after the loop,
        // this pins arrival and report to the same tick.
        ASSERT_NE(last.transform().parent(), &lastHand) << "arrived without a report";
        app.Tick(kDealFrame);
    }
    EXPECT_EQ(reports.lines, std::vector<std::string>{"dealt"});
    EXPECT_EQ(last.transform().parent(), &lastHand) << "reported before the last card arrived";
}

TEST_P(CardsToDealUITest, CardsTakeOffInTheOrderOfTheDeal) {
    const DealCase& row = GetParam();
    GlobalSettings::MixedDeal = row.mixed;
    Deal(row.players, 0);
    Run();
    const std::size_t hand = views.size() / seats.size();
    // The deal waits for one T() before the first card leaves; two frames of slack cover the
    // rounding to whole frames.
    EXPECT_NEAR(static_cast<float>(TakeOff(0)) * kDealFrame, TableTimings::T(), 2.0f * kDealFrame);
    if (row.mixed) {
        // One card to each player in turn.
        std::vector<std::size_t> order;
        // With four hands of 13 the indexes run 0, 13, 26, 39, then 1, 14 and so on.
        for (std::size_t card = 0; card < hand; ++card)
            for (std::size_t seat = 0; seat < seats.size(); ++seat)
                order.push_back(seat * hand + card);
        for (std::size_t i = 1; i < order.size(); ++i)
            EXPECT_LT(TakeOff(order[i - 1]), TakeOff(order[i])) << "card " << order[i];
        return;
    }
    for (std::size_t seat = 0; seat < seats.size(); ++seat) {
        SCOPED_TRACE(seat);
        const std::size_t first = seat * hand;
        for (std::size_t card = first + 1; card < first + hand; ++card)
            EXPECT_LT(TakeOff(card - 1), TakeOff(card));
        if (seat == 0)
            continue;
        // The next player's first card leaves with the card after the previous player's
        // middle one, once that middle card's pause is over.
        const std::size_t middle = first - hand + hand / 2;
        // With hands of 13, seat 1 starts at card 13 and the middle card before it is 0 + 6 = 6,
        // so card 13 must leave in the same frame as card 7 and later than card 6. With hands of
        // 17, card 17 leaves with card 9.
        EXPECT_EQ(TakeOff(first), TakeOff(middle + 1));
        EXPECT_GT(TakeOff(first), TakeOff(middle));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Deals, CardsToDealUITest,
    testing::Values(DealCase{"four_players_one_after_another", 4, false},
                    DealCase{"four_players_mixed", 4, true},
                    DealCase{"three_players_of_17_one_after_another", 3, false},
                    DealCase{"three_players_of_17_mixed", 3, true}),
    [](const testing::TestParamInfo<DealCase>& info) { return std::string(info.param.name); });

using CardsToDealUITitleTest = CardsToDealUITest;

// A plain test on the parameterised fixture, so nothing it calls may use GetParam. The round
// passed in counts from zero: round 1 is announced as ROUND 2.
TEST_F(CardsToDealUITitleTest, TheRoundTitleCountsFromOneOutOfTheMatchsRounds) {
    Deal(4, 1);
    EXPECT_EQ(flyouts.Texts(), std::vector<std::string>{"roundInfo ROUND 2/" +
                                                        std::to_string(Rules().rounds_Amount())});
}

}  // namespace
}  // namespace seats
