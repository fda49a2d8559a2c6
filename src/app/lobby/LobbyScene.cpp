/*
 * Builds the lobby in code and ties it to the service. Install registers a builder for the scene
 * and tells the service to open the lobby by loading that scene; the builder loads the model and
 * passes it to Build. The buttons made here call LobbyScreen, which passes the choice on to the
 * service. The object names matter too: LobbyScreen finds a row's "Start" button by the names
 * given here.
 */
#include "app/lobby/LobbyScene.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/lobby/LobbyScreen.h"
#include "app/lobby/TournamentRulesLine.h"
#include "app/scenes/SceneUi.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"
#include "sdk/LocalTournamentService.h"
#include "sdk/lobby/LobbyModel.h"
#include "services/NumberFormat.h"
#include "services/ScreenTexts.h"

using platform::GameObject;
using platform::Text;
using platform::TextAnchor;
using platform::Vector2;

namespace {

// From the top centre of the screen, rows from the top centre of their list, a row's
// parts from its centre.
namespace LobbyLayout {
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kBottom{0.5f, 0.0f};
constexpr Vector2 kTitlePosition{0.0f, -100.0f};
constexpr Vector2 kTitleSize{1000.0f, 150.0f};
constexpr float kTitleFontSize = 84.0f;
// The title's lower edge is at -175 (-100 less half of 150), which leaves 25 between it and the
// rows.
constexpr float kRowsTop = -200.0f;
// Down to the top of the "Leave" button.
constexpr float kRowsHeight = 1540.0f;
constexpr float kRowHeight = 250.0f;
constexpr float kRowGap = 12.0f;
constexpr float kRowWidth = 1000.0f;
// From a row's centre, the name takes 38 to 118 in height, the rules -42 to 18 and the results
// -106 to -46, inside a half height of 125. The name ends at 220 across and "Start" begins at 240,
// so a wider name box would run under the button.
constexpr Vector2 kNamePosition{-130.0f, 78.0f};
constexpr Vector2 kNameSize{700.0f, 80.0f};
constexpr float kNameFontSize = 56.0f;
constexpr Vector2 kStartPosition{360.0f, 68.0f};
constexpr Vector2 kStartSize{240.0f, 100.0f};
constexpr Vector2 kRulesPosition{0.0f, -12.0f};
constexpr Vector2 kResultsPosition{0.0f, -76.0f};
constexpr Vector2 kLineSize{960.0f, 60.0f};
constexpr float kLineFontSize = 32.0f;
constexpr Vector2 kLeavePosition{0.0f, 100.0f};
constexpr Vector2 kLeaveSize{420.0f, 130.0f};
}  // namespace LobbyLayout

constexpr const char* kSeparator = " \u00b7 ";

// "Best 12,345 · Last 9,870 · Seed 123456", or that there is nothing yet.
std::string ResultsText(const std::optional<TournamentScores>& scores) {
    // No record at all is different from a record without a score, which is handled below.
    if (!scores)
        return ScreenTexts::Get("No results yet");
    // An empty last score means that the match was aborted. With no best score either, the best
    // part is left out, and a seed of 42 gives "Last aborted · Seed 42".
    const auto scoreText = [](const std::optional<int>& score) {
        return score ? Utility::FormatN0(*score) : ScreenTexts::Get("aborted");
    };
    std::string text;
    if (scores->best)
        text += ScreenTexts::Get("Best") + " " + Utility::FormatN0(*scores->best) + kSeparator;
    return text + ScreenTexts::Get("Last") + " " + scoreText(scores->lastScore) + kSeparator +
           ScreenTexts::Get("Seed") + " " + std::to_string(scores->lastSeed);
}

// The position is the centre of the line's box within the row; the text itself starts at the left
// edge of that box.
void AddLine(GameObject& row, std::string name, const std::string& shown, Vector2 position,
             platform::Color ink) {
    using namespace LobbyLayout;
    Text& text =
        SceneUi::AddValueText(row, std::move(name), {kLineFontSize, ink, TextAnchor::MiddleLeft});
    text.SetText(shown);
    SceneUi::Place(text.gameObject(), SceneUi::kCentre, position, kLineSize);
}

// Here y is the centre of the row, measured from the top of the list, so it is negative and falls
// from row to row.
void AddRow(GameObject& rows, LobbyScreen& screen, const LobbyRow& row, float y) {
    using namespace LobbyLayout;
    // Named after the tournament because LobbyScreen::StartButtonOf looks the row up by that name;
    // tournaments need different names for the lookup to tell them apart.
    GameObject& panel =
        SceneUi::AddPanel(rows, row.tournament.name, SceneUi::kPaper, true).gameObject();
    SceneUi::Place(panel, kTop, {0.0f, y}, {kRowWidth, kRowHeight});
    // A tournament's name is its own, in every language.
    Text& name = SceneUi::AddValueText(
        panel, "Name", {kNameFontSize, SceneUi::kInk, TextAnchor::MiddleLeft, true});
    name.SetText(row.tournament.name);
    SceneUi::Place(name.gameObject(), SceneUi::kCentre, kNamePosition, kNameSize);
    AddLine(panel, "Rules", TournamentRulesLine::Describe(row.tournament.parameters),
            kRulesPosition, SceneUi::kSoftInk);
    AddLine(panel, "Results", ResultsText(row.scores), kResultsPosition, SceneUi::kInk);
    // Copied into the handler, so that a later press does not depend on the row or its model,
    // which need to last only for the build.
    const Tournament tournament = row.tournament;
    platform::Button& start = SceneUi::AddButton(
        panel, std::string(LobbyScreen::kStartButtonName), "Start", SceneUi::kButton,
        [&screen, tournament] { screen.StartMatch(tournament); });
    SceneUi::Place(start.gameObject(), SceneUi::kCentre, kStartPosition, kStartSize);
}

}  // namespace

