/*
 * Puts a debug canvas in the scene and gives its controller a function that builds the game
 * history. That function makes the panel, the container for the lines and the toggle button, then
 * wires them into the logger. The logger also receives the function that makes a line, so no line
 * exists until that function is called.
 */
#include "app/scenes/GameHistoryPanel.h"

#include "app/scenes/SceneUi.h"
#include "debug/DebugPanelsController.h"
#include "debug/GameHistoryLogLine.h"
#include "debug/GameHistoryLogger.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"

using platform::GameObject;
using platform::Vector2;

namespace {

namespace HistoryLayout {
// Over the table and its flyouts, under the pause screen.
constexpr int kSortingOrder = 60;
// Positions are measured from the top left corner, so a negative y goes down.
constexpr Vector2 kButtonPosition{200.0f, -330.0f};
constexpr Vector2 kButtonSize{360.0f, 90.0f};
constexpr Vector2 kPanelPosition{330.0f, -830.0f};
constexpr Vector2 kPanelSize{620.0f, 880.0f};
constexpr float kInset = 16.0f;
// 19 lines of 43 units take 817, which fits the panel's 880 less two insets of 16, or 848. Check
// this sum when changing any of them.
constexpr int kVisibleLines = 19;
constexpr float kLineHeight = 43.0f;
constexpr float kLineFontSize = 30.0f;
constexpr platform::Color kPanelColor{0.0f, 0.0f, 0.0f, 0.72f};
// Fully transparent, but the image is still there for the log line, which takes it as its
// background.
constexpr platform::Color kLineColor{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Vector2 kTopLeft{0.0f, 1.0f};
}  // namespace HistoryLayout

using namespace HistoryLayout;

// One line across the top of its container; the logger moves it down.
GameObject& BuildLine(GameObject& container) {
    platform::Image& background = SceneUi::AddPanel(container, "Line", kLineColor);
    GameObject& line = background.gameObject();
    // The cast is unchecked and relies on AddPanel making an object with a RectTransform.
    auto& rect = static_cast<platform::RectTransform&>(line.transform());
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetAnchoredPosition(Vector2::Zero());
    // With the anchors at both sides, a width of 0 means the container's full width. The pivot is
    // at the top, so moving down by 43 gives the next line.
    rect.SetSizeDelta({0.0f, kLineHeight});
    platform::Text& text = SceneUi::AddValueText(
        line, "Text", {kLineFontSize, SceneUi::kCream, platform::TextAnchor::MiddleLeft});
    SceneUi::Stretch(text.gameObject());
    line.AddComponent<GameHistoryLogLine>(text, background);
    // Returned switched off, so whoever uses the line has to switch it on.
    line.SetActive(false);
    return line;
}

GameObject& BuildHistoryPanel(GameObject& parent) {
    GameObject& root = platform::CreateUiObject(parent, "Game History");
    SceneUi::Stretch(root);
    GameObject& panel = SceneUi::AddPanel(root, "History Panel", kPanelColor).gameObject();
    SceneUi::Place(panel, kTopLeft, kPanelPosition, kPanelSize);
    GameObject& logs = platform::CreateUiObject(panel, "Logs");
    SceneUi::Stretch(logs, kInset);
    // On the root and not on the panel, so the logger and the toggle stay active while the panel
    // itself is hidden.
    auto& logger = root.AddComponent<GameHistoryLogger>();
    // The click action is empty; the button is passed to the logger below.
    platform::Button& toggle =
        SceneUi::AddButton(root, "Toggle", "HISTORY", SceneUi::kQuietButton, [] {});
    SceneUi::Place(toggle.gameObject(), kTopLeft, kButtonPosition, kButtonSize);
    logger.LineTemplate = BuildLine;
    logger.HistoryPanel = &panel;
    logger.LogsContainer = &logs;
    logger.ToggleButton = &toggle;
    logger.visibleLines = kVisibleLines;
    logger.lineHeight = kLineHeight;
    return root;
}

}  // namespace

namespace GameHistoryPanel {

void AddDebugPanels(platform::Scene& scene) {
    GameObject& canvas = platform::CreateUiRoot(scene, "Debug Panels");
    canvas.AddComponent<platform::Canvas>().SetSortingOrder(kSortingOrder);
    // Passes the builder without calling it.
    canvas.AddComponent<DebugPanelsController>(BuildHistoryPanel);
}

}  // namespace GameHistoryPanel
