/*
 * Pins down how a blackboard keeps named, typed variables: a bound object stays shared with its
 * owner, a set value belongs to the blackboard, and a lookup succeeds only for the type that was
 * stored. Find is checked as the lookup that answers null on a miss, Get as the one that throws.
 * The revision serves readers as a sign that something was stored or removed since they last
 * looked. Each test builds its own blackboard, so no state passes between them.
 */
#include "platform/bt/Blackboard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace platform::bt {
namespace {

struct DecisionState {
    int cards = 0;
};

TEST(Blackboard, BoundObjectIsReadInPlace) {
    DecisionState state;
    Blackboard blackboard;
    blackboard.Bind("Values", state);
    blackboard.Get<DecisionState>("Values").cards = 3;
    EXPECT_EQ(state.cards, 3);
    EXPECT_EQ(blackboard.Find<DecisionState>("Values"), &state);
}

TEST(Blackboard, ItsRevisionChangesWithEveryStoreAndRemovalButNotWithReads) {
    DecisionState state;
    Blackboard blackboard;
    unsigned revision = blackboard.Revision();
    // Compares with the revision seen by the previous call and then remembers the current one, so
    // each expectation judges just the steps since the one before it.
    const auto changed = [&] {
        const bool moved = blackboard.Revision() != revision;
        revision = blackboard.Revision();
        return moved;
    };
    blackboard.Bind("Values", state);
    EXPECT_TRUE(changed()) << "bound";
    blackboard.Bind("Values", state);
    EXPECT_TRUE(changed()) << "bound again: a reader cannot tell it is the same object";
    blackboard.Set("Runs", 1);
    EXPECT_TRUE(changed()) << "set";
    blackboard.Find<DecisionState>("Values");
    blackboard.Get<int>("Runs");
    EXPECT_FALSE(changed()) << "read";
    blackboard.Remove("Missing");
    EXPECT_FALSE(changed()) << "nothing removed";
    blackboard.Remove("Runs");
    EXPECT_TRUE(changed()) << "removed";
}

TEST(Blackboard, StoredValueIsKeptByTheBlackboard) {
    Blackboard blackboard;
    {
        // The string dies with this scope, so the value read below has to be the blackboard's own.
        std::string text = "lead";
        blackboard.Set("plan", text);
    }
    // Get gives a reference: the appended text must still be there on the next read.
    blackboard.Get<std::string>("plan") += " low";
    EXPECT_EQ(blackboard.Get<std::string>("plan"), "lead low");
}

TEST(Blackboard, WrongTypeOrMissingVariableIsFoundAsNothing) {
    DecisionState state;
    Blackboard blackboard;
    blackboard.Bind("Values", state);
    blackboard.Set("count", 2);
    EXPECT_EQ(blackboard.Find<int>("Values"), nullptr);
    // No numeric conversion takes place: the 2 stored as int is not found as long.
    EXPECT_EQ(blackboard.Find<long>("count"), nullptr);
    EXPECT_EQ(blackboard.Find<int>("missing"), nullptr);
    blackboard.Remove("count");
    EXPECT_FALSE(blackboard.Has("count"));
}

TEST(Blackboard, ANameSetAgainHoldsOnlyItsNewValue) {
    DecisionState state;
    Blackboard blackboard;
    blackboard.Set("Values", 2);
    // A second variable, to show that replacing and removing "Values" leaves its neighbours alone.
    blackboard.Set("count", 5);
    blackboard.Bind("Values", state);
    EXPECT_EQ(blackboard.Find<int>("Values"), nullptr) << "the bound object replaced the number";
    EXPECT_EQ(blackboard.Find<DecisionState>("Values"), &state);
    blackboard.Remove("Values");
    EXPECT_FALSE(blackboard.Has("Values")) << "no earlier value is left behind";
    EXPECT_EQ(blackboard.Get<int>("count"), 5);
}

TEST(Blackboard, TypedGetNamesTheVariableAndBothTypes) {
    DecisionState state;
    Blackboard blackboard;
    blackboard.Bind("Values", state);
    const auto message = [&](auto read) {
        try {
            read();
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { blackboard.Get<int>("Values"); }),
              "Blackboard :: variable 'Values' holds platform::bt::DecisionState, not int");
    EXPECT_EQ(message([&] { blackboard.Get<DecisionState>("Value"); }),
              "Blackboard :: variable 'Value' is missing (wanted platform::bt::DecisionState)");
}

}  // namespace
}  // namespace platform::bt
