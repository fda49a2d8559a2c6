/*
 * Changes scores on a real scoring table and reads back what the history panel lists for them. The
 * fixture builds the panel from code, ticks once, and then each score call is expected to add two
 * lines at once: the change with its reason, then the new total. A second fixture checks the
 * controller that creates the history panel from a template, which depends on a static switch
 * shared between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScoringTable.h"
#include "debug/DebugPanelsController.h"
#include "debug/GameHistoryLogLine.h"
#include "debug/GameHistoryLogger.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/ScoreModificationInfo.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"

namespace {

// Stands in for the line template. The line is returned inactive, so a line seen as active in a
// test was switched on by the logger.
platform::GameObject& MakeLine(platform::GameObject& parent) {
    platform::GameObject& line = platform::CreateUiObject(parent, "Line");
    auto& background = line.AddComponent<platform::Image>();
    auto& text = platform::CreateUiObject(line, "Text").AddComponent<platform::Text>();
    line.AddComponent<GameHistoryLogLine>(text, background);
    line.SetActive(false);
    return line;
}

// The history panel over the scoring table: its toggle, its list and its lines.
class GameHistoryLoggerTest : public testsupport::ScoringTable {
protected:
    GameHistoryLoggerTest() {
        SeatPlayers();
        // Made as the scene's template makes it: the parts are set before the logger wakes.
        platform::Instantiate(
            [this](platform::GameObject& root) -> platform::GameObject& {
                platform::GameObject& history = platform::CreateUiObject(root, "History");
                platform::GameObject& panel = platform::CreateUiObject(history, "Panel");
                container = &platform::CreateUiObject(panel, "Logs");
                button =
                    &platform::CreateUiObject(history, "Toggle").AddComponent<platform::Button>();
                logger = &history.AddComponent<GameHistoryLogger>();
                logger->LineTemplate = MakeLine;
                logger->HistoryPanel = &panel;
                logger->LogsContainer = container;
                logger->ToggleButton = button;
                // Small round numbers keep the layout checks easy to follow: four lines in view,
                // ten units apart.
                logger->visibleLines = 4;
                logger->lineHeight = 10.0f;
                return history;
            },
            platform::CreateUiRoot(scene, "Canvas"));
        Run(0.0f);
    }

    void Run(float seconds) { app.Tick(seconds); }

    // Reads the texts from the logger's own list, so lines that have scrolled out of view are
    // included.
    std::vector<std::string> Lines() const {
        std::vector<std::string> texts;
        for (const GameHistoryLogLine* line : logger->lines())
            texts.push_back(line->LogText->text());
        return texts;
    }

    platform::GameObject* container = nullptr;
    platform::Button* button = nullptr;
    GameHistoryLogger* logger = nullptr;
};

// The minus sign comes from the number itself, so a loss reads (-25) while a gain gets an added
// plus sign.
TEST_F(GameHistoryLoggerTest, AHeartTheHumanTakesListsTheLossWithoutAPlusSignThenTheTotal) {
    score->ScoreForHeartTaken(1, std::nullopt);

    EXPECT_EQ(Lines(),
              (std::vector<std::string>{" (-25) : Player received 1 heart", " Score: -25"}));
}

TEST_F(GameHistoryLoggerTest, APlaceScoreOfZeroIsListedWithAPlusSign) {
    // The place counts from zero and the text from one, so place 3 is listed as position 4. Zero
    // counts as a gain for the sign and gives (+0).
    score->ScoreForPlace(3, 0);

    EXPECT_EQ(Lines(),
              (std::vector<std::string>{" (+0) : Player ended round in position 4", " Score: 0"}));
}

TEST_F(GameHistoryLoggerTest, LinesFollowTheChangesInOrderAndTheNewestStayInView) {
    score->ScoreForOpponentHeartTaken(2, false, platform::Vector3{});
    score->ScoreForHeartTaken(1, std::nullopt);
    score->ScoreForPlace(0, 1000);

    // Three changes give two lines apiece, six in total. The running total is 200 - 25 + 1000 =
    // 1175.
    ASSERT_EQ(logger->lines().size(), 6u);
    EXPECT_EQ(Lines().front(), " (+200) : Opponent received 2 hearts");
    EXPECT_EQ(Lines().back(), " Score: 1175");
    // Four fit: the first two step out of view but stay in the list.
    std::vector<bool> shown;
    std::vector<float> heights;
    for (const GameHistoryLogLine* line : logger->lines()) {
        shown.push_back(line->gameObject().activeSelf());
        heights.push_back(line->transform().localPosition().y);
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, true, true, true}));
    // Index 2 is the oldest line in view and index 5 the newest. They are three steps of 10 apart,
    // and the older one sits higher.
    EXPECT_FLOAT_EQ(heights[2] - heights[5], 30.0f);
    EXPECT_EQ(container->transform().childCount(), 6);
}

// The first click hides the panel, so the list starts out visible. The button is outside the panel
// and stays usable while the panel is hidden.
TEST_F(GameHistoryLoggerTest, TheButtonHidesAndShowsTheList) {
    platform::GameObject& panel = *logger->HistoryPanel.Get();
    button->onClick.Invoke();
    EXPECT_FALSE(panel.activeSelf());
    button->onClick.Invoke();
    EXPECT_TRUE(panel.activeSelf());
}

TEST_F(GameHistoryLoggerTest, ADisabledLoggerListsNothing) {
    logger->SetEnabled(false);
    score->ScoreForQueenTaken(std::nullopt);
    EXPECT_TRUE(logger->lines().empty());

    // The change made while the logger was off is not caught up on: after the second change the
    // list holds two lines, not four.
    logger->SetEnabled(true);
    score->ScoreForQueenTaken(std::nullopt);
    EXPECT_EQ(logger->lines().size(), 2u);
}

class DebugPanelsControllerTest : public testsupport::SceneTest {
protected:
    // The switch is static and outlives the test, so it is set back here for whichever test runs
    // next.
    ~DebugPanelsControllerTest() override { GameHistoryLogger::SetGameHistoryLogging(false); }

    platform::GameObject& Spawn() {
        platform::GameObject& root = platform::CreateUiRoot(scene, "Debug Panels");
        platform::CreateUiObject(root, "Other Panel");
        // The factory replaces the template with a plain named object that the test can find among
        // the children.
        root.AddComponent<DebugPanelsController>(
            [](platform::GameObject& parent) -> platform::GameObject& {
                return platform::CreateUiObject(parent, "History Panel");
            });
        // The template's panel is made as the controller starts, after an object placed
        // later in the same build.
        platform::CreateUiObject(root, "Later Panel");
        app.Tick(0.0f);
        return root;
    }
};

TEST_F(DebugPanelsControllerTest, TheHistoryPanelIsMadeOnTopOnlyWhenTheHistoryIsShown) {
    const platform::GameObject& hidden = Spawn();
    EXPECT_EQ(hidden.transform().Find("History Panel"), nullptr);

    GameHistoryLogger::SetGameHistoryLogging(true);
    const platform::GameObject& shown = Spawn();
    const platform::Transform* panel = shown.transform().Find("History Panel");
    ASSERT_NE(panel, nullptr);
    // Being last among the siblings draws the panel over the others. The check counts Later Panel
    // too, which was added after the controller.
    EXPECT_EQ(panel->GetSiblingIndex(), shown.transform().childCount() - 1);
}

}  // namespace
