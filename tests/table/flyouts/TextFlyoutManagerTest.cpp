/*
 * Settles who serves a flyout request: containers register their styles with the manager when they
 * are built, and the latest to register a style gets its requests. Building order therefore
 * matters, and only the last test builds containers ahead of the manager. Results are read from
 * the containers' children and the static flyout count. Each Destroy is followed by a tick, which
 * lets the removal happen before anything is checked.
 */
#include "table/flyouts/TextFlyoutManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlyoutTest.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectRef.h"

using platform::LogCapture;
using platform::LogLevel;
using Lines = std::vector<std::string>;

namespace {

class TextFlyoutManagerTest : public FlyoutTest {
protected:
    TextFlyoutManager& manager = AddManager();
};

TEST_F(TextFlyoutManagerTest, UnsupportedStyleIsIgnored) {
    const TextFlyoutContainer& container = BuildTextFlyoutTemplates(canvas);
    LogCapture capture;
    manager.RequestTextFlyout("noSuchStyle", "+10");
    // The request with two texts must be ignored as quietly as the one with a single text.
    manager.RequestTextFlyout("noSuchStyle", "1st", "+300");
    app.Tick(kFrame);
    EXPECT_TRUE(Flyouts(container).empty());
    EXPECT_EQ(TextFlyoutContainer::flyoutcount, 0);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(TextFlyoutManagerTest, BaseStyleIsTheDefault) {
    const TextFlyoutContainer& container = BuildTextFlyoutTemplates(canvas);
    manager.RequestTextFlyout("10 SECONDS LEFT!");
    const auto flyouts = Flyouts(container);
    ASSERT_EQ(flyouts.size(), 1u);
    EXPECT_EQ(flyouts[0]->GetComponent<FlyoutObject>()->styleName, TextFlyoutManager::baseStyle);
    EXPECT_EQ(flyouts[0]->GetComponent<FlyoutObject>()->myText->text(), "10 SECONDS LEFT!");
}

TEST_F(TextFlyoutManagerTest, LaterContainerTakesOverAStyleUntilItIsDestroyed) {
    TextFlyoutContainer& first = BuildTextFlyoutTemplates(canvas);
    TextFlyoutContainer& second = BuildTextFlyoutTemplates(canvas);
    manager.RequestTextFlyout(TextFlyoutManager::scoreIncrement, "+10");
    EXPECT_TRUE(Flyouts(first).empty());
    EXPECT_EQ(Flyouts(second).size(), 1u);

    // The superseded container going away leaves the styles with the later one.
    platform::Destroy(first.gameObject());
    app.Tick(kFrame);
    manager.RequestTextFlyout(TextFlyoutManager::scoreIncrement, "+20");
    EXPECT_EQ(Flyouts(second).size(), 2u);

    // A third container takes over the styles and is destroyed with them: they do not fall back to
    // the second, so +30 makes no flyout.
    const TextFlyoutContainer& third = BuildTextFlyoutTemplates(canvas);
    platform::Destroy(third.gameObject());
    app.Tick(kFrame);
    manager.RequestTextFlyout(TextFlyoutManager::scoreIncrement, "+30");
    EXPECT_EQ(Flyouts(second).size(), 2u) << "the destroyed container took the style with it";
    // Only +10 and +20 were made; a request that finds no container is not counted.
    EXPECT_EQ(TextFlyoutContainer::flyoutcount, 2);
}

TEST_F(TextFlyoutManagerTest, SecondManagerWarnsAndDestroysItself) {
    LogCapture capture;
    // Held as an ObjectRef because the object is expected to be gone after the tick.
    const platform::ObjectRef<platform::GameObject> second = &AddManager("Second").gameObject();
    app.Tick(kFrame);
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              (Lines{"TextFlyoutManager recreation attempt - Destroying New",
                     "destroying extra instance of TextFlyoutManager"}));
    EXPECT_TRUE(second.IsMissing());
    EXPECT_EQ(TextFlyoutManager::Instance(), &manager);

    // Instance must go back to null with its manager rather than keep pointing at a destroyed
    // object.
    platform::Destroy(manager.gameObject());
    app.Tick(kFrame);
    EXPECT_EQ(TextFlyoutManager::Instance(), nullptr);
}

// Containers register only with a manager that already exists.
class TextFlyoutManagerLate : public FlyoutTest {};

TEST_F(TextFlyoutManagerLate, ContainerMadeBeforeTheManagerIsNotRegistered) {
    const TextFlyoutContainer& container = BuildTextFlyoutTemplates(canvas);
    // Destroyed while there is no manager, which covers a container leaving with nothing to
    // unregister from.
    const TextFlyoutContainer& gone = BuildTextFlyoutTemplates(canvas);
    platform::Destroy(gone.gameObject());
    app.Tick(kFrame);
    TextFlyoutManager& manager = AddManager();
    // The manager came later and knows no styles, so the request makes nothing, although a
    // container is alive on the canvas.
    manager.RequestTextFlyout(TextFlyoutManager::outOfTime, "Out of time!");
    EXPECT_TRUE(Flyouts(container).empty());
}

}  // namespace
