/*
 * Tests a callback list that calls its listeners in subscription order and lets them unsubscribe
 * while it is being invoked. Each listener writes its name and the value into a shared journal, so
 * one comparison checks both who was called and when.
 */
#include "engine/MulticastCallback.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

struct Listener {
    std::vector<std::string>* journal;
    std::string name;
    // When set, the listener leaves this list the first time it hears something; null means it
    // stays.
    MulticastCallback<int>* unsubscribeFrom = nullptr;

    void Heard(int value) {
        journal->push_back(name + " " + std::to_string(value));
        if (unsubscribeFrom != nullptr)
            unsubscribeFrom->Unsubscribe(
                MulticastCallback<int>::Callback::Bind<&Listener::Heard>(this));
    }
};

using Callback = MulticastCallback<int>::Callback;

TEST(MulticastCallback, RunsInSubscriptionOrderAndRemovesTheLastEqualOne) {
    std::vector<std::string> journal;
    Listener a{&journal, "A"};
    Listener b{&journal, "B"};
    MulticastCallback<int> multicast;
    multicast.Subscribe(Callback::Bind<&Listener::Heard>(&a));
    multicast.Subscribe(Callback::Bind<&Listener::Heard>(&b));
    multicast.Subscribe(Callback::Bind<&Listener::Heard>(&a));

    multicast.Invoke(1);
    // A, B, A becomes A, B, so the second invoke writes "A 2" before "B 2". Removing the first A
    // would swap the two.
    multicast.Unsubscribe(Callback::Bind<&Listener::Heard>(&a));
    multicast.Invoke(2);

    EXPECT_EQ(journal, (std::vector<std::string>{"A 1", "B 1", "A 1", "A 2", "B 2"}));
}

TEST(MulticastCallback, AListenerLeavingDuringAnInvokeStillHearsThatInvoke) {
    std::vector<std::string> journal;
    MulticastCallback<int> multicast;
    Listener leaver{&journal, "Leaver", &multicast};
    Listener stayer{&journal, "Stayer"};
    multicast.Subscribe(Callback::Bind<&Listener::Heard>(&leaver));
    multicast.Subscribe(Callback::Bind<&Listener::Heard>(&stayer));

    multicast.Invoke(1);
    // The leaver removed itself during the first invoke, so only the stayer hears this one.
    multicast.Invoke(2);

    EXPECT_EQ(journal, (std::vector<std::string>{"Leaver 1", "Stayer 1", "Stayer 2"}));
}

TEST(MulticastCallback, EveryListenerHearsTheInvokeItBeganWithShortListsOrLong) {
    // 16 callbacks are copied on the stack, more into a list of their own.
    for (const int count : {2, 16, 17, 40}) {
        // The sizes cover a short list, the exact limit of 16, one above it and one far above it,
        // so both ways of copying are used.
        SCOPED_TRACE(count);
        std::vector<std::string> journal;
        MulticastCallback<int> multicast;
        // All listeners are created at once, so their addresses stay fixed while the callbacks
        // point at them.
        std::vector<Listener> listeners(static_cast<std::size_t>(count),
                                        Listener{&journal, "L", &multicast});
        for (Listener& listener : listeners)
            multicast.Subscribe(Callback::Bind<&Listener::Heard>(&listener));

        multicast.Invoke(1);
        // Everybody has left by now, so this invoke adds nothing and the journal holds exactly
        // count entries of "L 1".
        multicast.Invoke(2);

        EXPECT_EQ(journal, std::vector<std::string>(static_cast<std::size_t>(count), "L 1"))
            << "each listener left during the first invoke, after hearing it";
    }
}

}  // namespace
