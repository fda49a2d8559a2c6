#include "app/hearts/HeartsArguments.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

TEST(HeartsArguments, HeadlessRunTakesFramesStepAndScreenshot) {
    std::string error;
    const auto parsed =
        HeartsArguments::Parse({"--headless", "--frames", "30", "--dt", "0.05", "--screenshot",
                                "out.png", "--size", "1080x1920", "--seed", "42"},
                               error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_TRUE(parsed->headless);
    EXPECT_EQ(parsed->frames, 30);
    EXPECT_FLOAT_EQ(parsed->dt, 0.05f);
    EXPECT_EQ(parsed->screenshot, "out.png");
    EXPECT_EQ(parsed->width, 1080);
    EXPECT_EQ(parsed->height, 1920);
    EXPECT_EQ(parsed->seed, 42u);
}

TEST(HeartsArguments, NoArgumentsOpenTheDefaultWindow) {
    std::string error;
    const auto parsed = HeartsArguments::Parse({}, error);
    ASSERT_TRUE(parsed);
    EXPECT_FALSE(parsed->headless);
    EXPECT_EQ(parsed->width, 540);
    EXPECT_EQ(parsed->height, 960);
}

TEST(HeartsArguments, SceneTestNamesTheScreen) {
    using SceneTest = HeartsArguments::SceneTest;
    for (const auto& [name, expected] :
         {std::pair{"intro", SceneTest::Intro}, std::pair{"pause", SceneTest::Pause},
          std::pair{"abort", SceneTest::Abort}, std::pair{"outro", SceneTest::Outro}}) {
        SCOPED_TRACE(name);
        std::string error;
        const auto parsed = HeartsArguments::Parse({"--headless", "--scene-test", name}, error);
        ASSERT_TRUE(parsed) << error;
        EXPECT_EQ(parsed->sceneTest, expected);
    }
    std::string error;
    EXPECT_EQ(HeartsArguments::Parse({}, error)->sceneTest, SceneTest::None);
}

TEST(HeartsArguments, BadArgumentsSayWhatIsWrong) {
    struct Row {
        std::vector<std::string_view> args;
        const char* error;
    };
    for (const Row& row : {
             Row{{"--frames"}, "--frames needs a value"},
             Row{{"--headless", "--frames", "0"},
                 "--frames takes a whole number of at least 1, not '0'"},
             Row{{"--headless", "--frames", "ten"},
                 "--frames takes a whole number of at least 1, not 'ten'"},
             Row{{"--headless", "--dt", "-1"},
                 "--dt takes a number of seconds of at least 0, not '-1'"},
             Row{{"--headless", "--dt", "nan"},
                 "--dt takes a number of seconds of at least 0, not 'nan'"},
             Row{{"--size", "540"}, "--size takes WIDTHxHEIGHT in pixels, not '540'"},
             Row{{"--size", "0x960"}, "--size takes WIDTHxHEIGHT in pixels, not '0x960'"},
             Row{{"--seed", "-3"}, "--seed takes a whole number from 0 to 4294967295, not '-3'"},
             Row{{"--screenshot", "a.png"}, "--screenshot needs --headless"},
             Row{{"--fullscreen"}, "unknown argument '--fullscreen'"},
             Row{{"--scene-test", "lobby"},
                 "--scene-test takes intro, pause, abort or outro, not 'lobby'"},
             Row{{"--scene-test", "Pause"},
                 "--scene-test takes intro, pause, abort or outro, not 'Pause'"},
         }) {
        SCOPED_TRACE(row.error);
        std::string error;
        EXPECT_FALSE(HeartsArguments::Parse(row.args, error));
        EXPECT_EQ(error, row.error);
    }
}

}  // namespace
