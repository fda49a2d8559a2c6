/*
 * Exercises the string-keyed event bus: subscription order, removal by equality, lookup by name
 * text, exceptions, and changes made while a dispatch is running. Three listeners write their
 * names into one shared log, and most tests compare that log with the expected call order. The bus
 * is a single process-wide object, so the shared fixture empties it before and after each test.
 * The parameterised part at the end shows that a dispatch works from the list it started with,
 * whatever a callback does to the bus.
 */
#include "engine/EventSystemHandler.h"

#include <gtest/gtest.h>

#include "support/NamedCase.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/EventsIDs.h"

namespace {

constexpr std::string_view kEvent = "TestEvent";
constexpr std::string_view kOtherEvent = "OtherTestEvent";

// A named listener that writes its name into a shared log and then runs its
// action, once: the action is how a case changes the bus from inside a dispatch.
struct Listener {
    std::string name;
    // Points at the fixture's log, so the calls of several listeners, nested ones included, end up
    // in one sequence.
    std::vector<std::string>* log = nullptr;
    std::function<void()> action;

    void OnEvent(const void*, const IEventInfo*) {
        log->push_back(name);
        if (action) {
            // The action is emptied before it runs. When it dispatches the same event, this
            // listener is called again, logs its name a second time and finds no action, so the
            // recursion stops after one level.
            std::function<void()> once = std::exchange(action, nullptr);
            once();
        }
    }
    // The suffix lets the log show which of the two methods was bound, not just which listener was
    // reached.
    void OnOther(const void*, const IEventInfo*) { log->push_back(name + ".other"); }
    void OnThrow(const void*, const IEventInfo*) {
        // Logged before the throw, so the log proves that the callback was reached.
        log->push_back(name);
        throw std::runtime_error("listener failed");
    }
    // Binds the same method to the same object each time, so two results for one listener compare
    // equal and a fresh one can undo an earlier subscription. The listener must stay at its
    // address while subscribed.
    EventCallback Callback() { return EventCallback::Bind<&Listener::OnEvent>(this); }
};

// Holds the state common to the plain and the parameterised fixture. It does not derive from
// testing::Test, because testing::TestWithParam already does and a second Test base would make the
// fixture ambiguous.
class BusTest {
protected:
    BusTest() { bus.CleanAllEvents(); }
    // The destructor body runs before the members are destroyed, so the bus drops its callbacks
    // while a, b and c still exist.
    ~BusTest() { bus.CleanAllEvents(); }

    // Runs one dispatch of name and returns who was called, in order.
    std::vector<std::string> Dispatch(std::string_view name) {
        // Clearing first means the result covers this dispatch alone. Code running inside a
        // dispatch must therefore not use this helper, or it would wipe the names already logged.
        log.clear();
        bus.DispatchEvent(name, this, nullptr);
        return log;
    }

    EventSystemHandler& bus = EventSystemHandler::Instance();
    std::vector<std::string> log;
    Listener a{"A", &log, nullptr};
    Listener b{"B", &log, nullptr};
    Listener c{"C", &log, nullptr};
};

using Names = std::vector<std::string>;

class EventSystemHandlerTest : public BusTest, public testing::Test {};

}  // namespace

TEST_F(EventSystemHandlerTest, RunsCallbacksInSubscriptionOrderAndUnsubscribesTheLastEqualOne) {
    bus.SubscribeToEvent(kEvent, a.Callback());
    bus.SubscribeToEvent(kEvent, b.Callback());
    bus.SubscribeToEvent(kEvent, a.Callback());
    EXPECT_EQ(Dispatch(kEvent), (Names{"A", "B", "A"}));

    // The list is A, B, A. Taking out the last equal entry leaves A, B, while taking out the first
    // would leave B, A, so the order checked next tells the two apart.
    bus.UnsubscribeToEvent(kEvent, a.Callback());
    EXPECT_EQ(Dispatch(kEvent), (Names{"A", "B"}));
}

