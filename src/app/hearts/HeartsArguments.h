#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/SimHuman.h"
#include "sdk/MatchRules.h"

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
    static constexpr int kDefaultFrames = 120;

    // Headless runs stop after this many frames. With --autoplay and no --frames it is
    // the largest int: the match's end stops the run, --frames only caps it.
    int frames = kDefaultFrames;
    // The headless frame step, in seconds.
    float dt = 1.0f / 60.0f;
    // Written after the last headless frame when not empty.
    std::string screenshot;
    // The window's size.
    int width = 540;
    int height = 960;
    std::uint32_t seed = 1;
    SceneTest sceneTest = SceneTest::None;
    // A match of the first local tournament, the human's seat played by this policy
    // (bot, random or first) through the pointer.
    std::optional<SimHuman> autoplay;
    // The autoplayed match's parameters, as hearts-sim takes them: in command-line
    // order, each over the file's, which are over the tournament's.
    std::vector<std::pair<std::string, std::string>> params;
    std::optional<std::string> paramsFile;
    // Where the autoplayed match's report line goes when the match ends.
    std::optional<std::string> reportFile;
    // With --autoplay: the run opens the local tournament service's lobby instead of a
    // match and plays `matches` matches of this tournament from it, all the way by
    // pointer (the lobby's "Start", the match, the outro's "Done"), then quits back in
    // the lobby.
    std::optional<std::string> tournament;
    int matches = 1;
    // Prints where the table takes the human's taps and what the human's seat did, one
    // JSON line each (TapReport), for a driver of the real window.
    bool printTaps = false;
    bool showHelp = false;

    // Parses the arguments after the program name. On a bad argument returns nothing
    // and says why in error.
    static std::optional<HeartsArguments> Parse(const std::vector<std::string_view>& args,
                                                std::string& error);
    static const char* Usage();

    // The rules the autoplayed match plays with: the tournament's, overridden by
    // --params and --param as hearts-sim overrides its defaults. Reads the parameters
    // file; throws SimInputError naming it when it is unreadable or malformed.
    MatchRules AutoplayRules(const MatchRules& tournament) const;
};
