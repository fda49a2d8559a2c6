/*
 * Checks when a bot follows its behaviour tree and when a planned mistake answers instead. A
 * mistake selects its card inside the request itself, while a tree decision appears only after the
 * next app tick. The tests tell the two apart by the selected cards and the player's log lines,
 * and also check that a destroyed player gets no answer and that the mistake plan has the right
 * length.
 */
#include "ai/BehaviourTreePlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BotTable.h"
#include "ai/HeartsAIBrain.h"
#include "ai/HeartsAIBrainFactory.h"
#include "cards/CardNotation.h"
#include "cards/CardStore.h"
#include "support/NamedCase.h"

namespace {

// Difficulty 0 at an error rate of 100 plans a mistake for every play; 10 plans none.
MatchRules AlwaysWrong() {
    return {{"difficulty_override", "0-0"}, {"max_bot_error_rate", "100"}};
}
MatchRules NeverWrong() {
    return {{"difficulty_override", "10-10"}, {"max_bot_error_rate", "100"}};
}

class BehaviourTreePlayerTest : public BotTable {
protected:
    // The fixture owns the player but only points at its brain. A second call replaces the player,
    // so references returned earlier are no longer valid.
    BehaviourTreePlayer& MakeBot(const MatchRules& parameters) {
        const RulesController& rules = MakeRules(parameters);
        brain = &CreateHeartsAIBrain(Seat("Seat1"), BotTreeForSeat(0));
        bot = std::make_unique<BehaviourTreePlayer>(rules, *brain, "Bot1");
        return *bot;
    }

    // A hand in which the bot follows a club lead.
    const RoundDescription& ClubTrick(const std::string& clubLead) {
        // MakeBot must have run first, since the bot is the round's only player. The lead
        // therefore has no player to name and is added with null. The round is kept in the fixture
        // so that it outlasts the request, whose answer may come a tick later.
        players = {bot.get()};
        round.emplace(players, 1, Suit::Clubs, Rank::Two);
        round->AddPlayedCard(Cards(store, clubLead).front(), nullptr);
        return *round;
    }

    // The player's own lines, in order.
    std::vector<std::string> BotLines() const {
        // Keeps only lines with the player's prefix, so other info lines cannot upset the exact
        // comparisons.
        std::vector<std::string> lines;
        for (const std::string& text : log.Texts(platform::LogLevel::Info))
            if (text.starts_with("VANTOR :: BasePlayer :: ["))
                lines.push_back(text);
        return lines;
    }

