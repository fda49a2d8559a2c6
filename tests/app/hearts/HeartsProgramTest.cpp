// Runs the hearts program itself, headless, as the end-to-end runs do.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Png.h"
#include "TutorialsSeen.h"

namespace {

int RunHearts(const std::string& arguments) {
    const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") +
                                HEARTS_PATH + "' " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string DataPath(const std::string& name) {
    return (std::filesystem::path(std::getenv("HEARTS_DATA_DIR")) / name).string();
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A run that prints the taps goes straight to the table and leaves the human's seat to the
// pointer: five seconds in, the hand is dealt and waits for the player's pass (the player
// has read the first pages before). Seed 4 plays in the first location, whose felt is
// green and whose deck is the first.
TEST(HeartsProgram, HeadlessRunScreenshotsTheTable) {
    MarkEveryTutorialSeen(std::getenv("HEARTS_DATA_DIR"));
    const std::string path = DataPath("table.png");
    ASSERT_EQ(
        RunHearts("--headless --print-taps --seed 4 --frames 300 --screenshot '" + path + "'"), 0);
    const Png png(path);
    ASSERT_TRUE(png.loaded()) << IMG_GetError();
    EXPECT_EQ(png.width(), 540);
    EXPECT_EQ(png.height(), 960);
    // Green felt between the top and the left seats.
    EXPECT_GT(png.Green(150, 200), png.Red(150, 200) + 40);
    EXPECT_GT(png.Green(150, 200), png.Blue(150, 200) + 40);
    // The human's fan: mostly white paper low in the middle of the table.
    int paper = 0;
    int pixels = 0;
    for (int y = 780; y < 820; ++y) {
        for (int x = 150; x < 390; ++x, ++pixels)
            paper += png.Red(x, y) > 200 && png.Green(x, y) > 200 && png.Blue(x, y) > 200 ? 1 : 0;
    }
    EXPECT_GT(paper, pixels * 3 / 4);
    // The top seat's backs ("Deck - 1", red) below the score and clock.
    EXPECT_GT(png.Red(270, 140), png.Green(270, 140) + 80);
}

// A plain run plays the launch: half a second in, the splash clip shows the maker's name
// on the felt; four seconds in, the pre-lobby menu offers "PLAY" (red) over the felt.
TEST(HeartsProgram, HeadlessRunShowsTheSplashThenThePreLobbyMenu) {
    const std::string splash = DataPath("splash.png");
    const std::string menu = DataPath("menu.png");
    ASSERT_EQ(RunHearts("--headless --frames 30 --screenshot '" + splash + "'"), 0);
    ASSERT_EQ(RunHearts("--headless --frames 240 --screenshot '" + menu + "'"), 0);
    const Png first(splash);
    ASSERT_TRUE(first.loaded()) << IMG_GetError();
    EXPECT_GT(first.Green(40, 40), first.Red(40, 40) + 40);
    // The cream letters of the name, across the middle.
    int letters = 0;
    for (int x = 60; x < 480; ++x)
        letters += first.Red(x, 375) > 200 && first.Green(x, 375) > 200 ? 1 : 0;
    EXPECT_GT(letters, 60);

    const Png second(menu);
    ASSERT_TRUE(second.loaded()) << IMG_GetError();
    EXPECT_GT(second.Green(40, 40), second.Red(40, 40) + 40);
    // "PLAY" is red; no card is dealt where the human's fan would be.
    EXPECT_GT(second.Red(150, 605), second.Green(150, 605) + 80);
    int paper = 0;
    for (int x = 150; x < 390; ++x)
        paper += second.Red(x, 800) > 200 && second.Blue(x, 800) > 200 ? 1 : 0;
    EXPECT_EQ(paper, 0);
}

TEST(HeartsProgram, QuittingWritesTheStoredPreferences) {
    // The volumes live in the stored preferences, which are kept in memory until saved.
    const std::string prefs = DataPath("prefs.json");
    std::filesystem::remove(prefs);
    ASSERT_EQ(RunHearts("--headless --frames 2"), 0);
    EXPECT_TRUE(std::filesystem::exists(prefs));
}

TEST(HeartsProgram, SameSeedGivesTheSamePictureAndAnotherSeedAnother) {
    const std::string first = DataPath("first.png");
    const std::string again = DataPath("again.png");
    const std::string other = DataPath("other.png");
    // Once the hand is dealt: another seed deals other cards.
    MarkEveryTutorialSeen(std::getenv("HEARTS_DATA_DIR"));
    const std::string match = "--headless --print-taps --frames 300 ";
    ASSERT_EQ(RunHearts(match + "--seed 5 --screenshot '" + first + "'"), 0);
    ASSERT_EQ(RunHearts(match + "--seed 5 --screenshot '" + again + "'"), 0);
    ASSERT_EQ(RunHearts(match + "--seed 6 --screenshot '" + other + "'"), 0);
    EXPECT_EQ(Bytes(first), Bytes(again));
    EXPECT_NE(Bytes(first), Bytes(other));
}

TEST(HeartsProgram, ExitCodesTellUsageAndScreenshotErrors) {
    EXPECT_EQ(RunHearts("--frames"), 2);
    EXPECT_EQ(RunHearts("--headless --frames 2 --screenshot /nonexistent-folder/x.png"), 1);
    EXPECT_EQ(RunHearts("--headless --frames 2"), 0);
    EXPECT_EQ(RunHearts("--help"), 0);
}

}  // namespace
