/*
 * Runs small behaviour trees through a bot's brain and checks the cards it answers with. A request
 * stores the cards and a callback, the tree runs in its owner's next update, and the callback then
 * receives the decision, so each test with a tree must tick the app before expecting an answer.
 * When the tree decides nothing usable, the brain logs errors and still answers with a fallback,
 * so a game is not left waiting.
 */
#include "ai/HeartsAIBrain.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BotTable.h"
#include "ai/HeartsAITasks.h"
#include "cards/CardNotation.h"
#include "cards/CardStore.h"
#include "platform/bt/BehaviourTreeOwner.h"
#include "platform/bt/TreeLoader.h"

namespace {

class HeartsAIBrainTest : public BotTable {
protected:
    // A brain under a seat named "Seat", running the tree of `tree` (the XML text).
    HeartsAIBrain& MakeBrain(const std::string& tree) {
        // The tree's owner sits on a child of the brain's object because the brain looks for its
        // tree below itself. The tree is in place before the brain is added.
        platform::GameObject& brainObject = Seat("Seat").CreateChild("Brain");
        brainObject.CreateChild("Tree").AddComponent<platform::bt::BehaviourTreeOwner>().SetTree(
            platform::bt::TreeLoader(HeartsAITaskRegistry()).FromText(tree, "test.xml"));
        return brainObject.AddComponent<HeartsAIBrain>();
    }

    static std::string Tree(const std::string& node) { return "<Tree>" + node + "</Tree>"; }

    // Records each answer.
    HeartsAIBrain::HeartsAIResponse Record() {
        // The callback writes into the fixture, so it stays valid across ticks for the whole test.
        // The number of entries in answers also shows how often the brain replied.
        return [this](const CardList& cards) { answers.push_back(Notation(cards)); };
    }

