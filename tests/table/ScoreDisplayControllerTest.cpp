/*
 * Runs the score display against a real score controller and checks the text it shows frame by
 * frame. Tests earn points on the controller, which releases them after some frames; the display
 * then counts towards the released score and the recording audio backend notes the tally sounds.
 * Other tests send events through the shared event system to freeze or hide the text. The fixture
 * therefore clears that system and the audio package when a test ends.
 */
#include "table/ScoreDisplayController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/FtueStateUpdate.h"
#include "platform/audio/AudioPackage.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"
#include "rules/RulesController.h"
#include "rules/ScoreController.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"
#include "support/SceneTest.h"

namespace {

constexpr float kFrame = 0.25f;

// The score controller, a sound manager with a recording backend, and the display.
class ScoreDisplayControllerTest : public testsupport::SceneTest {
protected:
    ScoreDisplayControllerTest() {
        platform::AudioPackage::Reset();
        SoundNames::RegisterWithAudioPackage();
        scene.CreateGameObject("Sound").AddComponent<SoundManager>();
        platform::GameObject& match = scene.CreateGameObject("Match");
        match.AddComponent<RulesController>();
        scores = &match.AddComponent<ScoreController>();
        platform::GameObject& canvas = platform::CreateUiRoot(scene, "Canvas");
        text = &platform::CreateUiObject(canvas, "Score").AddComponent<platform::Text>();
        display = &canvas.AddComponent<ScoreDisplayController>();
        // The display gets its score source and its text before its first frame.
        display->Set(*scores, *text);
        app.Tick(kFrame);
        // Drops sounds from start-up, so that later checks see just those of the test.
        backend.ClearRequests();
    }
    ~ScoreDisplayControllerTest() override {
        // The event system outlives the fixture, so its listeners are removed while the scene they
        // belong to still exists.
        EventSystemHandler::Instance().CleanAllEvents();
        platform::AudioPackage::Reset();
    }

    // Steps until the released score reaches `released`, then returns what the display
    // showed frame by frame until it showed that too.
    std::vector<std::string> ShownUntilReleased(int released) {
        // Both loops are bounded, so a score that never arrives gives a failed comparison, not an
        // endless test.
        for (int frame = 0; frame < 40 && scores->releasedScore() != released; ++frame)
            app.Tick(kFrame);
        // Taken after the frame that released the score, in which the display has already made its
        // first step: the fall of 25 starts with "-1", not "0".
        std::vector<std::string> shown{text->text()};
        for (int frame = 0; frame < 200 && display->displayedScore() != released; ++frame) {
            app.Tick(kFrame);
            shown.push_back(text->text());
        }
        return shown;
    }

    platform::NullAudioBackend backend;
    platform::AudioPackage::BackendScope audio{backend};
    ScoreController* scores = nullptr;
    platform::Text* text = nullptr;
    ScoreDisplayController* display = nullptr;
};

TEST_F(ScoreDisplayControllerTest, StepsGrowByOneEachFrameWithThousandsSeparators) {
    struct Case {
        const char* name;
        int change;
        std::vector<std::string> shown;
        std::string_view sound;
    };
    // The step starts at 1 again for each change. From 0, steps 1 to 6 reach -21 and the 4 left
    // end at -25. The second row changes the score by 35, from -25: steps 1 to 7 reach 3, and the
    // 7 left, less than a step of 8, end at 10.
    const Case cases[] = {
        {"a fall of 25 takes steps 1 to 6 and the last 4",
         -25,
         {"-1", "-3", "-6", "-10", "-15", "-21", "-25"},
         SoundNames::TALLY_LOOSE},
        {"a rise of 10 takes four frames",
         35,
         {"-24", "-22", "-19", "-15", "-10", "-4", "3", "10"},
         SoundNames::TALLY_SHORT},
    };
    // The rows share one display, so the second starts where the first ended and their order
    // matters.
    int released = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.ClearRequests();
        scores->EarnPointsAndNotifyUser(c.change, c.change, std::nullopt, 1);
        released += c.change;
        std::vector<std::string> shown = ShownUntilReleased(released);
        EXPECT_EQ(shown, c.shown);
        // Stops the test before front() is called on an empty list.
        ASSERT_FALSE(backend.PlayedGroups().empty());
        EXPECT_EQ(backend.PlayedGroups().front(), c.sound);
    }
    scores->EarnPointsAndNotifyUser(2000, 2000, std::nullopt, 1);
    // From 10 this takes 63 steps, as 1 to 62 add up to 1,953 and 1 to 63 to 2,016, well inside
    // the helper's 200 frames.
    ShownUntilReleased(released + 2000);
    EXPECT_EQ(text->text(), "2,010");
}

TEST_F(ScoreDisplayControllerTest, TheMatchsEndFreezesTheShownScore) {
    for (std::string_view end :
         {EventsIDs::GAME_ENDED, EventsIDs::GAME_TIME_ENDED, EventsIDs::GAME_ABANDONED}) {
        SCOPED_TRACE(end);
        // Each event gets a new display, because one that had heard an earlier end would already
        // count as ended.
        ScoreDisplayController& fresh = text->gameObject().AddComponent<ScoreDisplayController>();
        fresh.Set(*scores, *text);
        EventSystemHandler::Instance().DispatchEvent(end, this);
        EXPECT_TRUE(fresh.IsGameEnded());
        platform::Destroy(fresh);
    }
    const std::string before = text->text();
    scores->EarnPointsAndNotifyUser(100, 100, std::nullopt, 1);
    for (int frame = 0; frame < 20; ++frame)
        app.Tick(kFrame);
    // Shows that the score did move on during these 20 frames, so the unchanged text is the
    // display's doing.
    EXPECT_EQ(scores->releasedScore(), 100);
    EXPECT_EQ(text->text(), before);
}

TEST_F(ScoreDisplayControllerTest, HiddenWhileATutorialPanelIsOpen) {
    FtueStateUpdate update;
    update.State = std::string(FtueStateUpdate::ACTIVE);
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_FTUE_STATE_UPDATE, this, &update);
    EXPECT_FALSE(text->gameObject().activeSelf());
    update.State = std::string(FtueStateUpdate::DISABLED);
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_FTUE_STATE_UPDATE, this, &update);
    EXPECT_TRUE(text->gameObject().activeSelf());
}

}  // namespace
