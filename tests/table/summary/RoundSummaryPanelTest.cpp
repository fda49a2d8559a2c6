/*
 * Opens the summary that follows a hand and watches it to its end: lines in rank order, points
 * landing on totals, medals changing places, the place bonus and the requests that lead to the
 * next hand. The fixture binds four seats to the players and the panel's lines; Open books a
 * hand's points and places first and then gives the panel the seats in rank order. Step advances
 * the app while tests read texts, sounds, flyouts, recorded faces and bus events. Scores and
 * medals carry over from one Open to the next, so the order of hands within a test matters.
 */
#include "table/summary/RoundSummaryPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SummaryTable.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "services/UserData.h"
#include "services/UserDataManager.h"
#include "table/UIController.h"
#include "table/flyouts/TextFlyoutContainer.h"
#include "table/flyouts/TextFlyoutManager.h"
#include "table/flyouts/TextFlyoutTemplates.h"
#include "table/flyouts/TwoTextFlyout.h"
#include "table/seats/TrickPlayerUIBuilder.h"
#include "table/seats/UIPlayer.h"
#include "table/summary/RoundSummaryPanelBuilder.h"
#include "table/summary/SummaryUIElement.h"
#include "table/tutorials/InGameFtue.h"
#include "table/tutorials/InGameFtueManager.h"

namespace {

constexpr platform::Vector2 kPositions[] = {
    {0.0f, -500.0f}, {-330.0f, -100.0f}, {0.0f, 650.0f}, {330.0f, -100.0f}};
constexpr int kSeats = 4;

// A seat that keeps the faces it is asked to show.
class SummarySeat : public UIPlayer {
public:
    // Records the request and doesn't call the base, so no portrait is needed.
    void UpdateAnimationState(CharacterExpression expression, float duration) override {
        faces.push_back({expression, duration});
    }
    std::vector<std::pair<CharacterExpression, float>> faces;
};

// The bus's end-of-summary requests, in the order they came.
struct Requests {
    Requests() { Subscribe(true); }
    // The bus is shared and outlives this object, and the callbacks are bound to its address. They
    // have to be taken off here with the same bindings, and a Requests must not be moved while
    // subscribed.
    ~Requests() { Subscribe(false); }
    void Subscribe(bool subscribe) {
        EventSystemHandler::Instance().SetSubscribed(
            subscribe,
            {{EventsIDs::ON_RESET_SCORE_TRACKING, EventCallback::Bind<&Requests::Reset>(this)},
             {EventsIDs::ON_NEXT_ROUND_REQUESTED, EventCallback::Bind<&Requests::Next>(this)}});
    }
    void Reset(const void*, const IEventInfo*) {
        names.emplace_back(EventsIDs::ON_RESET_SCORE_TRACKING);
    }
    void Next(const void*, const IEventInfo*) {
        names.emplace_back(EventsIDs::ON_NEXT_ROUND_REQUESTED);
    }
    std::vector<std::string> names;
};

// The four seats bound to the human and the bots, each with its trick display and its
// summary line, the summary panel and the flyouts.
class RoundSummaryPanelTest : public SummaryTable {
protected:
    RoundSummaryPanelTest() {
        platform::GameObject& managers = scene.CreateGameObject("Flyouts");
        managers.AddComponent<TextFlyoutManager>();
        flyouts = &BuildTextFlyoutTemplates(canvas);
        // The seats only need a controller to be set up by.
        platform::GameObject& table = scene.CreateGameObject("Table");
        UIController& controller = table.AddComponent<UIController>();
        for (int seat = 0; seat < kSeats; ++seat) {
            platform::GameObject& object =
                platform::CreateUiObject(canvas, "Seat " + std::to_string(seat));
            platform::GameObject& pile = platform::CreateUiObject(object, "Pile");
            TrickPlayerUI& display =
                BuildTrickPlayerUI(platform::CreateUiObject(object, "TrickDisplay"));
            auto& uiPlayer = object.AddComponent<SummarySeat>();
            uiPlayer.SetParts({.discardPile = &pile,
                               .trickPlayerUI = &display,
                               .roundSummaryElement = objects.elements.at(seat)});
            uiPlayer.SetUp(*players[static_cast<std::size_t>(seat)], controller);
            seats.push_back(&uiPlayer);
        }
        platform::Destroy(table);
        app.Tick(kFrame);
    }

