#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The command line of the hearts program.
struct HeartsArguments {
    // What `--scene-test` opens instead of the table preview: a match of the local
    // tournament, stopped at the screen named.
    enum class SceneTest {
        None = 0,
        // The intro, as it plays.
        Intro = 1,
        // The pause screen, opened once the first deal is on the table.
        Pause = 2,
        // The abort dialog, opened once the first deal is on the table.
        Abort = 3,
        // The outro, once the match has been played to its end.
        Outro = 4,
    };

    // No window: the dummy video driver, the software renderer and a fixed frame step.
    bool headless = false;
    // Headless runs stop after this many frames.
    int frames = 120;
    // The headless frame step, in seconds.
    float dt = 1.0f / 60.0f;
    // Written after the last headless frame when not empty.
    std::string screenshot;
    // The window's size.
    int width = 540;
    int height = 960;
    std::uint32_t seed = 1;
    SceneTest sceneTest = SceneTest::None;
    bool showHelp = false;

    // Parses the arguments after the program name. On a bad argument returns nothing
    // and says why in error.
    static std::optional<HeartsArguments> Parse(const std::vector<std::string_view>& args,
                                                std::string& error);
    static const char* Usage();
};
