#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/SimHuman.h"
#include "app/headless/HumanTiming.h"

// The command line of hearts-sim. Parsing only checks the arguments themselves;
// the files they name are read later.
struct SimArguments {
    std::uint32_t seed = 1;
    int matches = 1;
    // In command-line order; each overrides the parameters file.
    std::vector<std::pair<std::string, std::string>> params;
    std::optional<std::string> paramsFile;
    std::optional<std::string> randomValuesFile;
    SimHuman human = SimHuman::Bot;
    // The traced report a replay takes the human's decisions from.
    std::string replayFile;
    // The agent's command line, run through /bin/sh -c once for the whole run.
    std::string agentCommand;
    // How long the agent may take over one answer.
    double agentTimeoutSeconds = 10.0;
    // Workers playing the matches at once; 0: one per core.
    int jobs = 1;
    // The matches as JSON lines from this file ("-": standard input) instead of --seed
    // and --matches.
    std::optional<std::string> matchesFrom;
    // Replays every match of this traced report (or results log) and compares the lines.
    std::optional<std::string> verifyFile;
    // Play time already used when the clock starts.
    float elapsedSeconds = 0.0f;
    // The human's thinking, pausing and quitting.
    HumanTimingOptions timing;
    // The frame step while the clock runs.
    float frameSeconds = 1.0f / 60.0f;
    bool trace = false;
    std::optional<std::string> reportFile;
    bool summary = false;
    // Matches as readable text instead of report lines.
    bool pretty = false;
    // The engine's information lines on standard error; warnings and errors always.
    bool verbose = false;
    bool showHelp = false;

    // The arguments after the program name; throws SimInputError naming the bad one.
    static SimArguments Parse(const std::vector<std::string_view>& args);
    static const char* Usage();
};
