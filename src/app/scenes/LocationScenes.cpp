/*
 * Registers two scenes per valid location: one that makes its LocationDefine and one that makes
 * its deck. Register pairs the ids in LocationManager::validLocations with the tints in kLooks by
 * index and captures both in the builders, which run later, when a scene is loaded. BuildLocation
 * in turn stores a function in the theme, so the background is made when that function is called
 * with a parent.
 */
#include "app/scenes/LocationScenes.h"

#include <array>
#include <string>

#include "app/scenes/ArtImage.h"
#include "app/scenes/OutroScreen.h"
#include "app/scenes/SceneUi.h"
#include "cards/SolitaireDeckDefine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteFiles.h"
#include "platform/ui/UiObject.h"
#include "table/locations/LocationBackground.h"
#include "table/locations/LocationDefine.h"
#include "table/locations/LocationManager.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

// The table of looks takes its size from validLocations. A location added there without a row here
// still compiles and gets default-made colours, while a row too many does not compile.
struct LocationLook {
    // Tints the table's card-shaped slot marks: faint, like the felt's own marks.
    Color cardTint;
    Color textTint;
};

// By location id, "1" first.
constexpr std::array<LocationLook, LocationManager::validLocations.size()> kLooks{{
    {{1.00f, 1.00f, 0.86f, 0.16f}, {0.96f, 1.00f, 0.90f, 1.0f}},
    {{0.82f, 0.94f, 1.00f, 0.16f}, {0.92f, 0.97f, 1.00f, 1.0f}},
    {{1.00f, 0.90f, 0.70f, 0.18f}, {1.00f, 0.95f, 0.82f, 1.0f}},
    {{1.00f, 0.86f, 0.62f, 0.16f}, {1.00f, 0.93f, 0.80f, 1.0f}},
    {{0.90f, 0.72f, 1.00f, 0.18f}, {0.95f, 0.86f, 1.00f, 1.0f}},
    {{1.00f, 0.80f, 0.60f, 0.17f}, {1.00f, 0.91f, 0.80f, 1.0f}},
    {{0.86f, 1.00f, 1.00f, 0.20f}, {0.86f, 0.96f, 1.00f, 1.0f}},
}};

constexpr Vector2 kFooterSize{1080.0f, 300.0f};

// Ends with a slash because callers append the bare file name: "3" gives
// "locations/3/background.svg".
std::string Folder(const std::string& id) {
    return "locations/" + id + "/";
}

// One source for the name the theme asks for, the name the deck scene is registered under and the
// name of the card back, which have to agree. For "3" it is "Deck - 3".
std::string DeckName(const std::string& id) {
    return "Deck - " + id;
}

GameObject& BuildBackground(GameObject& parent, const std::string& id) {
    const std::string folder = Folder(id);
    GameObject& background =
        AddArtImage(parent, "Location Background " + id, "Location " + id + " Background",
                    folder + "background.svg", platform::kCanvasReferenceSize)
            .gameObject();
    GameObject& footerHolder = platform::CreateUiObject(background, "Footer");
    // Raised by half its height, 150 units, from the bottom edge, so its lower side rests on that
    // edge.
    platform::RectTransform& footer =
        SceneUi::Place(footerHolder, {0.5f, 0.0f}, {0.0f, kFooterSize.y / 2.0f}, kFooterSize);
    AddArtImage(footerHolder, "Footer Image", "Location " + id + " Footer", folder + "footer.svg",
                kFooterSize);
    background.AddComponent<LocationBackground>().SetFooterImage(footer);
    return background;
}

void BuildLocation(platform::Scene& scene, const std::string& id, const LocationLook& look) {
    LocationDefine::Theme theme;
    // The id is copied into the function, which outlives this call.
    theme.levelBackground = [id](GameObject& parent) -> GameObject& {
        return BuildBackground(parent, id);
    };
    theme.levelCharacterImage = "Location " + id + " Character";
    // Requested under the very name the theme carries, and at the size BuildOutroScreen gives the
    // character.
    platform::SpriteFiles::Request(theme.levelCharacterImage, Folder(id) + "character.svg",
                                   kOutroCharacterSize);
    theme.deckName = DeckName(id);
    theme.cardTintColor = look.cardTint;
    theme.textTintColor = look.textTint;
    scene.CreateGameObject("Location " + id)
        .AddComponent<LocationDefine>()
        .SetTheme(std::move(theme));
}

void BuildDeck(platform::Scene& scene, const std::string& id) {
    // The card back is named after its deck; the faces are the table's own.
    scene.CreateGameObject("Deck").AddComponent<SolitaireDeckDefine>().SetCardBack(DeckName(id));
}

}  // namespace

namespace LocationScenes {

void Register() {
    for (std::size_t index = 0; index < kLooks.size(); ++index) {
        const std::string id(LocationManager::validLocations[index]);
        // Copied, like the id, since the builder runs long after this loop has ended.
        const LocationLook look = kLooks[index];
        platform::SceneManager::Register(
            std::string(LocationManager::kScenePrefix) + id,
            [id, look](platform::Scene& scene) { BuildLocation(scene, id, look); });
        platform::SceneManager::Register(DeckName(id),
                                         [id](platform::Scene& scene) { BuildDeck(scene, id); });
    }
}

}  // namespace LocationScenes