    // Ends hand `round` and opens its summary with the seats in `order`, best first.
    void Open(int round, const std::vector<HandResult>& results, const std::vector<int>& order,
              bool isLastRound = false) {
        // The panel works from the score trackers, so the hand's points and places must be in
        // before SetPanel. An order of {2, 0, 3, 1} hands over the top seat first and the left
        // seat last.
        EndHand(round, results);
        std::vector<UIPlayer*> ordered;
        for (int seat : order)
            ordered.push_back(seats[static_cast<std::size_t>(seat)]);
        audio.ClearRequests();
        Panel().SetPanel(ordered, round, isLastRound);
    }

    RoundSummaryPanel& Panel() const { return objects.panel; }
    SummaryUIElement& Line(int seat) const {
        return seats[static_cast<std::size_t>(seat)]->GetMedalUI();
    }
    bool Shows(int seat) const {
        return Line(seat).gameObject().GetComponent<platform::CanvasGroup>()->alpha() > 0.0f;
    }
    std::vector<std::string> Played(std::string_view prefix) const {
        std::vector<std::string> played;
        for (const std::string& group : audio.PlayedGroups()) {
            if (group.starts_with(prefix))
                played.push_back(group);
        }
        return played;
    }
    // The texts of the flyouts on show, "first | second".
    std::vector<std::string> FlyoutTexts() const {
        std::vector<std::string> texts;
        const platform::Transform& parent = flyouts->transform();
        for (int i = 0; i < parent.childCount(); ++i) {
            auto* flyout = parent.GetChild(i).gameObject().GetComponent<TwoTextFlyout>();
            // The template sits under the same parent as the flyouts and isn't one on show, so it
            // is left out.
            if (flyout != nullptr &&
                &parent.GetChild(i).gameObject() != flyouts->supportedFlyoutTemplateHolder.Get())
                texts.push_back(flyout->myText->text() + " | " + flyout->myText2->text());
        }
        return texts;
    }

