/*
 * Plays whole matches without a display and checks them from outside, through the events they
 * send. The fixture's Play installs a seeded tournament service, builds a HeadlessMatch, lets a
 * MatchTrace subscribe before the game begins and runs the match to its end. The trace checks
 * rules while events arrive and keeps lists that the tests compare afterwards. The event bus, the
 * debug-log setting and the frame counter are reached through static access, so they are shared by
 * the whole process. Further tests make the service or the human policy fail and expect Run to
 * throw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/headless/HeadlessMatch.h"
#include "cards/Card.h"
#include "cards/DeckConfiguration.h"
#include "engine/BasePlayer.h"
#include "engine/EventCallback.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/PlayableCards.h"
#include "engine/RoundDescription.h"
#include "engine/events/CardTrickPlay.h"
#include "engine/events/GameEventInfo.h"
#include "engine/events/TrickTurnStartInfo.h"
#include "game/HeartsGame.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "rules/PlayerScoreTracking.h"
#include "rules/RulesController.h"
#include "rules/ScoreController.h"
#include "sdk/LocalTournamentService.h"
#include "sdk/ScriptedTournamentService.h"
#include "sdk/TournamentServiceScope.h"
#include "services/GlobalSettings.h"
#include "support/NamedCase.h"

namespace {

using testsupport::PrintTo;

// Follows a match over the bus and checks every play against the legal-card rule at the
// moment it is announced, while the card is still in its player's hand.
class MatchTrace {
public:
    explicit MatchTrace(HeadlessMatch& match) : _match(match) { Listen(true); }
    ~MatchTrace() { Listen(false); }
    // The bus holds callbacks bound to this object's address; a copy would not be subscribed
    // itself, yet its destructor would try to unsubscribe.
    MatchTrace(const MatchTrace&) = delete;
    MatchTrace& operator=(const MatchTrace&) = delete;

    // One table serves both directions, so a listener added here is also removed when the trace is
    // destroyed.
    void Listen(bool listen) {
        auto& bus = EventSystemHandler::Instance();
        using C = EventCallback;
        const std::pair<std::string_view, C> listeners[] = {
            {EventsIDs::ON_TRICK_TURN_START, C::Bind<&MatchTrace::OnTrick>(this)},
            {EventsIDs::ON_TRICK_CARD_PLAYED, C::Bind<&MatchTrace::OnPlay>(this)},
            {EventsIDs::ON_ROUND_RESULTS, C::Bind<&MatchTrace::OnResults>(this)},
            {EventsIDs::ON_NEXT_ROUND_REQUESTED, C::Bind<&MatchTrace::OnNextRound>(this)},
            {EventsIDs::GAME_ENDED, C::Bind<&MatchTrace::OnEnded>(this)},
        };
        for (const auto& [name, callback] : listeners) {
            if (listen)
                bus.SubscribeToEvent(name, callback);
            else
                bus.UnsubscribeToEvent(name, callback);
        }
    }

    void OnTrick(const void*, const IEventInfo* info) {
        // Kept for OnPlay, which needs the round to work out the legal cards. A trick start
        // therefore has to be announced before the first card, as the pointer is null until then.
        _round = dynamic_cast<const TrickTurnStartInfo&>(*info).CurrentRoundDescription;
        const HeartsGame& game = _match.Game();
        // IsLastRound must agree with the hand's index in both directions. With three hands it has
        // to be true at index 2 and false at 0 and 1, and the game's counter must equal that
        // index.
        if (game.IsLastRound() != (_round->RoundIndex == game.RounsCounter() &&
                                   _round->RoundIndex == _match.Rules().rounds_Amount() - 1))
            problems.push_back("IsLastRound wrong in hand " + std::to_string(_round->RoundIndex));
    }

    void OnPlay(const void*, const IEventInfo* info) {
        const auto& play = dynamic_cast<const CardTrickPlay&>(*info);
        // The list is worked out anew from the player's current hand, so this check depends on the
        // event arriving before the card is removed.
        const PlayableCards playable = play.PlayedBy->GetPlayableCardsForTrick(*_round);
        const CardList& legal = playable.List();
        if (std::find(legal.begin(), legal.end(), play.CardPlayed) == legal.end())
            problems.push_back(play.PlayedBy->Name() + " played " + play.CardPlayed->ToString());
        plays.push_back(play.PlayedBy->Name() + ":" + play.CardPlayed->ToString());
        // The address of this handler's stack frame shows how deep the call chain is. If playing a
        // card led to the next one from within the same call, the address would keep moving down
        // during the match.
        const auto depth = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
        deepestPlay = std::min(deepestPlay, depth);
        shallowestPlay = std::max(shallowestPlay, depth);
        ++playsThisHand;
    }

    void OnResults(const void*, const IEventInfo* info) {
        const auto& results = dynamic_cast<const GameEventInfo&>(*info);
        int points = 0;
        // The players' points are added up while they still belong to the hand that just ended;
        // the test compares the total with what the deck holds.
        for (const BasePlayer* player : results.Players)
            points += player->PlayerScoreTracking().HeartsInCurrentHand();
        handPoints.push_back(points);
        std::vector<std::string> names;
        for (const BasePlayer* player : results.Players)
            names.push_back(player->Name());
        places.push_back(names);
        handPlays.push_back(playsThisHand);
        // Has to follow the push above, so that the next hand counts from zero.
        playsThisHand = 0;
        heard.emplace_back("results");
    }

    void OnNextRound(const void*, const IEventInfo*) { heard.emplace_back("next"); }
    void OnEnded(const void*, const IEventInfo*) {
        heard.emplace_back("ended");
        // Remembers the frame at which the game ended, so a test can tell whether Run went on
        // stepping time afterwards.
        endFrame = platform::Time::frameCount();
    }

    std::vector<std::string> plays;
    std::vector<int> handPoints;
    // Each hand's players, first place first.
    std::vector<std::vector<std::string>> places;
    std::vector<int> handPlays;
    std::vector<std::string> heard;
    std::vector<std::string> problems;
    int endFrame = -1;
    // The stack's extent over every announced card (the stack grows downwards).
    std::uintptr_t deepestPlay = UINTPTR_MAX;
    // The two extremes start at opposite ends of the range, so the first card sets both.
    std::uintptr_t shallowestPlay = 0;

private:
    HeadlessMatch& _match;
    // Borrowed from the latest trick event, not owned.
    const RoundDescription* _round = nullptr;
    int playsThisHand = 0;
};

// Owns everything one match needs. Members are destroyed in reverse order: the match goes first,
// then its trace, then the scope and the service the scope refers to, and the log capture last.
class HeadlessMatchTest : public testing::Test {
protected:
    // Settings and listeners are global and would otherwise carry over into the next test.
    void TearDown() override {
        GlobalSettings::RestoreShippingValues();
        EventSystemHandler::Instance().CleanAllEvents();
    }

    // Plays one match of `seed` to its end, traced.
    void Play(std::uint32_t seed, MatchRules parameters = {}, HumanPolicyFactory policy = {}) {
        // Takes the previous match apart before building the next, in the same order as the
        // destructor would. The scope has to go before the service it was given, and assigning a
        // new service first would break that.
        match.reset();
        trace.reset();
        scope.reset();
        service = std::make_unique<LocalTournamentService>(seed);
        scope = std::make_unique<TournamentServiceScope>(*service);
        HeadlessMatch::Setup setup;
        setup.parameters = std::move(parameters);
        setup.matchSeed = seed;
        setup.humanPolicy = std::move(policy);
        // The parameter hides the member of the same name. The trace uses the parameter because
        // the member may not be assigned yet when this is called.
        setup.beforeGame = [this](HeadlessMatch& match) {
            trace = std::make_unique<MatchTrace>(match);
        };
        // The match is stored before it runs, so tests can still query it after Run returns.
        match = std::make_unique<HeadlessMatch>(std::move(setup));
        match->Run();
    }

    platform::LogCapture log;
    std::unique_ptr<LocalTournamentService> service;
    std::unique_ptr<TournamentServiceScope> scope;
    std::unique_ptr<MatchTrace> trace;
    std::unique_ptr<HeadlessMatch> match;
};

HumanPolicyFactory FirstCards() {
    return [](const HumanSeat&) { return MakeFirstCardPolicy(); };
}
// Seeding from the match makes the random choices repeatable without a generator shared between
// matches.
HumanPolicyFactory RandomCards() {
    return [](const HumanSeat& seat) { return MakeRandomPolicy(seat.matchSeed); };
}
HumanPolicyFactory LikeABot() {
    return [](const HumanSeat& seat) { return MakeBotPolicy(seat.brain); };
}

struct FullMatchCase {
    const char* name;
    MatchRules parameters;
    // Makes a fresh factory for each seed, since Play takes its policy by value and moves it into
    // the setup.
    std::function<HumanPolicyFactory()> policy;
    // 4 for the location and the portraits, each bot's 1 + planned plays, the first
    // shuffle, the golden opponent, each later shuffle.
    std::uint64_t draws;
    int hands;
    int playsPerHand;
};

class HeadlessMatchFullMatch : public HeadlessMatchTest,
                               public testing::WithParamInterface<FullMatchCase> {};

TEST_P(HeadlessMatchFullMatch, PlaysEveryHandLegallyWithThePredictedDraws) {
    const FullMatchCase& row = GetParam();
    // The expected draw count is the same for the three seeds: it depends on the players, the
    // cards and the number of hands, not on how the cards fall.
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Play(seed, row.parameters, row.policy());

        EXPECT_TRUE(match->HasEnded());
        EXPECT_EQ(trace->problems, std::vector<std::string>{});
        EXPECT_EQ(match->DrawCount(), row.draws);
        EXPECT_EQ(trace->handPlays, std::vector<int>(row.hands, row.playsPerHand));
        // Every penalty point goes to somebody; a moon shot gives it to everybody else.
        const DeckConfiguration& deck = match->Rules().CurrentDeckConfiguration();
        const int points = deck.PointsRequiredForShootTheMoon();
        const int players = static_cast<int>(match->Players().size());
        // If the deck held 26 points, a four-player hand would total 26, or 26 * 3 = 78 after a
        // moon shot.
        for (int handPoints : trace->handPoints)
            EXPECT_TRUE(handPoints == points || handPoints == points * (players - 1)) << handPoints;
        std::vector<std::string> heard;
        for (int hand = 0; hand < row.hands; ++hand) {
            heard.emplace_back("results");
            heard.emplace_back("next");
        }
        heard.emplace_back("ended");
        EXPECT_EQ(trace->heard, heard);
        // Every card is announced from a frame of its own, never from inside the answer
        // to the card before: the stack stays as it was for the first trick.
        EXPECT_LT(trace->shallowestPlay - trace->deepestPlay, 32u * 1024u);
        // Nothing is stepped after the end.
        EXPECT_EQ(platform::Time::frameCount(), trace->endFrame);
        match.reset();
    }
}

// A bot's planned plays are its cards per hand times the hands. Four players: 52 / 4 = 13 cards,
// so 1 + 3 * 13 = 40 per bot and 281 draws in all. Three players: 51 / 3 = 17 cards, so 1 + 3 * 17
// = 52 for each of two bots, 262 in all. One hand: 1 + 13 = 14 and no later shuffle, 99 in all.
// Short deck: 1 + 3 * 7 = 22, 155 in all.
INSTANTIATE_TEST_SUITE_P(
    Policies, HeadlessMatchFullMatch,
    testing::Values(
        FullMatchCase{"FirstCards", {}, FirstCards, 4 + 3 * 40 + 52 + 1 + 2 * 52, 3, 52},
        FullMatchCase{"RandomCards", {}, RandomCards, 4 + 3 * 40 + 52 + 1 + 2 * 52, 3, 52},
        FullMatchCase{"LikeABot", {}, LikeABot, 4 + 3 * 40 + 52 + 1 + 2 * 52, 3, 52},
        FullMatchCase{"BotsWithPlannedErrors",
                      {{"difficulty_override", "1-4"}, {"max_bot_error_rate", "100"}},
                      LikeABot,
                      4 + 3 * 40 + 52 + 1 + 2 * 52,
                      3,
                      52},
        FullMatchCase{"ThreePlayers",
                      {{"player_amount", "3"}},
                      RandomCards,
                      4 + 2 * 52 + 51 + 1 + 2 * 51,
                      3,
                      51},
        FullMatchCase{
            "OneHand", {{"default_round_number", "1"}}, RandomCards, 4 + 3 * 14 + 52 + 1, 1, 52},
        // Eight to ace: 28 cards, 7 a hand.
        FullMatchCase{"ShortDeck",
                      {{"min_card_rank", "Eight"}},
                      LikeABot,
                      4 + 3 * 22 + 28 + 1 + 2 * 28,
                      3,
                      28}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadlessMatchTest, TheSameSeedPlaysTheSameMatch) {
    Play(42, {}, LikeABot());
    // Copied, because the next Play destroys this trace.
    const std::vector<std::string> plays = trace->plays;
    const int score = match->Scores().actualScore();
    match.reset();
    Play(42, {}, LikeABot());
    EXPECT_EQ(trace->plays, plays);
    EXPECT_EQ(match->Scores().actualScore(), score);
    match.reset();
    Play(43, {}, LikeABot());
    EXPECT_NE(trace->plays, plays);
}

TEST_F(HeadlessMatchTest, TheRandomPolicyNeverDrawsFromTheTournament) {
    // Same deals, so the bots' first hand starts the same whichever way the human plays;
    // the draw count is checked with the full matches.
    Play(5, {}, FirstCards());
    const std::vector<std::string> first = trace->plays;
    match.reset();
    Play(5, {}, RandomCards());
    // Shows that the two policies really chose differently, so the draw count below is not simply
    // that of an identical match.
    EXPECT_NE(trace->plays, first);
    // Any draw the random policy took from the tournament service would push the count above 281.
    EXPECT_EQ(match->DrawCount(), 4u + 3 * 40 + 52 + 1 + 2 * 52);
}

TEST_F(HeadlessMatchTest, ATournamentServiceFailureLeavesRun) {
    // A default match needs 281 draws, so 100 values run out partway. The match is built directly
    // because Play would install its own service.
    ScriptedTournamentService scripted(std::vector<float>(100, 0.0f));
    TournamentServiceScope scriptedScope(scripted);
    HeadlessMatch failing(HeadlessMatch::Setup{});
    EXPECT_THROW(failing.Run(), std::out_of_range);
}

// Throws a type that differs from the out_of_range and runtime_error expected elsewhere, so the
// test can tell that the policy's own exception came through Run unchanged.
class ThrowingPolicy : public HumanPolicy {
public:
    void ChoosePass(const BasePlayer&, const CardList&, Answer) override {
        throw std::domain_error("no pass");
    }
    void ChoosePlay(const BasePlayer&, const CardList&, const RoundDescription&, Answer) override {
        throw std::domain_error("no play");
    }
};

TEST_F(HeadlessMatchTest, APolicyFailureLeavesRun) {
    EXPECT_THROW(Play(1, {}, [](const HumanSeat&) { return std::make_unique<ThrowingPolicy>(); }),
                 std::domain_error);
}

// Never calls the Answer it receives, so the match waits for a decision that does not come.
class SilentPolicy : public HumanPolicy {
public:
    void ChoosePass(const BasePlayer&, const CardList&, Answer) override {}
    void ChoosePlay(const BasePlayer&, const CardList&, const RoundDescription&, Answer) override {}
};

TEST_F(HeadlessMatchTest, AMatchThatStopsAdvancingFails) {
    // Run has to notice the standstill and throw; otherwise this test would not end.
    EXPECT_THROW(Play(1, {}, [](const HumanSeat&) { return std::make_unique<SilentPolicy>(); }),
                 std::runtime_error);
}

// The game's and the hands' lines over a whole match, in order of appearance.
TEST_F(HeadlessMatchTest, LogsEveryHandsLeadTurnsAndPlaces) {
    // Must be set before Play, since the lines are logged during the match. TearDown restores the
    // setting.
    GlobalSettings::ALLOW_DEBUG_LOGS = true;
    Play(9, {}, FirstCards());
    std::vector<std::string> lines;
    for (const std::string& line : log.Texts(platform::LogLevel::Info)) {
        if (line.rfind("VANTOR :: HeartsGame", 0) == 0)
            lines.push_back(line);
    }
    const auto count = [&lines](const std::string& part) {
        return std::count_if(lines.begin(), lines.end(), [&part](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
    };
    EXPECT_EQ(count(" will start the game because they have the Two of Clubs"), 3);
    // Three hands give 42 completed turns, 14 a hand, although a hand has 13 tricks. The lead is
    // set 42 - 3 = 39 times, once less per hand.
    EXPECT_EQ(count(":: OnTurnComplete"), 3 * 14);
    EXPECT_EQ(count(":: Set lead player["), 3 * 14 - 3);
    EXPECT_EQ(count(":: Round OVER"), 3);
    // Places are logged from 0, so the winner of a hand is the one with place 0.
    for (int place = 0; place < 4; ++place)
        EXPECT_EQ(count(" is " + std::to_string(place)), 3) << place;
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "VANTOR :: HeartsGame :: Game end show results screen");
    // Each hand: its lead first, then its turns, the end, and the four places.
    const auto over =
        std::find(lines.begin(), lines.end(), "VANTOR :: HeartsGameRound :: Round OVER");
    // Stops the test here if the line is missing, because the loop below reads the entries after
    // it.
    ASSERT_NE(over, lines.end());
    ASSERT_FALSE(trace->places.empty());
    // The search found the first hand's end, so the four lines right after it are compared with
    // the first recorded order of places.
    for (int place = 0; place < 4; ++place)
        EXPECT_EQ(*(over + 1 + place), "VANTOR :: HeartsGameRound :: Round players sort: " +
                                           trace->places.front()[place] + " is " +
                                           std::to_string(place));
    EXPECT_NE(lines.front().find(" will start the game because"), std::string::npos);
}

}  // namespace