LobbyScreen& LobbyScene::Build(platform::Scene& scene, LocalTournamentService& service,
                               const LobbyModel& model) {
    using namespace LobbyLayout;
    GameObject& canvas = platform::CreateUiRoot(scene, "Lobby Canvas");
    canvas.AddComponent<platform::Canvas>();
    // Added before the rest of the screen, because the handlers of the buttons below refer to it.
    auto& screen = canvas.AddComponent<LobbyScreen>(service);
    SceneUi::Stretch(SceneUi::AddPanel(canvas, "Background", SceneUi::kFelt, true).gameObject());

    Text& title =
        SceneUi::AddLabel(canvas, "Title", "Tournaments",
                          {kTitleFontSize, SceneUi::kCream, TextAnchor::MiddleCenter, true});
    SceneUi::Place(title.gameObject(), kTop, kTitlePosition, kTitleSize);

    GameObject& rows = platform::CreateUiObject(canvas, std::string(LobbyScreen::kRowsName));
    // The list is placed by its centre: -200 less half of 1540 is -970, which puts its upper edge
    // at -200.
    SceneUi::Place(rows, kTop, {0.0f, kRowsTop - kRowsHeight / 2.0f}, {kRowWidth, kRowsHeight});
    // A long list closes its rows up rather than running under "Leave".
    const float count = static_cast<float>(std::max<std::size_t>(model.Rows().size(), 1));
    // Up to five rows keep the full step of 262; six get 1540 / 6, about 256.7, which narrows the
    // gap to under 7. Counting an empty list as one row avoids a division by zero.
    const float step = std::min(kRowHeight + kRowGap, kRowsHeight / count);
    // Half a row down, so that the first row's upper edge meets the top of the list; at the full
    // step the centres are -125, -387, -649 and so on.
    float y = -kRowHeight / 2.0f;
    for (const LobbyRow& row : model.Rows()) {
        AddRow(rows, screen, row, y);
        y -= step;
    }

    platform::Button& leave = SceneUi::AddButton(canvas, "Leave", "Leave", SceneUi::kQuietButton,
                                                 [&screen] { screen.Leave(); });
    SceneUi::Place(leave.gameObject(), kBottom, kLeavePosition, kLeaveSize);
    return screen;
}

void LobbyScene::Install(LocalTournamentService& service) {
    // The model is loaded inside the builder and not at installation, so each opening reads the
    // results again. The service is captured by reference and has to outlive this registration.
    platform::SceneManager::Register(std::string(kSceneName), [&service](platform::Scene& scene) {
        Build(scene, service, LobbyModel::Load());
    });
    service.SetLobbyScreen([] { platform::SceneManager::LoadScene(kSceneName); });
}
