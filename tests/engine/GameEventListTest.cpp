/*
 * Checks the static list of game events, which holds pointers to events, keeps one per name and
 * returns them sorted by name, not by order of registration.
 */
#include "engine/framework/GameEventList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct NamedEvent : GameEvent {
    using GameEvent::GameEvent;
};

class GameEventListTest : public testing::Test {
protected:
    // The list outlives each test and points at this fixture's members, so all of them are
    // unregistered before they are destroyed. Those not registered are ignored.
    ~GameEventListTest() override {
        for (const NamedEvent* evt : {&north, &south, &southAgain}) {
            GameEventList::UnregisterEvent(*evt);
        }
    }
    const NamedEvent north{"North"};
    const NamedEvent south{"South"};
    const NamedEvent southAgain{"South"};
};

using Events = std::vector<const GameEvent*>;

}  // namespace

TEST_F(GameEventListTest, HoldsOneEventPerNameInNameOrder) {
    GameEventList::RegisterEvent(south);
    GameEventList::RegisterEvent(north);
    EXPECT_EQ(GameEventList::GetAllEvents(), (Events{&north, &south}));

    // A different object with the name of south takes over its entry, so the size stays at two.
    GameEventList::RegisterEvent(southAgain);
    EXPECT_EQ(GameEventList::GetAllEvents(), (Events{&north, &southAgain}));
}

TEST_F(GameEventListTest, UnregisteringForgetsTheNameAndIgnoresUnknownOnes) {
    GameEventList::RegisterEvent(north);
    GameEventList::UnregisterEvent(south);
    EXPECT_EQ(GameEventList::GetAllEvents(), (Events{&north}));

    GameEventList::UnregisterEvent(north);
    EXPECT_EQ(GameEventList::GetAllEvents(), Events{});
}
