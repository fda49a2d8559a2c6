/*
 * Checks a callback that pairs an object with a method, or holds a free function, and can be
 * compared with another. Equality matters because subscribers unsubscribe with a freshly made
 * callback and not the stored one. Counter records its calls, and Derived places it behind another
 * base so that a wrong object address would show.
 */
#include "engine/BoundCallback.h"

#include <gtest/gtest.h>

#include "engine/EventCallback.h"

namespace {

struct Counter {
    int calls = 0;
    const void* lastSender = nullptr;
    const IEventInfo* lastInfo = nullptr;
    void OnEvent(const void* sender, const IEventInfo* info) {
        ++calls;
        lastSender = sender;
        lastInfo = info;
    }
    // Does nothing when called; it has the same parameters as OnEvent, so in a comparison only the
    // method differs.
    void OnOther(const void*, const IEventInfo*) {}
    void OnConst(const void*, const IEventInfo*) const {}
};

// A second base puts Counter at a non-zero offset inside Derived.
struct Padding {
    virtual ~Padding() = default;
    long pad = 0;
};
struct Derived : Padding, Counter {};

void FreeHandler(const void*, const IEventInfo*) {}
void OtherFreeHandler(const void*, const IEventInfo*) {}

struct Info : IEventInfo {};

}  // namespace

TEST(BoundCallback, CallsTheBoundMethodOnItsReceiverWithSenderAndInfo) {
    Counter counter;
    const int sender = 0;
    const Info info;
    // The callback is a temporary called at once; it refers to counter and does not copy it, so
    // the results can be read from the original.
    EventCallback::Bind<&Counter::OnEvent> (&counter)(&sender, &info);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(counter.lastSender, &sender);
    EXPECT_EQ(counter.lastInfo, &info);
}

TEST(BoundCallback, EqualOnlyForTheSameReceiverAndMethod) {
    Counter a;
    Counter b;
    Derived derived;
    const EventCallback aEvent = EventCallback::Bind<&Counter::OnEvent>(&a);
    struct Case {
        const char* name;
        EventCallback other;
        bool equal;
    };
    const Case cases[] = {
        {"fresh bind of the same pair", EventCallback::Bind<&Counter::OnEvent>(&a), true},
        {"other receiver", EventCallback::Bind<&Counter::OnEvent>(&b), false},
        {"other method", EventCallback::Bind<&Counter::OnOther>(&a), false},
        {"const method", EventCallback::Bind<&Counter::OnConst>(&a), false},
        {"free function", EventCallback::Bind<&FreeHandler>(), false},
        {"does-nothing callback", EventCallback(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(aEvent == c.other, c.equal);
    }
    // Callbacks without a receiver compare by function alone, and two empty ones are equal.
    EXPECT_EQ(EventCallback::Bind<&FreeHandler>(), EventCallback::Bind<&FreeHandler>());
    EXPECT_NE(EventCallback::Bind<&FreeHandler>(), EventCallback::Bind<&OtherFreeHandler>());
    EXPECT_EQ(EventCallback(), EventCallback());
    // Bound through the derived object or its base part: one listener either way.
    EXPECT_EQ(EventCallback::Bind<&Counter::OnEvent>(&derived),
              EventCallback::Bind<&Counter::OnEvent>(static_cast<Counter*>(&derived)));
}

// OnEvent belongs to Counter, so the derived pointer has to be shifted past Padding before the
// call. Without the shift the method would write into the wrong part of the object and calls would
// stay 0.
TEST(BoundCallback, BindingThroughADerivedPointerReachesTheBasePart) {
    Derived derived;
    EventCallback::Bind<&Derived::OnEvent> (&derived)(nullptr, nullptr);
    EXPECT_EQ(derived.calls, 1);
}
