// The readability options and the last trick in the hearts program's own frame loop,
// headless, at the real table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Png.h"
#include "PointerTaps.h"
#include "app/hearts/HeartsApp.h"
#include "platform/core/FindObjects.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "services/settings/CardFaceSettings.h"
#include "table/seats/LastTrickView.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
// The intro has gone and the hand is dealt.
constexpr int kFramesToTheDeal = 400;
// Long enough for the first trick to be collected.
constexpr int kFramesToTheFirstTrick = 3000;
// The human's pile, in screen pixels from the lower-left corner of the 540 × 960 window.
constexpr platform::Vector2 kHumansPile{480.0f, 240.0f};

// A match of the first local tournament, the human's seat playing its first legal card,
// with no option stored.
class ReadableTable : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::PlayerPrefs::DeleteAll();
        HeartsArguments arguments;
        arguments.headless = true;
        arguments.sceneTest = HeartsArguments::SceneTest::Intro;
        app = std::make_unique<HeartsApp>(arguments);
        ASSERT_TRUE(app->Start());
    }
    void TearDown() override {
        app.reset();
        platform::PlayerPrefs::DeleteAll();
        platform::PlayerPrefs::Save();
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i)
            ASSERT_TRUE(app->Step(kDt));
    }

    // Pixels of the human's fan (the bottom fifth of the window) that are clearly blue.
    int BlueInTheHand() {
        const std::string path =
            (std::filesystem::path(std::getenv("HEARTS_DATA_DIR")) / "hand.png").string();
        EXPECT_TRUE(app->Screenshot(path));
        const Png png(path);
        EXPECT_TRUE(png.loaded());
        int blue = 0;
        for (int y = png.height() * 4 / 5; y < png.height(); ++y) {
            for (int x = 0; x < png.width(); ++x) {
                if (png.Blue(x, y) > png.Red(x, y) + 60 && png.Blue(x, y) > png.Green(x, y) + 60)
                    ++blue;
            }
        }
        return blue;
    }

    void Tap(platform::Vector2 screen) { pointertaps::TapAt(*app, screen); }

    std::unique_ptr<HeartsApp> app;
};

// The first deal holds diamonds: with the four-colour deck they are blue.
TEST_F(ReadableTable, TheFacesAtTheTableChangeWithTheOptionFromTheNextFrame) {
    Steps(kFramesToTheDeal);
    EXPECT_EQ(BlueInTheHand(), 0);
    CardFaceSettings::SetFourColourDeck(true);
    Steps(1);
    EXPECT_GT(BlueInTheHand(), 100);
    CardFaceSettings::SetFourColourDeck(false);
    Steps(1);
    EXPECT_EQ(BlueInTheHand(), 0);
}

TEST_F(ReadableTable, ATapOnTheHumansPileShowsTheLastTrickAndTheNextClosesIt) {
    const LastTrickView* view = nullptr;
    for (int frame = 0; frame < kFramesToTheFirstTrick && (view == nullptr || !view->HasTrick());
         ++frame) {
        ASSERT_TRUE(app->Step(kDt));
        view = platform::FindObjectOfType<LastTrickView>(true);
    }
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->HasTrick());
    Tap(kHumansPile);
    EXPECT_TRUE(view->IsShowing());
    Tap({270.0f, 700.0f});
    EXPECT_FALSE(view->IsShowing());
}

}  // namespace
