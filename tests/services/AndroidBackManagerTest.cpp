/*
 * Checks how a press of the Android back key travels down a stack of named responders, and when it
 * is kept from them. The responders write their ids to the journal, which shows who was asked and
 * in what order, while the captured log shows what the manager reported. A press is dropped while
 * input is blocked, while a fade runs, and after a pop that broke the nesting, until ResetHandler
 * starts over with an empty stack.
 */
#include "services/AndroidBackManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiceOverlaysTest.h"
#include "platform/core/Log.h"
#include "services/FullscreenFadeManager.h"
#include "services/InputBlockManager.h"

using platform::LogLevel;
using Lines = std::vector<std::string>;

namespace {

class AndroidBackManagerTest : public servicestest::ServiceOverlaysTest {
protected:
    // The switch is static and outlives the fixture, so the destructor has to turn it off again.
    // The capture is cleared because the base fixture has already started the managers, whose
    // start-up lines the tests do not expect.
    AndroidBackManagerTest() {
        AndroidBackManager::DEBUG_BACK_MANAGER.enableDebug = true;
        capture.Clear();
    }
    ~AndroidBackManagerTest() override {
        AndroidBackManager::DEBUG_BACK_MANAGER.enableDebug = false;
    }

    // A responder that notes its id in the journal and answers `handles`.
    AndroidBackResponderDelegate Responder(std::string id, bool handles) {
        // The id is captured by value because the delegate runs long after the argument is gone.
        return [this, id, handles] {
            journal.push_back(id);
            return handles;
        };
    }

    static std::string Line(const std::string& text) {
        return "VANTOR :: Android Back Manager :: " + text;
    }

    AndroidBackManager& back = *AndroidBackManager::Instance();
};

TEST_F(AndroidBackManagerTest, RespondersAreAskedFromTheTopUntilOneHandlesTheKey) {
    back.PushResponder("A", Responder("A", true));
    back.PushResponder("B", Responder("B", false));
    // The stack is listed from the top down, so the last one pushed comes first.
    EXPECT_EQ(back.handlerIDStack(), (Lines{"B", "A"}));
    capture.Clear();
    PressBack();
    EXPECT_EQ(journal, (Lines{"B", "A"}));
    EXPECT_EQ(capture.AllTexts(),
              (Lines{Line("Android Back requested... (running:True), (blocked:False)"),
                     Line("  try handler : B"), Line("  try handler : A")}));

    // C answers true, so the walk ends there and neither B nor A is asked.
    back.PushResponder("C", Responder("C", true));
    journal.clear();
    PressBack();
    EXPECT_EQ(journal, Lines{"C"});
    journal.clear();
    Frames(3);
    EXPECT_TRUE(journal.empty()) << "one press, one answer";
}

TEST_F(AndroidBackManagerTest, APressWhileInputIsBlockedReachesNoResponder) {
    back.PushResponder("PauseController", Responder("PauseController", true));
    InputBlockManager::Instance()->AddInputBlock("PauseController");
    // A block takes effect only in the manager's next update, so without this frame the press
    // would still get through.
    app.Tick(kFrame);
    capture.Clear();
    PressBack();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(capture.AllTexts(),
              Lines{Line("Android Back requested... (running:True), (blocked:True)")});
}

TEST_F(AndroidBackManagerTest, APressDuringAFadeReachesNoResponderButOneAfterItDoes) {
    back.PushResponder("Menu", Responder("Menu", true));
    FullscreenFadeManager::Instance()->FadeToFullBlackThenBackToClear(0.3f);
    ASSERT_TRUE(FullscreenFadeManager::Instance()->IsFading());
    PressBack();
    EXPECT_TRUE(journal.empty());
    // 60 frames of 0.125 s are 7.5 s, well past the rise and fall of a 0.3 s fade. The single
    // "Menu" at the end also shows that the earlier press was dropped and not kept for later.
    Frames(60);
    ASSERT_FALSE(FullscreenFadeManager::Instance()->IsFading());
    PressBack();
    EXPECT_EQ(journal, Lines{"Menu"});
}

// The stack shrinks while the press is still walking down it. B removes its own entry and then
// answers false, and A below must still be asked exactly once.
TEST_F(AndroidBackManagerTest, AResponderThatClosesItsScreenStillLetsTheKeyFallThrough) {
    back.PushResponder("A", Responder("A", true));
    back.PushResponder("B", [this] {
        journal.push_back("B");
        back.PopResponder("B");
        return false;
    });
    PressBack();
    EXPECT_EQ(journal, (Lines{"B", "A"}));
    EXPECT_EQ(back.handlerIDStack(), Lines{"A"});
}

// Popping the last responder in the right order leaves an empty stack but does not stop handling.
TEST_F(AndroidBackManagerTest, PopsInOrderNameTheNewTop) {
    back.PushResponder("A", Responder("A", true));
    back.PushResponder("B", Responder("B", true));
    capture.Clear();
    back.PopResponder("B");
    back.PopResponder("A");
    EXPECT_EQ(capture.AllTexts(),
              (Lines{Line("PopResponder : B"), Line("PopResponder --> new top : A"),
                     Line("PopResponder : A"), Line("PopResponder --> new top : (empty)")}));
    EXPECT_TRUE(back.handlerRunning());
}

TEST_F(AndroidBackManagerTest, APopOutOfOrderStopsHandlingUntilReset) {
    back.PushResponder("A", Responder("A", true));
    back.PushResponder("B", Responder("B", true));
    capture.Clear();
    // B is on top, so popping A breaks the order. Nothing is removed, and later presses reach
    // nobody.
    back.PopResponder("A");
    EXPECT_EQ(capture.Texts(LogLevel::Warning), Lines{"PopResponder violated nesting order"});
    EXPECT_FALSE(back.handlerRunning());
    EXPECT_EQ(back.handlerIDStack(), (Lines{"B", "A"}));
    PressBack();
    EXPECT_TRUE(journal.empty());

    back.ResetHandler();
    EXPECT_TRUE(back.handlerRunning());
    EXPECT_TRUE(back.handlerIDStack().empty());
    PressBack();
    EXPECT_TRUE(journal.empty()) << "the old responders are gone";
    back.PushResponder("C", Responder("C", true));
    PressBack();
    EXPECT_EQ(journal, Lines{"C"});
}

// This stops handling too, but with a different message from the one for a wrong order.
TEST_F(AndroidBackManagerTest, APopOnAnEmptyStackStopsHandling) {
    back.PopResponder("A");
    EXPECT_EQ(capture.AllTexts(), (Lines{Line("PopResponder : A"), Line("StopHandler"),
                                         "PopResponder violated stack"}));
    EXPECT_FALSE(back.handlerRunning());
}

}  // namespace
