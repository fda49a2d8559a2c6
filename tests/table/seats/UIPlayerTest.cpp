/*
 * Seats a human and three bots with known hands and checks what a seat does with its cards and its
 * display: passing, playing and collecting, the portrait's faces, the lookup of a card and the
 * passing arrow. The fixture builds the table and lets it settle, then a test starts an animation
 * on a seat and advances the app's clock. Landings are pinned down from both sides, by looking a
 * few frames before and after the expected moment. Passing and collecting run as parameterised
 * suites, since the outcome depends on which seats take part.
 */
#include "table/seats/UIPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "SeatsTable.h"
#include "cards/CardNotation.h"
#include "support/NamedCase.h"
#include "table/characters/BotCharacterAnimator.h"

namespace seats {
namespace {

using TableTimings::T;

// A human and three bots, each dealt a hand.
class UIPlayerTest : public SeatsTable {
protected:
    UIPlayerTest() {
        BuildHuman();
        for (int number = 1; number <= 3; ++number)
            BuildBot(number);
        Seat(*human, Player("Human Player"), "2C 3C 4C 5H 6H");
        Seat(*bots[0], Player("Bot1"), "5D 6D 7D 8S 9S TS QS");
        Seat(*bots[1], Player("Bot2"), "AH KH JD");
        Seat(*bots[2], Player("Bot3"), "2S 3S 4D");
        Wait(T() + 2.0f * kFrame);
        audio.ClearRequests();
    }

    // The casts are unchecked: they hold because the fixture gives its seats a SeatPlayer. A test
    // needs that type for its count of decisions.
    SeatPlayer& PlayerOf(const UIPlayer& seat) const {
        return const_cast<SeatPlayer&>(static_cast<const SeatPlayer&>(*seat.Player()));
    }

