/*
 * Checks the registry that maps scene names to deck defines: the fixture's manager takes defines
 * by name, and RequestDeck hands back the registered object itself or nullptr. A define enters
 * either by hand through RegisterDeck or from its own start, which needs a tick of the app. The
 * fixture's log capture supplies the warnings to compare.
 */
#include "cards/DeckManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/SolitaireDeckDefine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "support/SceneTest.h"

using platform::LogCapture;
using platform::LogLevel;
using Lines = std::vector<std::string>;

namespace {

class DeckManagerTest : public testsupport::SceneTest {
protected:
    SolitaireDeckDefine& MakeDefine(platform::Scene& owner) {
        return owner.CreateGameObject("deck").AddComponent<SolitaireDeckDefine>();
    }

    // Declared ahead of the manager, so capturing has begun before the manager is created.
    LogCapture capture;
    DeckManager& manager = scene.CreateGameObject("decks").AddComponent<DeckManager>();
};

}  // namespace

TEST_F(DeckManagerTest, SecondInstanceWarnsAndDestroysItself) {
    scene.CreateGameObject("late").AddComponent<DeckManager>();
    app.Tick(0.1f);
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              (Lines{"DeckManager recreation attempt - Destroying new instance",
                     "destroying extra instance of DeckManager"}));
    EXPECT_EQ(DeckManager::Instance(), &manager);

    platform::Destroy(manager.gameObject());
    app.Tick(0.1f);
    EXPECT_EQ(DeckManager::Instance(), nullptr);
}

TEST_F(DeckManagerTest, DefineRegistersUnderItsSceneNameWhenTheSceneStarts) {
    platform::Scene& location = platform::SceneManager::CreateScene("Location_Beach");
    SolitaireDeckDefine& define = MakeDefine(location);
    EXPECT_EQ(manager.RequestDeck("Location_Beach"), nullptr) << "not before Start";

    app.Tick(0.1f);
    EXPECT_EQ(manager.RequestDeck("Location_Beach"), &define);
    EXPECT_EQ(define.loadedSceneName, "Location_Beach");
    EXPECT_EQ(manager.RequestDeck("Location_Cabin"), nullptr);
}

TEST_F(DeckManagerTest, RegisteringAgainReplacesAndUnregisteringForgets) {
    SolitaireDeckDefine& first = MakeDefine(scene);
    SolitaireDeckDefine& second = MakeDefine(scene);
    // No tick runs in this test, so neither define has registered itself by starting, and the
    // second call meets a name that is already taken.
    manager.RegisterDeck("Location_Beach", first);
    manager.RegisterDeck("Location_Beach", second);
    EXPECT_EQ(manager.RequestDeck("Location_Beach"), &second);

    manager.UnregisterDeck("Location_Beach");
    EXPECT_EQ(manager.RequestDeck("Location_Beach"), nullptr);
    // Unregistering a name that is already gone has to be harmless.
    manager.UnregisterDeck("Location_Beach");
}

TEST_F(DeckManagerTest, DefineOfAnUnloadedSceneIsNoLongerHandedOut) {
    SolitaireDeckDefine& define = MakeDefine(scene);
    manager.RegisterDeck("Location_Beach", define);
    // The define goes away without a call to UnregisterDeck, so the entry left behind must not be
    // handed out as a dangling pointer.
    platform::Destroy(define.gameObject());
    app.Tick(0.1f);
    EXPECT_EQ(manager.RequestDeck("Location_Beach"), nullptr);
}