TEST_F(EventSystemHandlerTest, OneListOfSubscriptionsIsUndoneByTheSameList) {
    // Subscribed outside the list below, so B shows that undoing the list leaves other
    // subscriptions of the same event in place.
    bus.SubscribeToEvent(kEvent, b.Callback());
    // The callbacks are built anew on each call, so unsubscribing works by equality and needs no
    // handle kept from the first call.
    const auto listen = [this](bool subscribed) {
        bus.SetSubscribed(subscribed,
                          {{kEvent, a.Callback()},
                           {kOtherEvent, EventCallback::Bind<&Listener::OnOther>(&a)}});
    };
    listen(true);
    EXPECT_EQ(Dispatch(kEvent), (Names{"B", "A"}));
    EXPECT_EQ(Dispatch(kOtherEvent), Names{"A.other"});
    listen(false);
    EXPECT_EQ(Dispatch(kEvent), Names{"B"});
    EXPECT_TRUE(Dispatch(kOtherEvent).empty());
}

TEST_F(EventSystemHandlerTest, PassesTheSenderAndTheRecordThrough) {
    struct Probe {
        const void* sender = nullptr;
        const IEventInfo* info = nullptr;
        void OnEvent(const void* s, const IEventInfo* i) {
            sender = s;
            info = i;
        }
    } probe;
    struct Info : IEventInfo {
    } info;
    // The sender is passed as an untyped pointer and compared by address only, so any object will
    // do.
    const int announcer = 0;
    bus.SubscribeToEvent(kEvent, EventCallback::Bind<&Probe::OnEvent>(&probe));
    bus.DispatchEvent(kEvent, &announcer, &info);
    EXPECT_EQ(probe.sender, &announcer);
    EXPECT_EQ(probe.info, &info);
}

