/*
 * Checks both ways into the pre-lobby menu: loaded on its own, the scene logs an error and shows
 * its warning; reached through the launch, it has no notifier left and no error was logged.
 */
#include "app/launch/NotifyStartingInWrongScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LaunchTest.h"
#include "match/SkillzHandler.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

using Lines = std::vector<std::string>;

namespace {

const char* const kError = "VANTOR :: Launch Flow - Wrong Scene :: Launching into WRONG SCENE!";

using NotifyStartingInWrongSceneTest = LaunchTest;

// A developer opened the menu on its own.
TEST_F(NotifyStartingInWrongSceneTest, WithoutTheLaunchTheWarningShows) {
    platform::SceneManager::LoadScene(SkillzHandler::kPreSkillzMenuScene);
    Step(2);
    // The whole list is compared, so an error repeated on the second frame would fail.
    EXPECT_EQ(log.Texts(platform::LogLevel::Error), Lines{kError});
    const NotifyStartingInWrongScene* notify =
        platform::FindObjectOfType<NotifyStartingInWrongScene>();
    ASSERT_NE(notify, nullptr);
    EXPECT_TRUE(notify->transform().Find("Warning")->gameObject().activeSelf());
}

TEST_F(NotifyStartingInWrongSceneTest, AfterTheLaunchItIsGoneUnseen) {
    LaunchToThePreLobbyMenu();
    // The log is kept from the fixture's start, so an error at any moment of the launch would show
    // here.
    EXPECT_TRUE(log.Texts(platform::LogLevel::Error).empty());
    EXPECT_EQ(platform::FindObjectOfType<NotifyStartingInWrongScene>(true), nullptr);
}

}  // namespace