    CardStore store;
    std::vector<std::string> answers;
};

TEST_F(HeartsAIBrainTest, APassIsTheMarkedCardsThenTheLowestOnTheNextFrame) {
    HeartsAIBrain& brain =
        MakeBrain(Tree(R"(<Action task="PassCard" rank="Queen" suit="Spades"/>)"));
    // The task marks QS, which leaves two of the three places open. They go to 5C and KC, not to
    // 9D: the fill takes clubs before diamonds, whatever their rank.
    const CardList hand = Cards(store, "AH QS 9D 5C KC 2H");

    brain.ResolvePass(hand, Record());
    EXPECT_TRUE(answers.empty()) << "the tree runs in the owner's next update";
    app.Tick(0.0f);

    EXPECT_EQ(answers, std::vector<std::string>{"QS 5C KC"});
}

TEST_F(HeartsAIBrainTest, ATrickIsTheTreeDecisionAmongCardsTheCallerNoLongerHolds) {
    HeartsAIBrain& brain =
        MakeBrain(Tree(R"(<Action task="PlayCardOfSuit" suit="Hearts" rankRange="Lowest"/>)"));
    std::vector<BasePlayer*> nobody;
    const RoundDescription hand(nobody, 0, Suit::Clubs, Rank::Two);
    {
        // The engine's legal cards are a temporary of the request.
        const CardList legal = Cards(store, "4H KH 9H");
        // The list dies at the end of this block, before the tick that runs the tree, so the brain
        // has to keep its own copy of the cards.
        brain.ResolveTrick(legal, hand, Record());
    }
    app.Tick(0.0f);

    EXPECT_EQ(answers, std::vector<std::string>{"KH"});
}

TEST_F(HeartsAIBrainTest, ATreeThatFailsIsLoggedAndStillAnswered) {
    // The condition asks for a trick turn, so it fails during a pass and marks nothing. All three
    // cards then come from the fill, clubs first, then diamonds, then spades, and AH stays in the
    // hand.
    HeartsAIBrain& brain =
        MakeBrain(Tree(R"(<Condition task="CheckTurnType" PassingTurn="false"/>)"));

    brain.ResolvePass(Cards(store, "AH 3D 9C 2S"), Record());
    app.Tick(0.0f);

    EXPECT_EQ(log.Texts(platform::LogLevel::Error),
              std::vector<std::string>{"AI ERROR! Logic completed without answer!"});
    EXPECT_EQ(answers, std::vector<std::string>{"9C 3D 2S"});
}

TEST_F(HeartsAIBrainTest, ATrickTreeThatDecidesNoCardOfThisTrickPlaysTheFirstOne) {
    // Plays the ace of hearts when it holds it, and fails otherwise.
    HeartsAIBrain& brain = MakeBrain(Tree(R"(<Sequence>
        <Condition task="IHaveCard" rank="Ace" suit="Hearts"/>
        <Action task="PlayCardOfSuit" suit="Hearts" rankRange="Lowest"/>
    </Sequence>)"));
    std::vector<BasePlayer*> nobody;
    const RoundDescription hand(nobody, 0, Suit::Clubs, Rank::Two);
    // Only the second request holds the ace, so it alone gets a tree decision. The first and third
    // fall back to their first card, 9C and JD, and each logs a pair of errors. The third would
    // show AH again if the decision of the second were kept.
    const std::vector<std::string> requests = {"9C 3C", "2H AH", "JD 4D"};

    for (const std::string& cards : requests) {
        brain.ResolveTrick(Cards(store, cards), hand, Record());
        app.Tick(0.0f);
    }

    EXPECT_EQ(answers, (std::vector<std::string>{"9C", "AH", "JD"}))
        << "never an earlier trick's ace";
    const std::string stale = HeartsAIBrain::STALE_ANSWER_ERROR;
    EXPECT_EQ(log.Texts(platform::LogLevel::Error),
              (std::vector<std::string>{HeartsAIBrain::NO_ANSWER_ERROR, stale,
                                        HeartsAIBrain::NO_ANSWER_ERROR, stale}));
}

TEST_F(HeartsAIBrainTest, AnAnswerMayBringTheNextRequest) {
    HeartsAIBrain& brain = MakeBrain(Tree(R"(<Action task="PassSuit" suit="Hearts"/>)"));
    const CardList hand = Cards(store, "AH 3D 9C 2S 7H");
    // The callback starts a new request while the first is still being answered, so the brain must
    // be done with its own request state before it calls back. Clearing that state afterwards
    // would lose the new request.
    brain.ResolvePass(hand, [&](const CardList& cards) {
        answers.push_back(Notation(cards));
        brain.ResolvePass(hand, Record());
    });

    // One tick for each of the two requests, and a third to show that no further answer follows.
    // PassSuit gives AH and 7H, and the fill adds 9C.
    app.Tick(0.0f);
    app.Tick(0.0f);
    app.Tick(0.0f);

    EXPECT_EQ(answers, (std::vector<std::string>{"AH 7H 9C", "AH 7H 9C"}))
        << "the second request is answered once, on its own frame";
}

TEST_F(HeartsAIBrainTest, TakesTheSharedStrategyAndNamesItsSeatOnAPass) {
    // Set before the request, because the Info line is expected from ResolvePass itself; no tick
    // happens in this test.
    GlobalSettings::ALLOW_DEBUG_LOGS = true;
    HeartsAIBrain& brain = MakeBrain(Tree(R"(<Action task="PassSuit" suit="Hearts"/>)"));

    brain.ResolvePass(Cards(store, "AH 3D 9C"), Record());

    // Both sides are shared pointers, so equality means the same list object and not just equal
    // entries.
    EXPECT_EQ(brain.Values().Strategies().TrickStrategies,
              botsConfig.GlobalStrategy().TrickStrategies);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "VANTOR :: HeartsAIBrain :: Seat"));
}

TEST_F(HeartsAIBrainTest, WithoutATreeItLogsAndAnswersAtOnce) {
    platform::GameObject& brainObject = Seat("Seat").CreateChild("Brain");
    HeartsAIBrain& brain = brainObject.AddComponent<HeartsAIBrain>();

    // With no tree to wait for, the answer arrives inside this call without a tick. The three
    // cards still come back in fill order, 9C 3D AH, not in hand order.
    brain.ResolvePass(Cards(store, "AH 3D 9C"), Record());

    EXPECT_EQ(log.Texts(platform::LogLevel::Error),
              (std::vector<std::string>{"HeartsAIBrain :: Brain (HeartsAIBrain) has no behaviour "
                                        "tree below it",
                                        "AI ERROR! Logic completed without answer!"}));
    EXPECT_EQ(answers, std::vector<std::string>{"9C 3D AH"});
}

}  // namespace