TEST_F(EventSystemHandlerTest, UnsubscribeRemovesOnlyAnEqualCallback) {
    struct Case {
        const char* name;
        std::string_view eventName;
        EventCallback callback;
    };
    // Each row differs from the subscription of a to kEvent in receiver, method or event name, so
    // none of them may remove it.
    const Case cases[] = {
        {"other receiver", kEvent, b.Callback()},
        {"other method", kEvent, EventCallback::Bind<&Listener::OnOther>(&a)},
        {"other event", kOtherEvent, a.Callback()},
        {"name never subscribed", "NeverSubscribed", a.Callback()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts from the same two subscriptions, so what one row removes cannot affect
        // the next.
        bus.CleanAllEvents();
        bus.SubscribeToEvent(kEvent, a.Callback());
        // Gives kOtherEvent a list of its own, so the "other event" row searches a list that
        // exists but holds no equal callback, rather than an unknown name.
        bus.SubscribeToEvent(kOtherEvent, b.Callback());
        bus.UnsubscribeToEvent(c.eventName, c.callback);
        EXPECT_EQ(Dispatch(kEvent), (Names{"A"}));
        // Unsubscribing from a name that has no list must not leave anything callable behind under
        // it.
        EXPECT_EQ(Dispatch("NeverSubscribed"), Names{});
    }
}

TEST_F(EventSystemHandlerTest, UnknownNamesAreIgnoredAndNamesMatchExactly) {
    bus.SubscribeToEvent(EventsIDs::GAME_ENDED, a.Callback());
    // The near misses include a change of case, a trailing space and a mere prefix; none may reach
    // the listener of the full name.
    for (std::string_view name : {"", "ongameended", "OnGameEnded ", "OnGame"}) {
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(Dispatch(name), Names{});
    }
    // The text is the key, wherever it comes from.
    EXPECT_EQ(Dispatch(std::string("OnGame") + "Ended"), (Names{"A"}));
}

TEST_F(EventSystemHandlerTest, NamesAlikeAtBothEndsAreStillDifferentNames) {
    // Same length, same first and last eight characters: only the middle differs.
    constexpr std::string_view kFirst = "OnPlayerXScoreModified";
    // The two names differ only at index 8, X against Y, so a lookup that compared just the length
    // and both ends would mix them up.
    constexpr std::string_view kSecond = "OnPlayerYScoreModified";
    bus.SubscribeToEvent(kFirst, a.Callback());
    bus.SubscribeToEvent(kSecond, b.Callback());
    EXPECT_EQ(Dispatch(kFirst), (Names{"A"}));
    EXPECT_EQ(Dispatch(kSecond), (Names{"B"}));
}

TEST_F(EventSystemHandlerTest, ANameIsFoundByItsCharactersWhereverTheyLie) {
    bus.SubscribeToEvent("TestEventA", a.Callback());
    bus.SubscribeToEvent("TestEventB", b.Callback());
    // kEvent is the first nine characters of the two names above, so all three must be kept apart
    // by length as well as by text.
    bus.SubscribeToEvent(kEvent, c.Callback());
    // One buffer reused for other names, as a caller's own string may be.
    char buffer[] = "TestEventA";
    // The view keeps its address and its length of ten while the characters under it change. A
    // lookup that remembered the address instead of reading the text would return the wrong list.
    const std::string_view whole(buffer);
    EXPECT_EQ(Dispatch(whole), (Names{"A"}));
    buffer[whole.size() - 1] = 'B';
    EXPECT_EQ(Dispatch(whole), (Names{"B"}));
    // The buffer now holds "TestEventB"; cutting the view to nine characters gives "TestEvent",
    // which belongs to C. The view is not null-terminated at that point, so its length has to be
    // respected.
    EXPECT_EQ(Dispatch(whole.substr(0, kEvent.size())), (Names{"C"}));
    buffer[0] = 'X';
    EXPECT_EQ(Dispatch(whole), Names{});
    // Subscribing and unsubscribing through the buffer reach the name it holds now.
    buffer[0] = 'T';
    // The view reads "TestEventB" again, so B leaves that name and A takes its place, which the
    // literal below confirms.
    bus.UnsubscribeToEvent(whole, b.Callback());
    bus.SubscribeToEvent(whole, a.Callback());
    EXPECT_EQ(Dispatch("TestEventB"), (Names{"A"}));
}

TEST_F(EventSystemHandlerTest, CleanAllEventsForgetsEverySubscription) {
    bus.SubscribeToEvent(kEvent, a.Callback());
    bus.SubscribeToEvent(kOtherEvent, b.Callback());
    bus.CleanAllEvents();
    EXPECT_EQ(Dispatch(kEvent), Names{});
    EXPECT_EQ(Dispatch(kOtherEvent), Names{});

    // Clearing is not final: the same name can be subscribed to again and only the new listener is
    // called.
    bus.SubscribeToEvent(kEvent, c.Callback());
    EXPECT_EQ(Dispatch(kEvent), (Names{"C"}));
}

TEST_F(EventSystemHandlerTest, AnExceptionLeavesTheDispatchAndSkipsLaterCallbacks) {
    bus.SubscribeToEvent(kEvent, a.Callback());
    bus.SubscribeToEvent(kEvent, EventCallback::Bind<&Listener::OnThrow>(&b));
    bus.SubscribeToEvent(kEvent, c.Callback());
    // The dispatch below goes straight to the bus, because the helper would throw before returning
    // its log. The log is therefore cleared and read by hand.
    log.clear();
    EXPECT_THROW(bus.DispatchEvent(kEvent, this, nullptr), std::runtime_error);
    EXPECT_EQ(log, (Names{"A", "B"}));

    // The bus is unharmed: once the failing listener leaves, everyone else runs.
    bus.UnsubscribeToEvent(kEvent, EventCallback::Bind<&Listener::OnThrow>(&b));
    EXPECT_EQ(Dispatch(kEvent), (Names{"A", "C"}));
}

// Forty listeners repeat the fixed-list rule at a size well beyond the two or three entries used
// elsewhere.
TEST_F(EventSystemHandlerTest, LongListsKeepTheListTheDispatchStartedWith) {
    std::vector<std::unique_ptr<Listener>> listeners;
    Names everyone;
    for (int i = 0; i < 40; ++i) {
        // Each listener has its own allocation, since the bus keeps pointers to them and a vector
        // of plain listeners would move them as it grew.
        listeners.push_back(std::make_unique<Listener>(Listener{std::to_string(i), &log, nullptr}));
        everyone.push_back(listeners.back()->name);
        bus.SubscribeToEvent(kEvent, listeners.back()->Callback());
    }
    Listener* last = listeners.back().get();
    // The first listener, "0", removes the last, "39", while the dispatch still has that one ahead
    // of it. "39" is heard in that dispatch and missing from the next.
    listeners.front()->action = [this, last] { bus.UnsubscribeToEvent(kEvent, last->Callback()); };

    EXPECT_EQ(Dispatch(kEvent), everyone);
    everyone.pop_back();
    EXPECT_EQ(Dispatch(kEvent), everyone);
}

// ---- Changing the bus from inside a dispatch -------------------------------
// A and B listen to kEvent, C to nothing yet; A changes the bus during the first
// dispatch. That dispatch keeps the list it started with; the second sees the change.

namespace {

// Declared early because the case struct takes this class in its action, while the class itself
// needs the case struct as its parameter type.
class EventSystemHandlerReentrancy;

using testsupport::PrintTo;

struct ReentrancyCase {
    const char* name;
    // A's action during the first dispatch.
    std::function<void(EventSystemHandlerReentrancy&)> actionOfA;
    Names firstDispatch;
    Names secondDispatch;
};

// Offers public wrappers, since the bus and the listeners are protected members that the lambdas
// in the case table could not reach.
class EventSystemHandlerReentrancy : public BusTest, public testing::TestWithParam<ReentrancyCase> {
public:
    void Subscribe(Listener& listener, std::string_view name = kEvent) {
        bus.SubscribeToEvent(name, listener.Callback());
    }
    void Unsubscribe(Listener& listener, std::string_view name = kEvent) {
        bus.UnsubscribeToEvent(name, listener.Callback());
    }
    // Calls the bus directly so that the log of the outer dispatch survives and the nested names
    // are added in the order they occur.
    void DispatchInside(std::string_view name) { bus.DispatchEvent(name, this, nullptr); }
    void Clear() { bus.CleanAllEvents(); }

    Listener& A() { return a; }
    Listener& B() { return b; }
    Listener& C() { return c; }
};

// Each row gives A's action, then who is called in the dispatch that runs it, then who is called
// in the following one.
const ReentrancyCase kReentrancyCases[] = {
    {"UnsubscribesItself", [](auto& t) { t.Unsubscribe(t.A()); }, {"A", "B"}, {"B"}},
    {"UnsubscribesALaterListener", [](auto& t) { t.Unsubscribe(t.B()); }, {"A", "B"}, {"A"}},
    {"SubscribesAnother", [](auto& t) { t.Subscribe(t.C()); }, {"A", "B"}, {"A", "B", "C"}},
    {"SubscribesToManyNewNames",
     [](auto& t) {
         // Enough new entries to make the map grow under the running dispatch.
         for (int i = 0; i < 200; ++i) {
             t.Subscribe(t.C(), "Grow" + std::to_string(i));
         }
         // Also changes the list being dispatched, after the other names were added. C stays out
         // of the running dispatch and is heard in the next.
         t.Subscribe(t.C());
     },
     {"A", "B"},
     {"A", "B", "C"}},
    {"DispatchesAnotherEvent",
     [](auto& t) {
         t.Subscribe(t.C(), kOtherEvent);
         // The inner dispatch finishes before the outer one moves on, so C is logged between A and
         // B.
         t.DispatchInside(kOtherEvent);
     },
     {"A", "C", "B"},
     {"A", "B"}},
    {"DispatchesTheSameEvent",
     [](auto& t) { t.DispatchInside(kEvent); },
     {"A", "A", "B", "B"},
     {"A", "B"}},
    {"ClearsTheBus", [](auto& t) { t.Clear(); }, {"A", "B"}, {}},
    {"ClearsAndSubscribesAnother",
     [](auto& t) {
         // The running dispatch still reaches B although the bus is empty by then. C joins a new
         // list, which only the second dispatch uses.
         t.Clear();
         t.Subscribe(t.C());
     },
     {"A", "B"},
     {"C"}},
};

}  // namespace

TEST_P(EventSystemHandlerReentrancy, DispatchKeepsTheListItStartedWith) {
    const ReentrancyCase& row = GetParam();
    // Binds the row's action to this fixture. The listener drops it after one use, so the second
    // dispatch shows only its lasting effect.
    a.action = [this, &row] { row.actionOfA(*this); };
    // A goes before B, so B is still waiting when A's action runs.
    Subscribe(a);
    Subscribe(b);

    EXPECT_EQ(Dispatch(kEvent), row.firstDispatch);
    EXPECT_EQ(Dispatch(kEvent), row.secondDispatch);
}

// GoogleTest builds test names from these strings, so each row needs a unique name made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, EventSystemHandlerReentrancy, testing::ValuesIn(kReentrancyCases),
                         [](const auto& info) { return std::string(info.param.name); });
