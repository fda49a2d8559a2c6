/*
 * Builds the two menus that the launch or a match can lead to, and registers them with the scene
 * manager. Both start from the same felt canvas, title and column of buttons, then add their own
 * menu component, whose methods the buttons call. The wrong-scene warning is a canvas of its own
 * beside the menu, and the settings screen a canvas nested inside it, so sorting orders decide
 * what covers what: the menu, then settings at 10, then the warning at 20.
 */
#include "app/launch/MenuScenes.h"

#include <functional>
#include <string>

#include "app/launch/LaunchScenes.h"
#include "app/launch/NotifyStartingInWrongScene.h"
#include "app/launch/PlaceholderTopLevelMenu.h"
#include "app/launch/PreSkillzSettingsMenu.h"
#include "app/launch/PreSkillzTopLevelMenu.h"
#include "app/launch/PromoBanner.h"
#include "app/scenes/SceneUi.h"
#include "app/scenes/SettingsControls.h"
#include "match/SkillzHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"
#include "services/GlobalSettings.h"
#include "services/localization/LanguageSelector.h"

using platform::GameObject;
using platform::TextAnchor;
using platform::Vector2;

namespace {

namespace MenuLayout {
// Positions are offsets from the anchor given to SceneUi::Place, with y growing upwards: the title
// at 420 stands above the heart at 150, and the buttons begin below the centre.
constexpr Vector2 kTitlePosition{0.0f, 420.0f};
constexpr Vector2 kTitleSize{1000.0f, 260.0f};
constexpr float kTitleFontSize = 200.0f;
constexpr Vector2 kHeartPosition{0.0f, 150.0f};
constexpr Vector2 kHeartSize{400.0f, 300.0f};
constexpr float kHeartFontSize = 260.0f;
// The buttons step down from here by 220 each: index 0 sits at y -250, 1 at -470 and 2 at -690.
// With a height of 170 that leaves 50 units between them, so a taller button needs a larger step.
constexpr Vector2 kFirstButtonPosition{0.0f, -250.0f};
constexpr float kButtonStep = 220.0f;
constexpr Vector2 kButtonSize{640.0f, 170.0f};
// The settings screen, over the menu.
constexpr int kSettingsSortingOrder = 10;
constexpr Vector2 kSettingsPanelSize{900.0f, 1480.0f};
// The title, the controls and the back button are children of the panel, so these offsets count
// from the panel and move with it.
constexpr Vector2 kSettingsTitlePosition{0.0f, 630.0f};
constexpr Vector2 kSettingsTitleSize{800.0f, 160.0f};
constexpr float kSettingsTitleFontSize = 100.0f;
constexpr float kSettingsTop = 540.0f;
constexpr Vector2 kBackPosition{0.0f, -570.0f};
constexpr Vector2 kBackSize{480.0f, 150.0f};
// The wrong-scene warning across the top.
constexpr int kWarningSortingOrder = 20;
// Counts from the middle of the top edge, not from the centre, so the banner keeps its distance
// from the top on screens of any height.
constexpr Vector2 kWarningPosition{0.0f, -120.0f};
constexpr Vector2 kWarningSize{1000.0f, 140.0f};
constexpr float kWarningFontSize = 80.0f;
constexpr platform::Color kWarningColor{0.95f, 0.75f, 0.05f, 1.0f};
}  // namespace MenuLayout

using namespace MenuLayout;

// The menu's canvas over its felt.
GameObject& AddMenuCanvas(platform::Scene& scene, std::string name) {
    // The background is the canvas's first child, so whatever a menu adds afterwards is drawn over
    // it.
    GameObject& canvas = platform::CreateUiRoot(scene, std::move(name));
    canvas.AddComponent<platform::Canvas>();
    SceneUi::Stretch(SceneUi::AddPanel(canvas, "Background", SceneUi::kFelt, true).gameObject());
    return canvas;
}

// Shared by both menus, so a change to the layout here moves the title and the heart in each of
// them.
void AddTitle(GameObject& canvas) {
    platform::Text& title =
        SceneUi::AddLabel(canvas, "Title", "Hearts",
                          {kTitleFontSize, SceneUi::kCream, TextAnchor::MiddleCenter, true});
    SceneUi::Place(title.gameObject(), SceneUi::kCentre, kTitlePosition, kTitleSize);
    platform::Text& heart = SceneUi::AddValueText(
        canvas, "Heart", {kHeartFontSize, SceneUi::kButton, TextAnchor::MiddleCenter, true});
    // The heart is a character of the font and not a picture: its size follows kHeartFontSize, and
    // the font has to contain the glyph.
    heart.SetText("\u2665");
    SceneUi::Place(heart.gameObject(), SceneUi::kCentre, kHeartPosition, kHeartSize);
}

// The `index`-th button of the menu's column.
platform::Button& AddMenuButton(GameObject& canvas, std::string_view english, platform::Color color,
                                int index, std::function<void()> onClick) {
    // The English text serves twice, as the object's name and as the button's label, so rewording
    // a button also renames its object.
    platform::Button& button =
        SceneUi::AddButton(canvas, std::string(english), english, color, std::move(onClick));
    SceneUi::Place(button.gameObject(), SceneUi::kCentre,
                   kFirstButtonPosition - Vector2{0.0f, kButtonStep * static_cast<float>(index)},
                   kButtonSize);
    return button;
}

// A hidden banner that tells a developer the app did not start from its first scene.
void AddWrongSceneWarning(platform::Scene& scene) {
    GameObject& canvas = platform::CreateUiRoot(scene, "Wrong Scene");
    canvas.AddComponent<platform::Canvas>().SetSortingOrder(kWarningSortingOrder);
    // The component sits on the canvas and not on the banner, so it stays on an active object
    // while the banner is hidden.
    auto& notify = canvas.AddComponent<NotifyStartingInWrongScene>();
    GameObject& banner = SceneUi::AddPanel(canvas, "Warning", kWarningColor).gameObject();
    SceneUi::Place(banner, {0.5f, 1.0f}, kWarningPosition, kWarningSize);
    platform::Text& text =
        SceneUi::AddLabel(banner, "Label", "WRONG SCENE",
                          {kWarningFontSize, SceneUi::kInk, TextAnchor::MiddleCenter, true});
    SceneUi::Stretch(text.gameObject());
    // Hides the label along with the banner, being its child. The component then receives the
    // banner, the one object it needs to show the warning.
    banner.SetActive(false);
    notify.SetWarning(banner);
}

// Builds the screen inside the menu's canvas and returns its component for the menu to open. The
// dimming layer is added before the panel, so it darkens the menu but not the settings themselves.
// Nothing here hides the screen; that is left to the components.
PreSkillzSettingsMenu& AddSettingsScreen(GameObject& root) {
    GameObject& screen = platform::CreateUiObject(root, "Settings Screen");
    SceneUi::Stretch(screen);
    screen.AddComponent<platform::Canvas>().SetSortingOrder(kSettingsSortingOrder);
    auto& settings = screen.AddComponent<PreSkillzSettingsMenu>();
    // The links' addresses follow the language.
    screen.AddComponent<LanguageSelector>();
    SceneUi::Stretch(SceneUi::AddPanel(screen, "Dim", SceneUi::kDim, true).gameObject());
    GameObject& panel = SceneUi::AddPanel(screen, "Panel", SceneUi::kPaper, true).gameObject();
    SceneUi::Place(panel, SceneUi::kCentre, Vector2::Zero(), kSettingsPanelSize);
    platform::Text& title =
        SceneUi::AddLabel(panel, "Title", "Settings",
                          {kSettingsTitleFontSize, SceneUi::kInk, TextAnchor::MiddleCenter, true});
    SceneUi::Place(title.gameObject(), SceneUi::kCentre, kSettingsTitlePosition,
                   kSettingsTitleSize);
    SettingsControls::Add(panel, kSettingsTop, true);
    // `settings` refers to a component on the screen that also holds this button, so the handler
    // does not outlive what it calls.
    platform::Button& back = SceneUi::AddButton(panel, "Back", "BACK", SceneUi::kButton,
                                                [&settings] { settings.UserRequestsExit(); });
    SceneUi::Place(back.gameObject(), SceneUi::kCentre, kBackPosition, kBackSize);
    return settings;
}

// Takes a plain function pointer, so a builder may be a function or a lambda without captures;
// anything it needs has to come from the scene.
void RegisterScene(std::string_view name, void (*build)(platform::Scene&)) {
    platform::SceneManager::Register(std::string(name), build);
}

}  // namespace

