/*
 * Drives a debug menu through static calls (request, toggle, query) that act on the one registered
 * in DebugMenuTop::instance. MakeMenu builds the objects by hand, and Frame() then lets them
 * start, so whether a call comes before or after the first Frame() is part of what is tested. The
 * cases cover showing and hiding, a duplicate menu and the removal of the registered one.
 */
#include <gtest/gtest.h>

#include "DebugMenuFixture.h"
#include "debug/DebugMenuPanels.h"
#include "debug/DebugMenuTop.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectRef.h"

namespace {

class DebugMenuTopTest : public DebugMenuFixture {
protected:
    // A menu root with the players panel in its (inactive) menu object.
    DebugMenuTop& MakeMenu() {
        platform::GameObject& root = scene.CreateGameObject("Debug Menu");
        platform::GameObject& menu = root.CreateChild("Menu");
        // Deactivated before the panel is added, so the panel does not start until the menu is
        // first shown.
        menu.SetActive(false);
        players = &menu.CreateChild("Players").AddComponent<DebugMenuTop_PlayerCount>();
        auto& top = root.AddComponent<DebugMenuTop>();
        top.SetMenu(menu);
        return top;
    }

    // Points at the panel of the latest MakeMenu() call; a second call overwrites it.
    DebugMenuTop_PlayerCount* players = nullptr;
};

TEST_F(DebugMenuTopTest, StartsHiddenAndItsPanelsStartWhenFirstShown) {
    DebugMenuTop& top = MakeMenu();
    Frame();
    EXPECT_EQ(DebugMenuTop::instance, &top);
    EXPECT_FALSE(DebugMenuTop::IsMenuShown());
    // Changed after the menu was made, before it was first shown.
    GlobalSettings::ALLOW_NON_SHIPPING = true;
    RulesDefaults::OverrideDefaultPlayerAmount(3);

    DebugMenuTop::RequestMenu();
    Frame();

    EXPECT_TRUE(DebugMenuTop::IsMenuShown());
    EXPECT_EQ(LabelOf(*players), "3");
    EXPECT_EQ(top.Panels(), std::vector<DebugMenuPanel*>{players});
}

// The request arrives before the menu has had a frame, so its own start must not hide it again.
TEST_F(DebugMenuTopTest, ARequestInItsFirstFrameKeepsItShown) {
    MakeMenu();
    DebugMenuTop::RequestMenu();
    Frame();
    EXPECT_TRUE(DebugMenuTop::IsMenuShown());
}

TEST_F(DebugMenuTopTest, TheToggleKeyShowsAndLeavesTheMenu) {
    MakeMenu();
    Frame();
    DebugMenuTop::ToggleMenu();
    EXPECT_TRUE(DebugMenuTop::IsMenuShown());
    DebugMenuTop::ToggleMenu();
    EXPECT_FALSE(DebugMenuTop::IsMenuShown());
}

TEST_F(DebugMenuTopTest, ASecondMenuDestroysItselfAndTheFirstStaysRegistered) {
    DebugMenuTop& first = MakeMenu();
    // Held through an ObjectRef because the object is gone after the frame, when Get() must give
    // null.
    platform::ObjectRef<DebugMenuTop> second = &MakeMenu();
    Frame();
    EXPECT_EQ(DebugMenuTop::instance, &first);
    EXPECT_EQ(second.Get(), nullptr);
}

TEST_F(DebugMenuTopTest, DestroyingTheMenuUnregistersIt) {
    DebugMenuTop& top = MakeMenu();
    Frame();
    platform::Destroy(top.gameObject());
    Frame();
    EXPECT_EQ(DebugMenuTop::instance, nullptr);

    platform::LogCapture log;
    DebugMenuTop::RequestMenu();
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning),
              std::vector<std::string>{"This build has no debug menu"});
}

}  // namespace
