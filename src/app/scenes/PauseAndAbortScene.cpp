/*
 * Builds the pause screen and the quit dialog under one root and joins them through a
 * PauseAndAbortMerger. With presentation, both get a canvas, a panel and buttons; without it there
 * is no pause screen and the dialog is a bare AbortController. What is built starts active, is
 * handed to the merger and is then switched off, so nothing shows when the build ends. The buttons
 * just call the PauseConnector or AbortController on their own screen, so those are added before
 * the buttons.
 */
#include "app/scenes/PauseAndAbortScene.h"

#include <array>
#include <string>

#include "app/scenes/SceneUi.h"
#include "app/scenes/SettingsControls.h"
#include "match/AbortController.h"
#include "match/PauseAndAbortMerger.h"
#include "match/PauseConnector.h"
#include "match/SkillzHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"

using platform::GameObject;
using platform::Text;
using platform::TextAnchor;
using platform::Vector2;

using SceneUi::kCentre;

namespace {

namespace PauseScreenLayout {
// Above the table and its flyouts, below the dialog.
constexpr int kSortingOrder = 100;
constexpr Vector2 kPanelSize{900.0f, 1340.0f};
constexpr Vector2 kTitlePosition{0.0f, 560.0f};
constexpr Vector2 kTitleSize{720.0f, 160.0f};
constexpr float kTitleFontSize = 110.0f;
// The settings' box hangs from here, under the title.
constexpr float kSettingsTop = 460.0f;
// The button's top is at -235, so the settings, which start at 460, have 695 units of height
// before they reach it.
constexpr Vector2 kResumePosition{0.0f, -310.0f};
// 200 below "Resume", which leaves 50 units between two buttons 150 high.
constexpr Vector2 kQuitPosition{0.0f, -510.0f};
constexpr Vector2 kButtonSize{560.0f, 150.0f};
}  // namespace PauseScreenLayout

namespace AbortDialogLayout {
// Over the pause screen it may be opened from.
constexpr int kSortingOrder = 110;
constexpr Vector2 kBodySize{900.0f, 1080.0f};
constexpr Vector2 kTitlePosition{0.0f, 400.0f};
constexpr Vector2 kTitleSize{840.0f, 140.0f};
constexpr float kTitleFontSize = 84.0f;
// The three numbers, one row each from the top.
constexpr float kFirstRowY = 200.0f;
// The rows sit at 200, 60 and -80. The last one ends at -135, well above the buttons, whose top is
// at -305, so a fourth row at -220 would still fit.
constexpr float kRowStep = 140.0f;
constexpr float kLabelX = -170.0f;
constexpr Vector2 kLabelSize{460.0f, 110.0f};
// The value's box starts at 80, 20 units after the label's ends at 60.
constexpr float kValueX = 230.0f;
constexpr Vector2 kValueSize{300.0f, 110.0f};
constexpr float kRowFontSize = 60.0f;
constexpr float kButtonsY = -380.0f;
// The two buttons mirror each other about the centre: 360 wide and 205 off it, they leave 50 units
// between them.
constexpr float kStayX = -205.0f;
constexpr float kQuitX = 205.0f;
constexpr Vector2 kButtonSize{360.0f, 150.0f};
}  // namespace AbortDialogLayout

// A hidden screen with its own canvas: a dim layer over the whole table, catching every
// touch, and a paper panel in the middle.
GameObject& AddScreen(GameObject& root, std::string name, int sortingOrder) {
    GameObject& screen = platform::CreateUiObject(root, std::move(name));
    // The canvas is on the screen's own object, so switching that object off takes the dim layer
    // and the panel away together and lets touches reach the table again.
    screen.AddComponent<platform::Canvas>().SetSortingOrder(sortingOrder);
    SceneUi::Stretch(SceneUi::AddPanel(screen, "Dim", SceneUi::kDim, true).gameObject());
    return screen;
}

// To be called after AddScreen, whose dim layer has to come first for the paper to be drawn in
// front of it.
GameObject& AddPaper(GameObject& screen, Vector2 size) {
    GameObject& paper = SceneUi::AddPanel(screen, "Panel", SceneUi::kPaper, true).gameObject();
    SceneUi::Place(paper, kCentre, Vector2::Zero(), size);
    return paper;
}

void AddTitle(GameObject& panel, std::string_view english, Vector2 position, Vector2 size,
              float fontSize) {
    Text& title = SceneUi::AddLabel(panel, "Title", english,
                                    {fontSize, SceneUi::kInk, TextAnchor::MiddleCenter, true});
    SceneUi::Place(title.gameObject(), kCentre, position, size);
}

void PlaceButton(platform::Button& button, Vector2 position, Vector2 size) {
    SceneUi::Place(button.gameObject(), kCentre, position, size);
}

// Returns the connector, which sits on the screen's own object; Build reaches that object through
// it to hide the whole screen.
PauseConnector& BuildPauseScreen(GameObject& root) {
    using namespace PauseScreenLayout;
    GameObject& screen = AddScreen(root, "Pause Screen", kSortingOrder);
    auto& connector = screen.AddComponent<PauseConnector>();
    GameObject& panel = AddPaper(screen, kPanelSize);
    AddTitle(panel, "Paused", kTitlePosition, kTitleSize, kTitleFontSize);
    SettingsControls::Add(panel, kSettingsTop, false);
    // The handlers keep a reference to the connector. It lives on an ancestor of the buttons, so
    // it is there as long as they are.
    PlaceButton(SceneUi::AddButton(panel, "Resume", "Resume", SceneUi::kQuietButton,
                                   [&connector] { connector.UserSelectsGo(); }),
                kResumePosition, kButtonSize);
    PlaceButton(SceneUi::AddButton(panel, "Quit", "Quit", SceneUi::kButton,
                                   [&connector] { connector.UserSelectsQuit(); }),
                kQuitPosition, kButtonSize);
    return connector;
}

// Makes a label and a value side by side in the row counted from zero, and returns just the value,
// still without a number, for the controller's view.
Text& AddNumberRow(GameObject& body, std::string_view english, int row) {
    using namespace AbortDialogLayout;
    const float y = kFirstRowY - kRowStep * static_cast<float>(row);
    const std::string name(english);
    Text& label = SceneUi::AddLabel(body, name, english,
                                    {kRowFontSize, SceneUi::kSoftInk, TextAnchor::MiddleLeft});
    SceneUi::Place(label.gameObject(), kCentre, {kLabelX, y}, kLabelSize);
    // The suffix keeps the names of the two children apart, as the label already has the plain
    // one.
    Text& value = SceneUi::AddValueText(
        body, name + " value", {kRowFontSize, SceneUi::kInk, TextAnchor::MiddleRight, true});
    SceneUi::Place(value.gameObject(), kCentre, {kValueX, y}, kValueSize);
    return value;
}

AbortController& BuildAbortDialog(GameObject& root) {
    using namespace AbortDialogLayout;
    GameObject& dialog = AddScreen(root, "Abort Dialog", kSortingOrder);
    auto& abort = dialog.AddComponent<AbortController>();
    GameObject& body = AddPaper(dialog, kBodySize);
    AddTitle(body, "Quit the match?", kTitlePosition, kTitleSize, kTitleFontSize);
    AbortController::View view;
    view.body = &body;
    view.scoreText = &AddNumberRow(body, "Score", 0);
    view.timeBonusText = &AddNumberRow(body, "Time bonus", 1);
    view.baseValueText = &AddNumberRow(body, "Total", 2);
    // The view points at children of this dialog, and is passed on once the body and the three
    // texts are in it.
    abort.SetView(view);
    PlaceButton(SceneUi::AddButton(body, "Stay", "Stay", SceneUi::kQuietButton,
                                   [&abort] { abort.UserSelectsGo(); }),
                {kStayX, kButtonsY}, kButtonSize);
    PlaceButton(SceneUi::AddButton(body, "Quit", "Quit", SceneUi::kButton,
                                   [&abort] { abort.UserSelectsQuit(); }),
                {kQuitX, kButtonsY}, kButtonSize);
    // The body has a switch of its own beside the dialog's. Activating the dialog alone brings up
    // the dim layer but no panel, so the body has to be switched on as well.
    body.SetActive(false);
    return abort;
}

// The dialog's logic with nothing to show.
AbortController& BuildAbortLogic(platform::Scene& scene, GameObject& root) {
    // No view is set on this controller: it has no body or texts, and no buttons call it.
    GameObject& dialog = scene.CreateGameObject("Abort Dialog");
    // CreateGameObject was given no parent, so the object is moved under the root here. With false
    // it keeps its local placement instead of its place in the world.
    dialog.transform().SetParent(&root.transform(), false);
    return dialog.AddComponent<AbortController>();
}

}  // namespace

// Both forms leave the same root and merger behind, so whoever loads the scene finds them either
// way.
void PauseAndAbortScene::Build(platform::Scene& scene, bool withPresentation) {
    GameObject& root = scene.CreateGameObject("Pause And Abort");
    auto& merger = root.AddComponent<PauseAndAbortMerger>();
    // Null without presentation. The pointer stays good after the call because the component
    // belongs to its object in the scene.
    PauseConnector* pauseScreen = withPresentation ? &BuildPauseScreen(root) : nullptr;
    AbortController& dialog =
        withPresentation ? BuildAbortDialog(root) : BuildAbortLogic(scene, root);
    // The merger gets the dialog in both forms, but has to cope with a null pause screen when
    // there is no presentation.
    merger.Set(pauseScreen, &dialog);
    if (pauseScreen != nullptr)
        pauseScreen->gameObject().SetActive(false);
    dialog.gameObject().SetActive(false);
}

// The flag is copied into the builder, so the choice made at registration holds for later loads of
// the scene.
void PauseAndAbortScene::Register(bool withPresentation) {
    platform::SceneManager::Register(
        std::string(SkillzHandler::kPauseAndAbortScene),
        [withPresentation](platform::Scene& scene) { Build(scene, withPresentation); });
}