    CardStore store;
    HeartsAIBrain* brain = nullptr;
    std::unique_ptr<BehaviourTreePlayer> bot;
};

TEST_F(BehaviourTreePlayerTest, APlannedMistakePlaysTheFirstCardAtOnce) {
    GlobalSettings::ALLOW_DEBUG_LOGS = true;
    BehaviourTreePlayer& player = MakeBot(AlwaysWrong());
    const CardList cards = Cards(store, "KC 2C");

    player.HandleTrickCards(cards, ClubTrick("9C"));

    // No tick has run, so this card can only have come from the request itself. The king is simply
    // the first card offered.
    EXPECT_EQ(Notation(player.SelectedCards()), "KC") << "not the tree's duck under the nine";
    EXPECT_EQ(BotLines(), (std::vector<std::string>{
                              "VANTOR :: BasePlayer :: [AI] Woops! Randomly selected \u2663 King",
                              "VANTOR :: BasePlayer :: [Bot1] Complete!"}));
}

TEST_F(BehaviourTreePlayerTest, WithoutAMistakeTheTreeAnswersOnTheNextFrame) {
    GlobalSettings::ALLOW_DEBUG_LOGS = true;
    BehaviourTreePlayer& player = MakeBot(NeverWrong());
    const CardList cards = Cards(store, "KC 2C");

    player.HandleTrickCards(cards, ClubTrick("9C"));
    // Still empty here, which shows that the request only starts the decision and the tick
    // completes it.
    EXPECT_TRUE(player.SelectedCards().empty());
    app.Tick(0.0f);

    EXPECT_EQ(Notation(player.SelectedCards()), "2C");
    EXPECT_EQ(BotLines(), std::vector<std::string>{"VANTOR :: BasePlayer :: [Bot1] Complete!"});
}

TEST_F(BehaviourTreePlayerTest, APassIsNeverAMistakeAndReportsTheDecision) {
    BehaviourTreePlayer& player = MakeBot(AlwaysWrong());
    // Twelve clubs and a lone queen of spades. Every trick play is planned as a mistake, so a pass
    // that follows the tree shows that the plan was not applied to it.
    player.ReceiveCards(Cards(store, "2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC QS"));
    int decisions = 0;
    struct Counter {
        int* count;
        void Count(const BasePlayer&) { ++*count; }
    } counter{&decisions};
    // The subscription holds the address of a local counter, so the counter must live until the
    // tick that announces the decision.
    player.OnDecisionMade.Subscribe(BasePlayer::DecisionCallback::Bind<&Counter::Count>(&counter));

    player.RequestThreeCards();
    app.Tick(0.0f);

    EXPECT_EQ(decisions, 1);
    ASSERT_EQ(player.SelectedCards().size(), 3u);
    EXPECT_TRUE(player.SelectedCards().front()->IsQueenOfSpades()) << "an unguarded queen goes";
    EXPECT_EQ(player.Handicap().Mistakes().size(), 39u) << "consulted for trick cards only";
}

// Otherwise the tree reads, and the answer writes, the destroyed player: the sanitizer
// build reports it.
TEST_F(BehaviourTreePlayerTest, APlayerGoneBeforeItsAnswerIsNeverAnswered) {
    BehaviourTreePlayer& player = MakeBot(NeverWrong());
    player.HandleTrickCards(Cards(store, "KC 2C"), ClubTrick("9C"));

    // The request is still pending at this point; the two ticks below give a late answer the
    // chance to arrive.
    bot.reset();
    app.Tick(0.0f);
    app.Tick(0.0f);

    EXPECT_EQ(cardsAnnounced, 0);
    EXPECT_TRUE(log.Texts(platform::LogLevel::Error).empty());
}

TEST_F(BehaviourTreePlayerTest, TellsTheBrainWhoItPlaysFor) {
    const BehaviourTreePlayer& player = MakeBot(NeverWrong());

    EXPECT_TRUE(brain->Values().IsMe(&player));
    EXPECT_EQ(brain->Values().PlayerName(), "Bot1");
}

struct PlanCase {
    const char* name;
    MatchRules parameters;
    std::size_t plays;
};
using testsupport::PrintTo;

class BehaviourTreePlayerPlanTest : public BehaviourTreePlayerTest,
                                    public testing::WithParamInterface<PlanCase> {};

TEST_P(BehaviourTreePlayerPlanTest, PlansOneEntryPerTrickCardOfTheMatch) {
    const BehaviourTreePlayer& player = MakeBot(GetParam().parameters);
    EXPECT_EQ(player.Handicap().Mistakes().size(), GetParam().plays);
}

// The length is the cards per player times the hands. A full deck gives 52 / 4 = 13, times 3 is
// 39. Three players get 17 each with one card left over, so 51. From the eight up there are 7
// ranks, 28 cards and 7 per player, so 21.
INSTANTIATE_TEST_SUITE_P(
    BehaviourTreePlayer, BehaviourTreePlayerPlanTest,
    testing::Values(PlanCase{"FullDeckThreeHands", {}, 39},
                    PlanCase{"TwoHands", {{"default_round_number", "2"}}, 26},
                    PlanCase{"ThreePlayersDealSeventeenEach", {{"player_amount", "3"}}, 51},
                    PlanCase{"ReducedDeck", {{"min_card_rank", "Eight"}}, 21}),
    testing::PrintToStringParamName());

}  // namespace
