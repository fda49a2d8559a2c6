/*
 * Checks a table component that reacts to the game's events: nothing may come back inside the
 * dispatch itself, only on a later frame. A test sends events through the shared event bus, and
 * whatever the table sends back is caught by bus subscriptions and the human's decision callback
 * and written as text into a journal. The journal is emptied before every tick, so expectations
 * are stated frame by frame. Questions about passing and playing go to a scripted policy whose
 * cards are set beforehand; a lawful choice returns as a selection event, an unlawful one as an
 * exception out of the tick.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/headless/HeadlessTable.h"
#include "app/headless/HumanPolicy.h"
#include "cards/CardNotation.h"
#include "cards/CardStore.h"
#include "engine/BasePlayer.h"
#include "engine/EventCallback.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/HumanPlayer.h"
#include "engine/PassTurnResult.h"
#include "engine/RoundDescription.h"
#include "engine/events/CardTrickPlay.h"
#include "engine/events/CardTrickResult.h"
#include "engine/events/GameEventInfo.h"
#include "engine/events/PassTurnResultInfo.h"
#include "engine/events/TrickTurnInfo.h"
#include "engine/events/TrickTurnStartInfo.h"
#include "engine/events/TrickWinnerInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "rules/RulesController.h"
#include "rules/ScoreController.h"
#include "support/NamedCase.h"
#include "support/SceneTest.h"

namespace {

using testsupport::PrintTo;

// Answers with whatever the test put in `pass` and `play`, and notes each question.
class ScriptedPolicy : public HumanPolicy {
public:
    // Answers before returning, so the table receives the cards while it is still asking. The note
    // is written first and records the cards offered, not the ones chosen.
    void ChoosePass(const BasePlayer&, const CardList& hand, Answer answer) override {
        asked.push_back("pass from " + Notation(hand));
        answer(pass);
    }
    void ChoosePlay(const BasePlayer&, const CardList& playable, const RoundDescription&,
                    Answer answer) override {
        asked.push_back("play from " + Notation(playable));
        answer(play);
    }

    // Set these before the frame in which the question is asked. A list left empty is still given
    // as an answer, which is how the case of playing nothing works.
    CardList pass;
    CardList play;
    std::vector<std::string> asked;
};

// The human and the seats around it, a table, and a journal of everything the table
// answers, so a test can tell in which frame each answer came.
class HeadlessTableTest : public testsupport::SceneTest {
public:
    HeadlessTableTest() {
        // The policy is declared after the table, yet it is already built here, because the
        // constructor body runs once all members exist.
        table.SetHumanPolicy(policy);
        auto& bus = EventSystemHandler::Instance();
        for (std::string_view name :
             {EventsIDs::ON_DEALING_ANIMATION_COMPLETE,
              EventsIDs::ON_CARDS_PASSING_ANIMATION_COMPLETE, EventsIDs::ON_RESET_SCORE_TRACKING,
              EventsIDs::ON_NEXT_ROUND_REQUESTED, EventsIDs::ON_CARDS_SELECTION_COMPLETED}) {
            // These subscriptions hold a pointer to this fixture while the bus outlives it, so
            // TearDown has to clear them before the next test dispatches anything.
            bus.SubscribeToEvent(name, EventCallback::Bind<&HeadlessTableTest::Heard>(this));
        }
        human.OnDecisionMade.Subscribe(
            BasePlayer::DecisionCallback::Bind<&HeadlessTableTest::Decided>(this));
    }

    void TearDown() override { EventSystemHandler::Instance().CleanAllEvents(); }

    void Heard(const void*, const IEventInfo* info) {
        // The bus does not say which name it dispatched; the record and order do.
        std::string entry = "event";
        // The cast yields null both for a missing record and for one of another type, so either is
        // noted as a plain "event". Only a record with selected cards adds their notation, for
        // example "selected 9S".
        if (const auto* selection = dynamic_cast<const TrickTurnInfo*>(info))
            entry = "selected " + Notation(selection->SelectedCards);
        journal.push_back(entry);
    }
    void Decided(const BasePlayer& player) { journal.push_back("decided " + player.Name()); }

    // Takes the record before the sender, the reverse of DispatchEvent. The sender is an untyped
    // pointer, so a record passed in its place would compile without complaint; keep the swap in
    // mind when editing a call.
    static void Send(std::string_view name, const IEventInfo* info = nullptr,
                     const void* sender = nullptr) {
        EventSystemHandler::Instance().DispatchEvent(name, sender, info);
    }

    // The journal of one more frame.
    std::vector<std::string> NextFrame() {
        // Clearing first means the result holds this frame's entries alone, and also drops
        // anything noted during an earlier dispatch. The tick advances no time, so an answer that
        // waited for seconds to pass would not show up.
        journal.clear();
        app.Tick(0.0f);
        return journal;
    }

    // The record lives only until this returns, while the policy is asked in a later frame, so the
    // table cannot rely on a pointer to it. The human is given as the sender.
    void AskHuman(const CardList& cards) {
        TrickTurnInfo info;
        info.SelectedCards = cards;
        Send(EventsIDs::ON_MARK_PLAYABLE_CARDS, &info, &human);
    }

    platform::LogCapture log;
    // The declaration order matters from here on: the human needs the rules and scores, the seat
    // order needs the human, and the round is built from that order.
    platform::GameObject& match = scene.CreateGameObject("Match");
    RulesController& rules = match.AddComponent<RulesController>();
    ScoreController& scores = match.AddComponent<ScoreController>();
    HeadlessTable& table = match.AddComponent<HeadlessTable>();
    HumanPlayer human{rules, "Human Player", scores};
    ScriptedPolicy policy;
    CardStore store;
    std::vector<BasePlayer*> order{&human};
    RoundDescription round{order, 0, Suit::Clubs, Rank::Two};
};

struct AnswerCase {
    const char* name;
    std::function<void(HeadlessTableTest&)> send;
    // What the next frame must produce: journal entries first, then the callbacks made.
    std::vector<std::string> answers;
};

class HeadlessTableAnswers : public HeadlessTableTest,
                             public testing::WithParamInterface<AnswerCase> {
public:
    // Static, so that a case can put its address into an event record without having a fixture of
    // this type.
    static void Callback(int index) { calls.push_back("callback " + std::to_string(index)); }
    // Shared by all cases of the suite and not reset by building a new fixture, so the test clears
    // it before sending.
    static inline std::vector<std::string> calls;
};

TEST_P(HeadlessTableAnswers, ComeOnTheNextFrameExactlyOnce) {
    HeadlessTableAnswers::calls.clear();
    journal.clear();
    GetParam().send(*this);
    EXPECT_TRUE(journal.empty()) << "answered inside the dispatch";
    EXPECT_TRUE(HeadlessTableAnswers::calls.empty()) << "called back inside the dispatch";

    // Callbacks are added behind the journal, so the order between the two kinds is not checked.
    // Each case expects only one kind, which keeps the comparison exact.
    std::vector<std::string> answered = NextFrame();
    answered.insert(answered.end(), HeadlessTableAnswers::calls.begin(),
                    HeadlessTableAnswers::calls.end());
    EXPECT_EQ(answered, GetParam().answers);

    // A second frame without entries or callbacks proves that the answer was not repeated.
    HeadlessTableAnswers::calls.clear();
    EXPECT_TRUE(NextFrame().empty());
    EXPECT_TRUE(HeadlessTableAnswers::calls.empty());
    EXPECT_TRUE(table.IsIdle());
}

INSTANTIATE_TEST_SUITE_P(
    Events, HeadlessTableAnswers,
    testing::Values(AnswerCase{"GameStartEndsTheDeal",
                               [](HeadlessTableTest&) {
                                   const GameEventInfo info;
                                   HeadlessTableTest::Send(EventsIDs::GAME_START, &info);
                               },
                               {"event"}},
                    AnswerCase{"NewRoundStartEndsTheDeal",
                               [](HeadlessTableTest&) {
                                   GameEventInfo info;
                                   info.CurrentRound = 1;
                                   HeadlessTableTest::Send(EventsIDs::NEW_ROUND_START, &info);
                               },
                               {"event"}},
                    AnswerCase{"EverySeatReceivingCardsShowsThemOnce",
                               [](HeadlessTableTest& test) {
                                   PassTurnResult result;
                                   // Three exchanges must give three entries in one frame. The
                                   // journal does not tell the events apart, so the count is what
                                   // is checked here.
                                   for (int seat = 0; seat < 3; ++seat)
                                       result.Exchanges.push_back({&test.human, &test.human, {}});
                                   const PassTurnResultInfo info(result);
                                   HeadlessTableTest::Send(EventsIDs::ON_CARD_PASS_TURN_END, &info);
                               },
                               {"event", "event", "event"}},
                    AnswerCase{"APlayedCardLandsAndReportsTheDecision",
                               [](HeadlessTableTest& test) {
                                   // The play names the fixture's human because that is the only
                                   // player whose decision callback feeds the journal.
                                   const CardTrickPlay play(&test.human,
                                                            Cards(test.store, "2C").front());
                                   HeadlessTableTest::Send(EventsIDs::ON_TRICK_CARD_PLAYED, &play);
                               },
                               {"decided Human Player"}},
                    AnswerCase{"TheWinnerHighlightCallsBackWithItsIndex",
                               [](HeadlessTableTest& test) {
                                   TrickWinnerInfo info;
                                   info.TrickWinner = &test.human;
                                   // The index is not zero, so a callback made with a default
                                   // value would be noticed: 2 must come back as "callback 2".
                                   info.WinnerIndex = 2;
                                   info.AnimationCallBack = &HeadlessTableAnswers::Callback;
                                   HeadlessTableTest::Send(
                                       EventsIDs::ON_HIGHLIGHT_TRICK_WINNER_CARD, &info);
                               },
                               {"callback 2"}},
                    AnswerCase{"TheCollectionCallsBackWithTheLeader",
                               [](HeadlessTableTest& test) {
                                   CardTrickResult result;
                                   result.Winner = &test.human;
                                   // The callback must receive this index; the winner itself is
                                   // only a pointer in the record.
                                   result.LeadPlayerIndex = 3;
                                   result.TweenCallback = &HeadlessTableAnswers::Callback;
                                   HeadlessTableTest::Send(EventsIDs::ON_PUT_CARDS_IN_DISCARD_PILE,
                                                           &result);
                               },
                               {"callback 3"}},
                    AnswerCase{"TheResultsAskForTheNextHand",
                               [](HeadlessTableTest&) {
                                   const GameEventInfo info;
                                   HeadlessTableTest::Send(EventsIDs::ON_ROUND_RESULTS, &info);
                               },
                               {"event", "event"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A match cut short by the clock or by quitting must not play on behind the outro.
TEST_F(HeadlessTableTest, OnceTheMatchIsOverNothingMoreIsAnswered) {
    for (std::string_view end :
         {EventsIDs::GAME_ENDED, EventsIDs::GAME_TIME_ENDED, EventsIDs::GAME_ABANDONED}) {
        SCOPED_TRACE(end);
        // The fixture's own table hears the first ending too. A new table in each pass makes
        // GameEnded() depend on this pass's event alone.
        HeadlessTable& fresh = match.AddComponent<HeadlessTable>();
        const CardTrickPlay play(&human, Cards(store, "2C").front());
        // The card is sent before the ending, so an answer is already due when the match stops,
        // and it has to be dropped.
        Send(EventsIDs::ON_TRICK_CARD_PLAYED, &play);
        Send(end);
        EXPECT_TRUE(fresh.GameEnded());
        EXPECT_EQ(NextFrame(), std::vector<std::string>{}) << "the landed card was answered";
        platform::Destroy(fresh);
        // Lets a frame go by after the destruction before the next pass adds its table.
        NextFrame();
    }
}

TEST_F(HeadlessTableTest, TheResultsResetTheScoreTrackingBeforeRequestingTheNextHand) {
    // Hides the fixture's member of the same name, which holds the seats.
    std::vector<std::string> order;
    struct Listener {
        std::vector<std::string>* order;
        void Reset(const void*, const IEventInfo*) { order->push_back("reset"); }
        void Next(const void*, const IEventInfo*) { order->push_back("next"); }
    } listener{&order};
    auto& bus = EventSystemHandler::Instance();
    // Subscribed in the opposite order to the one expected, so "reset" before "next" can only come
    // from the order in which the events are sent.
    bus.SubscribeToEvent(EventsIDs::ON_NEXT_ROUND_REQUESTED,
                         EventCallback::Bind<&Listener::Next>(&listener));
    bus.SubscribeToEvent(EventsIDs::ON_RESET_SCORE_TRACKING,
                         EventCallback::Bind<&Listener::Reset>(&listener));
    const GameEventInfo info;
    Send(EventsIDs::ON_ROUND_RESULTS, &info);
    NextFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"reset", "next"}));
}

TEST_F(HeadlessTableTest, TheHumanPassesAfterTheDealAndPlaysInATrick) {
    const CardList hand = Cards(store, "2C 5D 9S QH");
    human.ReceiveCards(hand);
    // Deliberately not in hand order: the selection must come back as QH 2C 5D, just as the policy
    // gave it.
    policy.pass = {hand[3], hand[0], hand[1]};
    policy.play = {hand[2]};

    const GameEventInfo start;
    Send(EventsIDs::GAME_START, &start);
    NextFrame();  // the deal ends: the hand's passing turn asks first
    AskHuman(hand);
    EXPECT_TRUE(policy.asked.empty()) << "asked inside the dispatch";
    EXPECT_TRUE(NextFrame().empty());
    EXPECT_EQ(policy.asked, (std::vector<std::string>{"pass from 2C 5D 9S QH"}));
    // Three cards complete the decision at once.
    EXPECT_EQ(NextFrame(), (std::vector<std::string>{"decided Human Player", "selected QH 2C 5D"}));

    // The start of a trick turns the next question from a pass into a play. The round it points to
    // belongs to the fixture, so it outlives this record.
    TrickTurnStartInfo trick;
    trick.CurrentRoundDescription = &round;
    Send(EventsIDs::ON_TRICK_TURN_START, &trick);
    // Offers two of the cards, and the policy must be shown exactly these rather than the whole
    // hand.
    AskHuman({hand[1], hand[2]});
    NextFrame();
    EXPECT_EQ(policy.asked.back(), "play from 5D 9S");
    // One card is announced as played; it lands on the frame after.
    EXPECT_EQ(NextFrame(), (std::vector<std::string>{"selected 9S"}));
    EXPECT_EQ(NextFrame(), (std::vector<std::string>{"decided Human Player"}));
    EXPECT_TRUE(table.IsIdle());
}

struct IllegalCase {
    const char* name;
    bool passing;
    // Positions in the hand "2C 5D 9S QH"; the playable cards are 5D and 9S.
    std::vector<int> answer;
};

class HeadlessTableIllegal : public HeadlessTableTest,
                             public testing::WithParamInterface<IllegalCase> {};

TEST_P(HeadlessTableIllegal, AnswersOfThePolicyAreRefused) {
    const IllegalCase& row = GetParam();
    const CardList hand = Cards(store, "2C 5D 9S QH");
    const CardList stranger = Cards(store, "AH");
    human.ReceiveCards(hand);
    CardList answer;
    // A negative position stands for the card outside the hand: {0, 1, -1} becomes 2C 5D AH.
    for (int position : row.answer)
        answer.push_back(position < 0 ? stranger.front() : hand[position]);
    (row.passing ? policy.pass : policy.play) = answer;

    if (row.passing) {
        const GameEventInfo start;
        Send(EventsIDs::GAME_START, &start);
        // Uses up the answer to the deal, so that the frame expected to throw is the one in which
        // the policy is asked.
        NextFrame();
        AskHuman(hand);
    } else {
        TrickTurnStartInfo trick;
        trick.CurrentRoundDescription = &round;
        Send(EventsIDs::ON_TRICK_TURN_START, &trick);
        AskHuman({hand[1], hand[2]});
    }
    EXPECT_THROW(NextFrame(), std::runtime_error);
}

// The foreign and the repeated card come in answers of three, so counting cards is not enough to
// refuse them. Likewise 2C is in the hand but not among the playable cards, and 5D with 9S are
// both playable but one too many. The last argument turns each row's name into the test's name, so
// names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Answers, HeadlessTableIllegal,
                         testing::Values(IllegalCase{"PassOfTwoCards", true, {0, 1}},
                                         IllegalCase{"PassOfFourCards", true, {0, 1, 2, 3}},
                                         IllegalCase{"PassOfACardNotInHand", true, {0, 1, -1}},
                                         IllegalCase{"PassOfTheSameCardTwice", true, {0, 1, 1}},
                                         IllegalCase{"PlayOfAnUnplayableCard", false, {0}},
                                         IllegalCase{"PlayOfTwoCards", false, {1, 2}},
                                         IllegalCase{"PlayOfNothing", false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