namespace MenuScenes {

// The first two names come from SkillzHandler because LaunchFlowManager loads the menus by those
// same constants; a name that differs would leave a transition with no scene to open.
void Register() {
    RegisterScene(SkillzHandler::kPreSkillzMenuScene, BuildPreSkillzMenu);
    RegisterScene(SkillzHandler::kTopLevelMenuScene, BuildPlaceholderTopLevel);
    // This scene needs no more than one empty object, so its builder is written in place.
    RegisterScene(LaunchScenes::kTemporaryAudioScene,
                  [](platform::Scene& scene) { scene.CreateGameObject("Temporary Audio"); });
}

// The menu component is made first because the button handlers refer to it. They capture the
// component itself and not a local copy, so they stay valid after this function returns, for as
// long as the canvas lives.
void BuildPreSkillzMenu(platform::Scene& scene) {
    GameObject& canvas = AddMenuCanvas(scene, "Pre-Skillz Menu");
    auto& menu = canvas.AddComponent<PreSkillzTopLevelMenu>();
    AddTitle(canvas);
    platform::Button& play = AddMenuButton(canvas, "PLAY", SceneUi::kButton, 0,
                                           [&menu] { menu.AdvanceToSkillzLobby(); });
    AddMenuButton(canvas, "SETTINGS", SceneUi::kQuietButton, 1,
                  [&menu] { menu.UserRequestsSettings(); });
    // Before the settings screen, which covers it.
    PromoBanner::Add(canvas);
    // The settings screen is built here, as an argument, so it exists before SetView runs and
    // comes after the title, the buttons and the banner on the canvas.
    menu.SetView(play.gameObject(), AddSettingsScreen(canvas));
    AddWrongSceneWarning(scene);
}

// Follows the same order as the pre-lobby menu, the component before the buttons that call it, but
// has no settings screen and so nothing to hand over.
void BuildPlaceholderTopLevel(platform::Scene& scene) {
    GameObject& canvas = AddMenuCanvas(scene, "Placeholder Top Level");
    auto& menu = canvas.AddComponent<PlaceholderTopLevelMenu>();
    AddTitle(canvas);
    AddMenuButton(canvas, "START A MATCH", SceneUi::kButton, 0,
                  [&menu] { menu.SelectStartBingo(); });
    AddMenuButton(canvas, "TOURNAMENTS", SceneUi::kQuietButton, 1,
                  [&menu] { menu.SelectStartSkillz(); });
    // The debug button takes the last place in the column, so leaving it out opens no gap between
    // the others. A further button for every build should take index 2 and move this one down.
    if (GlobalSettings::ALLOW_DEBUG_OPTIONS) {
        AddMenuButton(canvas, "DEBUG MENU", SceneUi::kQuietButton, 2,
                      [&menu] { menu.SelectDebugMenu(); });
    }
    AddWrongSceneWarning(scene);
}

}  // namespace MenuScenes
