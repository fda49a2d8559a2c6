// The table dressed in the match's location: the background with its footer, the deck's
// card back, the outro's character, the tints; and the table left as it is without one.
#include <gtest/gtest.h>

#include <string>

#include "cards/DeckManager.h"
#include "cards/SolitaireDeckDefine.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "match/OutroRoot.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"
#include "support/SceneTest.h"
#include "table/cards/UICardGenerator.h"
#include "table/locations/LocationBackground.h"
#include "table/locations/LocationController.h"
#include "table/locations/LocationDefine.h"
#include "table/locations/TintedByLocation.h"

namespace {

using platform::GameObject;
using platform::Vector2;

// Both tints differ from kOwnColour, so a test can tell a dressed image or text from one left
// alone.
constexpr platform::Color kCardTint{0.2f, 0.4f, 0.6f, 0.5f};
constexpr platform::Color kTextTint{0.9f, 0.8f, 0.1f, 1.0f};
constexpr platform::Color kOwnColour{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Vector2 kFooterPlace{0.0f, 150.0f};

// A background with a footer at kFooterPlace.
GameObject& BuildBackground(GameObject& parent) {
    GameObject& background = platform::CreateUiObject(parent, "Background");
    GameObject& footer = platform::CreateUiObject(background, "Footer");
    platform::RectTransform& rect = platform::RectTransform::Of(footer);
    rect.SetAnchoredPosition(kFooterPlace);
    background.AddComponent<LocationBackground>().SetFooterImage(rect);
    return background;
}

// The table's side: the background node, the card maker, the outro panel with its
// character picture, a marked image and text; a deck manager.
class LocationTable : public testsupport::SceneTest {
protected:
    // Builds the scene before any frame runs. The controller is added last, when the nodes it is
    // given in SetParts already exist, and no location is open yet: a test that wants one calls
    // OpenLocation before its first frame.
    LocationTable() {
        scene.CreateGameObject("DeckManager").AddComponent<DeckManager>();
        platform::GameObject& canvas = platform::CreateUiRoot(scene, "Canvas");
        backgroundRoot = &platform::CreateUiObject(canvas, "Background Root");
        generator = &canvas.AddComponent<UICardGenerator>();
        // A back that no deck scene here uses, so a card back that was kept can be told from one
        // that was replaced.
        generator->SetCardBack("Table Back");
        GameObject& outroPanel = platform::CreateUiObject(canvas, "Outro");
        outro = &outroPanel.AddComponent<OutroRoot>();
        character =
            &platform::CreateUiObject(outroPanel, "Character").AddComponent<platform::Image>();
        // The picture starts hidden, so finding it active later shows that the controller switched
        // it on.
        character->gameObject().SetActive(false);
        outro->SetLevelCharacterImage(*character);
        slot = &platform::CreateUiObject(canvas, "Slot").AddComponent<platform::Image>();
        slot->SetColor(kOwnColour);
        slot->gameObject().AddComponent<TintedByLocationImage>();
        name = &platform::CreateUiObject(canvas, "Name").AddComponent<platform::Text>();
        name->SetColor(kOwnColour);
        name->gameObject().AddComponent<TintedByLocationText>();
        controller = &canvas.AddComponent<LocationController>();
        controller->SetParts({backgroundRoot, outro, nullptr});
    }

    // The location scene "Location - 3", naming `deckName`; "Deck - 3" holds that back.
    void OpenLocation(const std::string& deckName, std::string characterSprite) {
        // Registering supplies a builder for the deck scene without opening it, so the deck still
        // has to be loaded after the location is found. The location scene below is created at
        // once and is there from the first frame.
        platform::SceneManager::Register("Deck - 3", [](platform::Scene& deck) {
            deck.CreateGameObject("Deck").AddComponent<SolitaireDeckDefine>().SetCardBack(
                "Deck - 3");
        });
        platform::Scene& location = platform::SceneManager::CreateScene("Location - 3");
        LocationDefine::Theme theme;
        // The theme holds a function that builds the background, not a finished object. The
        // background therefore appears when the function is called with a parent, and the tests
        // look for it as a child of backgroundRoot.
        theme.levelBackground = BuildBackground;
        theme.levelCharacterImage = std::move(characterSprite);
        theme.deckName = deckName;
        theme.cardTintColor = kCardTint;
        theme.textTintColor = kTextTint;
        location.CreateGameObject("Location").AddComponent<LocationDefine>().SetTheme(theme);
    }

    // Frames are a tenth of a second long, so a count of 6 covers 0.6 s, slightly more than the
    // footer's half-second move.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            app.Tick(0.1f);
    }

    GameObject* backgroundRoot = nullptr;
    UICardGenerator* generator = nullptr;
    OutroRoot* outro = nullptr;
    platform::Image* character = nullptr;
    platform::Image* slot = nullptr;
    platform::Text* name = nullptr;
    LocationController* controller = nullptr;
};

TEST_F(LocationTable, TheLocationsBackgroundDeckCharacterAndTintsDressTheTable) {
    // Stray spaces in the scene's deck name are the scene author's slip.
    OpenLocation(" Deck  - 3 ", "Location 3 Character");
    Frames(1);
    EXPECT_FALSE(controller->levelAssetsUpdated()) << "the deck scene comes first";
    Frames(4);
    ASSERT_TRUE(controller->levelAssetsUpdated());
    EXPECT_EQ(generator->cardBack(), "Deck - 3");
    // Exactly one child: the background was built once, although several frames have passed since
    // the location was found.
    ASSERT_EQ(backgroundRoot->transform().childCount(), 1);
    EXPECT_TRUE(character->gameObject().activeSelf());
    EXPECT_EQ(character->sprite(), "Location 3 Character");
    EXPECT_EQ(slot->color(), kCardTint);
    EXPECT_EQ(name->color(), kTextTint);
}

TEST_F(LocationTable, ADeckThatCannotBeFoundFallsBackToTheFirstAndNoCharacterHidesThePicture) {
    platform::SceneManager::Register("Deck - 1", [](platform::Scene& deck) {
        deck.CreateGameObject("Deck").AddComponent<SolitaireDeckDefine>().SetCardBack("Deck - 1");
    });
    // The first deck is already open when the controller looks for a replacement. "Deck - 9" has
    // no registered builder, so waiting for it can't succeed.
    platform::SceneManager::LoadScene("Deck - 1", platform::LoadSceneMode::Additive);
    // Shown beforehand, so that the check at the end proves an empty character name hides the
    // picture and doesn't merely leave it hidden.
    character->gameObject().SetActive(true);
    OpenLocation("Deck - 9", "");
    // The search for a deck is bounded by kDeckWaitFrames. The three extra frames leave room for
    // the steps before and after the wait, so the test doesn't depend on the exact frame of the
    // fallback.
    Frames(LocationController::kDeckWaitFrames + 3);
    ASSERT_TRUE(controller->levelAssetsUpdated());
    EXPECT_EQ(generator->cardBack(), "Deck - 1");
    EXPECT_FALSE(character->gameObject().activeSelf());
}

TEST_F(LocationTable, WithoutALocationSceneTheTableKeepsItsOwnLook) {
    // One frame is enough here, unlike with a location, where the update isn't finished after the
    // first frame because a deck has to load.
    Frames(1);
    EXPECT_TRUE(controller->levelAssetsUpdated()) << "nothing to wait for";
    EXPECT_EQ(generator->cardBack(), "Table Back");
    EXPECT_EQ(backgroundRoot->transform().childCount(), 0);
    EXPECT_FALSE(character->gameObject().activeSelf());
    EXPECT_EQ(slot->color(), kOwnColour);
    EXPECT_EQ(name->color(), kOwnColour);
}

TEST_F(LocationTable, TheFooterRisesAtEachHandAndSinksWhileItsSummaryShows) {
    OpenLocation("Deck - 3", "");
    Frames(6);
    // Must hold before the background is fetched: it is a child of backgroundRoot only once the
    // location has been applied, and GetChild(0) relies on it.
    ASSERT_TRUE(controller->levelAssetsUpdated());
    GameObject& background = backgroundRoot->transform().GetChild(0).gameObject();
    const platform::RectTransform& footer =
        platform::RectTransform::Of(background.transform().GetChild(0).gameObject());
    // Reads the position anew at each call, because the footer moves between the checks.
    const auto footerY = [&] { return footer.anchoredPosition().y; };
    Frames(6);
    EXPECT_FLOAT_EQ(footerY(), kFooterPlace.y) << "risen from 30 units below";

    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_ROUND_ENDED, nullptr);
    // 0.2 s into a move of half a second, so the footer must lie strictly between its raised place
    // and its lowered one. A footer that jumped straight to the end would fail the second check.
    Frames(2);
    EXPECT_LT(footerY(), kFooterPlace.y);
    EXPECT_GT(footerY(), kFooterPlace.y - LocationBackground::kFooterDrop)
        << "half a second's move";
    // With the two frames before, 0.6 s have passed and the move is complete.
    Frames(4);
    EXPECT_FLOAT_EQ(footerY(), kFooterPlace.y - LocationBackground::kFooterDrop);

    // The next hand brings the footer back to its own place, y = 150, which shows that sinking and
    // rising don't add up to a drift.
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::NEW_ROUND_START, nullptr);
    Frames(6);
    EXPECT_FLOAT_EQ(footerY(), kFooterPlace.y);
}

}  // namespace