    // The seat plays the card and the card lands.
    void Play(UIPlayer& seat, std::string_view card) {
        seat.AnimateCard(View(seat, card));
        Wait(T() + 2.0f * kFrame);
    }
};

// One exchange between two seats. A false fromHuman means the first bot gives, a false toHuman
// means the second bot receives, so the cards must come from the hand dealt to that giver.
struct PassCase {
    const char* name;
    bool fromHuman;
    bool toHuman;
    const char* cards;
    bool backOnArrival;
    // True when a card swings past 45 degrees on its way, which in these rows happens between the
    // human and a bot.
    bool turns;
};
using testsupport::PrintTo;

class UIPlayerPassTest : public UIPlayerTest, public testing::WithParamInterface<PassCase> {};

TEST_P(UIPlayerPassTest, TheReceiverTakesTheCardsOnceWhenTheLastArrives) {
    const PassCase& row = GetParam();
    UIPlayer& giver = row.fromHuman ? static_cast<UIPlayer&>(*human) : *bots[0];
    UIPlayer& receiver = row.toHuman ? static_cast<UIPlayer&>(*human) : *bots[1];
    std::vector<UICard*> passed;
    std::vector<const Card*> cards;
    for (const Card* card : Cards(store, row.cards)) {
        passed.push_back(&View(giver, Notation({card})));
        cards.push_back(passed.back()->card());
    }
    // Listening starts before GiveCards, so a report made too early, inside the call, would be
    // caught.
    TableReports reports;

    giver.GiveCards(cards, receiver, giver);
    EXPECT_TRUE(reports.lines.empty()) << "never inside the call";
    float widestTurn = 0.0f;
    // Ticks frame by frame instead of calling Wait, because a turn can only be seen during the
    // flight: the widest angle of any card on any frame is kept.
    for (float waited = 0.0f; waited < T() + 3.0f * kFrame; waited += kFrame) {
        app.Tick(kFrame);
        for (const UICard* view : passed)
            widestTurn = std::max(widestTurn, std::abs(view->transform().localEulerAngles().y));
    }

    // One line for the whole pass: three cards that each reported would give three equal lines and
    // fail.
    EXPECT_EQ(reports.lines, std::vector<std::string>{"passed to " + receiver.gameObject().name()});
    for (UICard* view : passed) {
        SCOPED_TRACE(Name(view));
        EXPECT_EQ(view->Owner(), &receiver);
        EXPECT_EQ(&view->transform().parent()->gameObject(),
                  &receiver.GetHandContainer().gameObject());
        EXPECT_EQ(&receiver.GetUICard(*view->card()), view);
        // The card must not stay with the giver as well; a lookup of a card that is not held
        // throws.
        EXPECT_THROW(giver.GetUICard(*view->card()), std::logic_error);
        EXPECT_EQ(ShowsBack(*view), row.backOnArrival);
    }
    EXPECT_EQ(widestTurn > 45.0f, row.turns) << "widest turn " << widestTurn;
}

INSTANTIATE_TEST_SUITE_P(
    Exchanges, UIPlayerPassTest,
    testing::Values(
        PassCase{"human_to_bot_turns_to_the_backs", true, false, "2C 3C 4C", true, true},
        PassCase{"bot_to_human_turns_to_the_faces", false, true, "5D 6D 7D", false, true},
        PassCase{"bot_to_bot_keeps_the_backs_unturned", false, false, "5D 8S 9S", true, false},
        PassCase{"a_single_card_reports_once_too", false, false, "TS", true, false}),
    [](const testing::TestParamInfo<PassCase>& info) { return std::string(info.param.name); });

TEST_F(UIPlayerTest, APassedCardShowsItsFaceToTheBotWhenOpponentsCardsAreShown) {
    GlobalSettings::ShowOpponentsCards = true;
    UICard& view = View(*human, "2C");
    human->GiveCards({view.card()}, *bots[0], *human);
    Wait(T() + 3.0f * kFrame);
    EXPECT_FALSE(ShowsBack(view));
}

TEST_F(UIPlayerTest, APlayedCardReportsTheDecisionOnceWhenItLandsInTheSeatsSlot) {
    for (UIPlayer* seat : {static_cast<UIPlayer*>(bots[0]), static_cast<UIPlayer*>(human)}) {
        SCOPED_TRACE(seat->gameObject().name());
        SeatPlayer& player = PlayerOf(*seat);
        UICard& view = *seat->GetCards().back();
        audio.ClearRequests();

        seat->AnimateCard(view);
        EXPECT_EQ(player.decisions, 0);
        // The two waits bracket the landing: nothing at T() minus two frames, one decision at T()
        // plus two. A further T() shows that it isn't reported again.
        Wait(T() - 2.0f * kFrame);
        EXPECT_EQ(player.decisions, 0) << "still flying";
        Wait(4.0f * kFrame);
        EXPECT_EQ(player.decisions, 1);
        Wait(T());
        EXPECT_EQ(player.decisions, 1);

        EXPECT_TRUE(seat->SelectedTrickCardContainer().Contains(view));
        EXPECT_EQ(view.transform().parent(), &seat->SelectedTrickCardContainer().transform());
        EXPECT_FALSE(ShowsBack(view));
        const auto expectedSound = seat == human ? SoundNames::PLAYER_PLACE_CARD
                                                 : SoundNames::OPPONENT_FLIP_CARD_AND_PLACE;
        EXPECT_EQ(audio.PlayedGroups(), std::vector<std::string>{std::string(expectedSound)});
    }
}

struct QueenCase {
    const char* name;
    // The trick's winner: 0 for the human, 1 to 3 for the bots.
    int winner;
    std::vector<std::string> faces;
};

class UIPlayerCollectTest : public UIPlayerTest, public testing::WithParamInterface<QueenCase> {
protected:
    // Index 0 is the human and index n is bots[n - 1], so 3 gives the last bot.
    UIPlayer& SeatAt(int index) const {
        return index == 0 ? static_cast<UIPlayer&>(*human)
                          : *bots[static_cast<std::size_t>(index - 1)];
    }
};

TEST_P(UIPlayerCollectTest, OnlyTheLastCardCallsBackOnceTheTrickIsInTheWinnersPile) {
    const QueenCase& row = GetParam();
    // Bot1 plays the queen of spades.
    const char* played[] = {"2C", "QS", "AH", "2S"};
    std::vector<std::pair<UIPlayer*, UICard*>> trick;
    for (int index = 0; index < 4; ++index) {
        UIPlayer& seat = SeatAt(index);
        trick.emplace_back(&seat, &View(seat, played[index]));
        Play(seat, played[index]);
    }
    UIPlayer& winner = SeatAt(row.winner);
    std::vector<int> calls;

    for (std::size_t entry = 0; entry < trick.size(); ++entry) {
        // Only the last card carries a callback and a real lead number, 2; the others pass an
        // empty function and -1, which the seat has to accept.
        const bool last = entry + 1 == trick.size();
        auto [seat, view] = trick[entry];
        std::function<void(int)> callback;
        if (last)
            callback = [&calls](int lead) { calls.push_back(lead); };
        winner.PutCardsInDiscardPile(*view->card(), *seat, callback, last ? 2 : -1);
    }
    EXPECT_TRUE(calls.empty()) << "never inside the call";
    // Collecting takes longer than playing: the call is still due just before 1.5 T(), and must
    // have come by about 2.5 T().
    Wait(1.5f * T() - 2.0f * kFrame);
    EXPECT_TRUE(calls.empty()) << "still flying";
    Wait(T());

    EXPECT_EQ(calls, std::vector<int>{2});
    for (auto [seat, view] : trick) {
        SCOPED_TRACE(Name(view));
        EXPECT_FALSE(view->gameObject().activeSelf());
        EXPECT_EQ(view->transform().parent(), &winner.DiscardPile().transform());
        EXPECT_EQ(view->Owner(), &winner);
        // This holds for the winner's own card as well: once in the pile it is no longer found
        // among the cards the seat holds.
        EXPECT_THROW(seat->GetUICard(*view->card()), std::logic_error);
        EXPECT_FALSE(seat->SelectedTrickCardContainer().IsOccupied()) << "free for the next trick";
    }
    EXPECT_EQ(faces, row.faces);
}

// Bot1 plays the queen, so winner 1 takes back its own card and no face is expected, while winners
// 2 and 0 both make Bot1 smile.
INSTANTIATE_TEST_SUITE_P(
    QueenOfSpades, UIPlayerCollectTest,
    testing::Values(QueenCase{"the_bot_who_gives_the_queen_to_a_bot_smiles", 2, {"Bot 1 Happy 2"}},
                    QueenCase{
                        "the_bot_who_gives_the_queen_to_the_human_smiles", 0, {"Bot 1 Happy 2"}},
                    QueenCase{"the_winner_taking_its_own_queen_does_not", 1, {}}),
    [](const testing::TestParamInfo<QueenCase>& info) { return std::string(info.param.name); });

// A seat with a portrait takes its character's name and shows the faces it is asked for;
// one without shows the player's name and no face.
TEST_F(UIPlayerTest, APortraitNamesTheSeatAndShowsOnlyTheHappyAndSadFaces) {
    UIPlayer& plain = BuildSeat<UIPlayer>("Plain Bot", {540.0f, 1000.0f}, {540.0f, 1100.0f});
    UIPlayer& seat = BuildSeat<UIPlayer>("Portrait Bot", {540.0f, 1400.0f}, {540.0f, 1300.0f});
    platform::GameObject& portrait = platform::CreateUiObject(seat.gameObject(), "Portrait");
    auto& face = portrait.AddComponent<BotCharacterAnimator>();
    face.SetCharacterName("Cyndy");
    Seat(plain, Player("Bot4"), "");
    Seat(seat, Player("Bot5"), "");
    const auto nameOf = [](const UIPlayer& player) {
        return player.gameObject()
            .transform()
            .Find("Name")
            ->gameObject()
            .GetComponent<platform::Text>()
            ->text();
    };
    EXPECT_EQ(nameOf(plain), "Bot4");
    EXPECT_EQ(nameOf(seat), "Cyndy");

    // Without a portrait the request must simply do nothing.
    plain.UpdateAnimationState(CharacterExpression::Happy, 3.0f);
    seat.UpdateAnimationState(CharacterExpression::Blinking, 3.0f);
    EXPECT_EQ(face.expression(), CharacterExpression::Idle) << "only happy and sad are shown";
    seat.UpdateAnimationState(CharacterExpression::Sad, 3.0f);
    EXPECT_EQ(face.expression(), CharacterExpression::Sad);
    // Happy arrives 2 s into the 3 s of Sad and replaces it. Its own 3 s count from there, so 3.2
    // s later the face is idle again.
    Wait(2.0f);
    seat.UpdateAnimationState(CharacterExpression::Happy, 3.0f);
    EXPECT_EQ(face.expression(), CharacterExpression::Happy);
    Wait(3.2f);
    EXPECT_EQ(face.expression(), CharacterExpression::Idle) << "for the time asked";
}

TEST_F(UIPlayerTest, ACardTheSeatDoesNotHoldIsAnError) {
    // The queen of spades was dealt to Bot1, so Bot2's lookup has to fail.
    const CardList elsewhere = Cards(store, "QS");
    // A plain try block is used because the message is checked along with the type; FAIL leaves
    // the test if nothing was thrown.
    try {
        bots[1]->GetUICard(*elsewhere.front());
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Player does not have the " + elsewhere.front()->ToString());
    }
}

TEST_F(UIPlayerTest, TheArrowRisesIntoPlaceAndSinksAway) {
    platform::Image& arrow = *arrows.at(bots[0]);
    const float rest = arrow.transform().localPosition().y;
    const float lowered = rest - 2.0f * TableTimings::kWorldUnit;
    EXPECT_FALSE(arrow.gameObject().activeSelf()) << "hidden until passing";

    bots[0]->SetArrowDisplay(true);
    EXPECT_TRUE(arrow.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(arrow.transform().localPosition().y, lowered);
    EXPECT_FLOAT_EQ(arrow.color().a, 0.0f);
    // The rise takes half a second, and so does the sinking below, where the arrow may only be
    // switched off at the end.
    Wait(0.5f + 2.0f * kFrame);
    EXPECT_FLOAT_EQ(arrow.transform().localPosition().y, rest);
    EXPECT_FLOAT_EQ(arrow.color().a, 1.0f);

    bots[0]->SetArrowDisplay(false);
    Wait(0.5f - 2.0f * kFrame);
    EXPECT_TRUE(arrow.gameObject().activeSelf()) << "still sinking";
    Wait(4.0f * kFrame);
    EXPECT_FALSE(arrow.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(arrow.transform().localPosition().y, lowered);
}

}  // namespace
}  // namespace seats