    RoundSummaryPanelObjects objects = BuildRoundSummaryPanel(canvas, kPositions, kMedals);
    TextFlyoutContainer* flyouts = nullptr;
    std::vector<SummarySeat*> seats;
    Requests requests;
};

// Points by seat are 1, 14, 0 and 2: a heart counts one and the queen of spades 13. The places,
// counted from 0, follow from that, and kFirstOrder is the same ranking read the other way, seat
// by place.
const std::vector<HandResult> kFirstHand{{"2H", 1}, {"QS 3H", 3}, {"", 0}, {"4H 5H", 2}};
const std::vector<int> kFirstOrder{2, 0, 3, 1};

TEST_F(RoundSummaryPanelTest, TitleAndButtonNameTheHand) {
    struct Case {
        int round;
        bool last;
        std::string title;
        std::string button;
    };
    // Rounds count from 0 while the title counts from 1, so 0 reads 1/3 and 2 reads 3/3.
    for (const Case& c : {Case{0, false, "ROUND 1/3 COMPLETE", "NEXT ROUND"},
                          Case{2, true, "ROUND 3/3 COMPLETE", "CONTINUE"}}) {
        SCOPED_TRACE(c.title);
        Open(c.round, kFirstHand, kFirstOrder, c.last);
        EXPECT_EQ(Panel()
                      .gameObject()
                      .transform()
                      .Find("Box")
                      ->Find("RoundName")
                      ->gameObject()
                      .GetComponent<platform::Text>()
                      ->text(),
                  c.title);
        EXPECT_EQ(Panel()
                      .transform()
                      .Find("Box")
                      ->Find("NextRoundButton")
                      ->Find("Label")
                      ->gameObject()
                      .GetComponent<platform::Text>()
                      ->text(),
                  c.button);
        Panel().OnNextRoundButton();
    }
}

TEST_F(RoundSummaryPanelTest, LinesAppearInRankOrderThenEachHeartLandsOnItsMedal) {
    Open(0, kFirstHand, kFirstOrder);
    // The faces are asked for as the panel opens, before any tick: the first seat in the order is
    // happy and the last one sad, for the whole summary time.
    EXPECT_EQ(
        seats[2]->faces,
        (std::vector<std::pair<CharacterExpression, float>>{{CharacterExpression::Happy, S()}}));
    EXPECT_EQ(
        seats[1]->faces,
        (std::vector<std::pair<CharacterExpression, float>>{{CharacterExpression::Sad, S()}}));
    std::vector<int> appeared;
    std::vector<std::string> queenHolderTotals;
    for (float passed = 0.0f; passed < S() - 0.5f; passed += kFrame) {
        app.Tick(kFrame);
        for (int seat = 0; seat < kSeats; ++seat) {
            // Each seat is noted once, on the first frame it can be seen. Two lines appearing in
            // one frame would be noted by seat number, so 2 before 0 and 3 before 1 can only come
            // from separate frames.
            if (Shows(seat) && std::find(appeared.begin(), appeared.end(), seat) == appeared.end())
                appeared.push_back(seat);
        }
        // Keeps only changes of the text. The left seat goes from 0 to 1 with its heart and to 14
        // with the queen's 13.
        if (queenHolderTotals.empty() || queenHolderTotals.back() != Line(1).TotalText())
            queenHolderTotals.push_back(Line(1).TotalText());
    }
    EXPECT_EQ(appeared, kFirstOrder);
    EXPECT_EQ(Played("Medal Appear"),
              (std::vector<std::string>{"Medal Appear 1", "Medal Appear 2", "Medal Appear 3",
                                        "Medal Appear 4"}));
    // The queen lands after the heart, each with its own part of the total.
    EXPECT_EQ(queenHolderTotals, (std::vector<std::string>{"0", "1", "14"}));
    for (int seat = 0; seat < kSeats; ++seat)
        EXPECT_EQ(Line(seat).TotalText(),
                  std::to_string(Tracking(static_cast<std::size_t>(seat)).HeartsInTotal()));
}

TEST_F(RoundSummaryPanelTest, TheTimeBarEndsTheSummaryWithOneResetAndOneNextHand) {
    Open(0, kFirstHand, kFirstOrder);
    Step(S() - 2.0f * kFrame);
    EXPECT_TRUE(requests.names.empty());
    EXPECT_TRUE(Panel().gameObject().activeSelf());
    // Just past S() the bar has run out: the score reset is asked for before the next hand, and
    // the panel is gone.
    Step(3.0f * kFrame);
    const std::vector<std::string> once{"OnResetScoreTracking", "OnNextRoundRequested"};
    EXPECT_EQ(requests.names, once);
    EXPECT_FALSE(Panel().gameObject().activeSelf());
    EXPECT_EQ(Played("Deal Button"), std::vector<std::string>{"Deal Button"});
    Panel().OnNextRoundButton();
    EXPECT_EQ(requests.names, once);
}

TEST_F(RoundSummaryPanelTest, APressBeforeTheBarEndsIsTheOnlyEnd) {
    Open(2, kFirstHand, kFirstOrder, true);
    Step(2.0f);
    Panel().OnNextRoundButton();
    Panel().OnNextRoundButton();
    // Waits past the moment the time bar would have ended the summary, to show that the press has
    // stopped it.
    Step(S());
    EXPECT_EQ(requests.names,
              (std::vector<std::string>{"OnResetScoreTracking", "OnNextRoundRequested"}));
    EXPECT_EQ(Played("Submit Score"), std::vector<std::string>{"Submit Score"});
    EXPECT_TRUE(Played("Deal Button").empty());
}

TEST_F(RoundSummaryPanelTest, MedalsMoveOnlyBetweenSeatsWhoseRankChanged) {
    struct Hand {
        const char* name;
        std::vector<HandResult> results;
        std::vector<int> order;
        std::vector<std::string> swaps;
    };
    // Places are given by hand, not worked out from the points. From {2, 0, 3, 1} to {0, 2, 3, 1}
    // only seats 0 and 2 change rank, so two medals fly, one each way, and the other two stay.
    const Hand hands[] = {
        {"the first hand moves nothing", kFirstHand, kFirstOrder, {}},
        {"the top two change places",
         {{"", 0}, {"", 3}, {"6H 7H 8H", 1}, {"", 2}},
         {0, 2, 3, 1},
         {"Medal Swap 1", "Medal Swap 2"}},
        {"the same order again moves nothing",
         {{"", 0}, {"", 3}, {"", 1}, {"", 2}},
         {0, 2, 3, 1},
         {}},
    };
    int round = 0;
    for (const Hand& hand : hands) {
        SCOPED_TRACE(hand.name);
        Open(round, hand.results, hand.order);
        Step(S() - 0.5f);
        EXPECT_EQ(Played("Medal Swap"), hand.swaps);
        for (std::size_t rank = 0; rank < hand.order.size(); ++rank)
            EXPECT_EQ(Line(hand.order[rank]).MedalSprite(), kMedals[rank]) << "rank " << rank;
        EXPECT_EQ(Played("Bonus Rank Appear").size(), 1u);
        // Runs from S() - 0.5 past the end, so the next hand opens a closed panel.
        Step(1.0f);
        ++round;
    }
}

TEST_F(RoundSummaryPanelTest, TheHumansPlaceBonusFliesOnceTheMedalsHaveMoved) {
    Open(0, kFirstHand, kFirstOrder);
    Step(5.0f);
    EXPECT_TRUE(FlyoutTexts().empty());
    // The queen's holder is the last one ready, a little before 6 s; the flyout lasts 1.2 s.
    Step(1.5f);
    // The human's place is 1 counted from 0, hence 2nd. The amount is taken from the rules, so the
    // test holds when the bonuses change.
    const std::string bonus = std::to_string(rules->ScoreByPlace(0, 1));
    EXPECT_EQ(FlyoutTexts(), std::vector<std::string>{"2nd Place Bonus | +" + bonus});
}

// The first place bonus ever is a tutorial instead of the flyout, and the summary's time
// waits while it is read.
TEST_F(RoundSummaryPanelTest, TheFirstPlaceBonusIsATutorialThatHoldsTheSummary) {
    UserData& userData =
        scene.CreateGameObject("User").AddComponent<UserDataManager>().theUserData();
    platform::GameObject& tutorials = platform::CreateUiObject(canvas, "Tutorials");
    // Stays inactive while the tutorial and its manager are put together, and is switched on once
    // both are there. The tutorial's own panel stays hidden until the summary brings it up.
    tutorials.SetActive(false);
    platform::GameObject& panelObject = platform::CreateUiObject(tutorials, "Rank Bonus");
    panelObject.SetActive(false);
    InGameFtue::Parts parts;
    parts.tutorialMoment = TutorialMoments::FirstTimeRankBonus;
    parts.altenativeText3 =
        &platform::CreateUiObject(panelObject, "Bonus").AddComponent<platform::Text>();
    panelObject.AddComponent<InGameFtue>().SetParts(parts);
    tutorials.AddComponent<InGameFtueManager>();
    tutorials.SetActive(true);

    Open(0, kFirstHand, kFirstOrder);
    Step(6.5f);
    EXPECT_TRUE(FlyoutTexts().empty());
    EXPECT_TRUE(panelObject.activeSelf());
    EXPECT_EQ(parts.altenativeText3->text(), "2nd Place Bonus");
    EXPECT_TRUE(userData.completedFTUI_FirstTimeRankBonus());
    // By now more than S() has passed since the summary opened; without the hold, the requests
    // would have come.
    Step(S());
    EXPECT_TRUE(requests.names.empty()) << "the time bar waits for the tutorial";
    // Hiding the panel stands for the player closing the tutorial. The time left is no more than
    // S(), so one more S() is enough.
    panelObject.SetActive(false);
    Step(S());
    EXPECT_EQ(requests.names,
              (std::vector<std::string>{"OnResetScoreTracking", "OnNextRoundRequested"}));
}

}  // namespace
