/*
 * Turns the command line into a HeartsArguments, or into one error message. Parse first walks the
 * words from left to right, checking each value by itself, and then checks which options may go
 * together, so their order on the command line does not matter for that. The small parsers above
 * it report failure by returning false, and Parse words the message. AutoplayRules comes later,
 * once the tournament's rules are known, and lays the kept parameters over them.
 */
#include "app/hearts/HeartsArguments.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "app/BuiltInPolicy.h"
#include "app/MatchRulesOptions.h"
#include "app/SimInputError.h"

namespace {

// Accepts the text only when the number uses all of it: "12x" stops early and fails, as do an
// empty text, leading spaces, a plus sign and a number too large for the type. An unsigned type
// refuses a minus sign too.
template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    return problem == std::errc() && stop == end && !text.empty();
}

// "540x960"
bool ParseSize(std::string_view text, int& width, int& height) {
    // Splits at the first x, so "540x960" gives 540 and 960. "540x" fails on the empty height, and
    // "540x960x2" because the second number stops at the other x. The width may already be written
    // when the height fails; Parse then drops the whole result.
    const std::size_t cross = text.find('x');
    return cross != std::string_view::npos && ParseNumber(text.substr(0, cross), width) &&
           ParseNumber(text.substr(cross + 1), height) && width > 0 && height > 0;
}

bool ParseSceneTest(std::string_view text, HeartsArguments::SceneTest& sceneTest) {
    using SceneTest = HeartsArguments::SceneTest;
    static constexpr std::pair<std::string_view, SceneTest> kNames[] = {
        {"intro", SceneTest::Intro},
        {"pause", SceneTest::Pause},
        {"abort", SceneTest::Abort},
        {"outro", SceneTest::Outro},
    };
    // Names must match exactly, in lower case; sceneTest is left alone when none does.
    for (const auto& [name, value] : kNames) {
        if (text == name) {
            sceneTest = value;
            return true;
        }
    }
    return false;
}

// The first option given that sets the autoplayed match's parameters or its report, or
// null.
const char* MatchOptionGiven(const HeartsArguments& parsed) {
    // Parse uses this for two opposite rules: these options need --autoplay, and they may not go
    // with --tournament. When several are given, the message names the first in this list, not the
    // first on the command line.
    for (const auto& [option, given] : {std::pair{"--param", !parsed.params.empty()},
                                        std::pair{"--params", parsed.paramsFile.has_value()},
                                        std::pair{"--report", parsed.reportFile.has_value()}}) {
        if (given)
            return option;
    }
    return nullptr;
}

}  // namespace

std::optional<HeartsArguments> HeartsArguments::Parse(const std::vector<std::string_view>& args,
                                                      std::string& error) {
    HeartsArguments parsed;
    // Kept apart from the values, since a typed "--frames 120" or "--matches 1" looks just like
    // the default afterwards.
    bool framesGiven = false;
    bool matchesGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view option = args[i];
        if (option == "--headless") {
            parsed.headless = true;
            continue;
        }
        if (option == "--print-taps") {
            parsed.printTaps = true;
            continue;
        }
        if (option == "--help" || option == "-h") {
            // Parsing goes on, so a bad argument elsewhere is still an error even when help was
            // asked for.
            parsed.showHelp = true;
            continue;
        }
        // Unknown options are turned away before a value is looked for, so a misspelt last word is
        // called unknown and not told that it needs a value. A new option with a value has to be
        // listed here and given its own branch below, or it would be read as the seed.
        if (option != "--frames" && option != "--dt" && option != "--screenshot" &&
            option != "--size" && option != "--seed" && option != "--scene-test" &&
            option != "--autoplay" && option != "--param" && option != "--params" &&
            option != "--report" && option != "--tournament" && option != "--matches") {
            error = "unknown argument '" + std::string(option) + "'";
            return std::nullopt;
        }
        if (i + 1 == args.size()) {
            error = std::string(option) + " needs a value";
            return std::nullopt;
        }
        // Takes the next word whatever it looks like: after "--report --headless" the report file
        // is named "--headless" and the run is not headless. When an option is repeated the last
        // value wins, except for --param, which collects them all in order.
        const std::string_view value = args[++i];
        const std::string quoted = "'" + std::string(value) + "'";
        if (option == "--frames") {
            if (!ParseNumber(value, parsed.frames) || parsed.frames < 1) {
                error = "--frames takes a whole number of at least 1, not " + quoted;
                return std::nullopt;
            }
            framesGiven = true;
        } else if (option == "--autoplay") {
            parsed.autoplay = BuiltInPolicy::Parse(value);
            if (!parsed.autoplay) {
                error = "--autoplay takes bot, random or first, not " + quoted;
                return std::nullopt;
            }
        } else if (option == "--param") {
            // ParseParam reports a malformed KEY=VALUE by throwing; it is caught here because
            // Parse's callers are told of errors through the returned nothing and the message.
            try {
                parsed.params.push_back(MatchRulesOptions::ParseParam(value));
            } catch (const SimInputError& problem) {
                error = problem.what();
                return std::nullopt;
            }
        } else if (option == "--params") {
            parsed.paramsFile = std::string(value);
        } else if (option == "--report") {
            parsed.reportFile = std::string(value);
        } else if (option == "--tournament") {
            parsed.tournament = std::string(value);
        } else if (option == "--matches") {
            if (!ParseNumber(value, parsed.matches) || parsed.matches < 1) {
                error = "--matches takes a whole number of at least 1, not " + quoted;
                return std::nullopt;
            }
            matchesGiven = true;
        } else if (option == "--dt") {
            // from_chars reads "inf" and "nan" as numbers, and nan is not below 0, so the finite
            // check is what keeps them out of the frame step.
            if (!ParseNumber(value, parsed.dt) || !std::isfinite(parsed.dt) || parsed.dt < 0.0f) {
                error = "--dt takes a number of seconds of at least 0, not " + quoted;
                return std::nullopt;
            }
        } else if (option == "--screenshot") {
            if (value.empty()) {
                error = "--screenshot needs a file name";
                return std::nullopt;
            }
            parsed.screenshot = std::string(value);
        } else if (option == "--size") {
            if (!ParseSize(value, parsed.width, parsed.height)) {
                error = "--size takes WIDTHxHEIGHT in pixels, not " + quoted;
                return std::nullopt;
            }
        } else if (option == "--scene-test") {
            if (!ParseSceneTest(value, parsed.sceneTest)) {
                error = "--scene-test takes intro, pause, abort or outro, not " + quoted;
                return std::nullopt;
            }
        } else if (!ParseNumber(value, parsed.seed)) {
            // The list above leaves only --seed for this branch. The seed has 32 unsigned bits, so
            // 4294967295 is the last value that fits; 4294967296 and -1 both fail in ParseNumber.
            error = "--seed takes a whole number from 0 to 4294967295, not " + quoted;
            return std::nullopt;
        }
    }
    if (!parsed.headless && !parsed.screenshot.empty()) {
        error = "--screenshot needs --headless";
        return std::nullopt;
    }
    // Three cases: without a policy, options that need one are refused; with a policy, a scene
    // test is refused; and with a policy but no --frames, the frame limit is lifted so that the
    // match's end stops a headless run.
    if (!parsed.autoplay) {
        const char* option = MatchOptionGiven(parsed);
        if (option == nullptr && parsed.tournament)
            option = "--tournament";
        if (option != nullptr) {
            error = std::string(option) + " needs --autoplay";
            return std::nullopt;
        }
    } else if (parsed.sceneTest != SceneTest::None) {
        error = "--scene-test plays a match of its own; --autoplay cannot go with it";
        return std::nullopt;
    } else if (!framesGiven) {
        parsed.frames = std::numeric_limits<int>::max();
    }
    // A tournament that gets this far has a policy, as the check above refused it otherwise. Its
    // matches take their parameters and reports from elsewhere, so the options for a single match
    // are refused.
    if (parsed.tournament) {
        if (const char* option = MatchOptionGiven(parsed)) {
            error = std::string(option) +
                    " cannot go with --tournament, which plays the tournament as the lobby "
                    "offers it and keeps each match's report in results.jsonl";
            return std::nullopt;
        }
    } else if (matchesGiven) {
        // Refused even for "--matches 1", because what counts is that the option was typed.
        error = "--matches needs --tournament";
        return std::nullopt;
    }
    return parsed;
}

// One string, joined from the pieces. The defaults it quotes (120 frames, 1/60 second, 540x960,
// seed 1, one match) are plain text and must be changed together with the initial values in the
// struct.
const char* HeartsArguments::Usage() {
    return "usage: hearts [--size WIDTHxHEIGHT] [--seed N] [--scene-test SCREEN]\n"
           "              [--print-taps]\n"
           "       hearts [--headless] --autoplay POLICY [--seed N] [--param KEY=VALUE]...\n"
           "              [--params FILE.json] [--report FILE]\n"
           "       hearts [--headless] --autoplay POLICY --tournament NAME [--matches K]\n"
           "       hearts --headless [--frames N] [--dt SECONDS] [--screenshot FILE.png]\n"
           "                         [--size WIDTHxHEIGHT] [--seed N] [--scene-test SCREEN]\n"
           "  --headless    no window: software drawing, a fixed frame step\n"
           "  --frames N    frames a headless run steps before it ends (default 120; with\n"
           "                --autoplay the match's end, and N only caps it)\n"
           "  --dt SECONDS  the headless frame step (default 1/60)\n"
           "  --screenshot  the last headless frame, as a PNG\n"
           "  --size        the window in pixels (default 540x960)\n"
           "  --seed N      the preview deal's seed, or the match seed (default 1)\n"
           "  --scene-test SCREEN\n"
           "                a match of the first local tournament instead of the preview,\n"
           "                the human's seat played by its first legal card, shown at\n"
           "                SCREEN: intro, pause or abort (both opened once the first deal\n"
           "                is on the table), or outro (the match played to its end)\n"
           "  --autoplay POLICY\n"
           "                a match of the first local tournament, the human's seat chosen\n"
           "                by POLICY and tapped through the pointer: bot, random or first,\n"
           "                as hearts-sim --human\n"
           "  --param KEY=VALUE\n"
           "                a match parameter as the tournament sends it; overrides --params\n"
           "  --params FILE.json\n"
           "                match parameters over the tournament's: one JSON object of text\n"
           "                values\n"
           "  --report FILE the match's report line when it ends, as hearts-sim --trace\n"
           "                writes it\n"
           "  --tournament NAME\n"
           "                with --autoplay: play NAME's matches by pointer from the\n"
           "                launch on (the menu's PLAY, the lobby's Start, the match, the\n"
           "                outro's Done), back to the lobby each time; each match draws its own\n"
           "                seed, and its result and report go into results.jsonl in the\n"
           "                data folder (HEARTS_DATA_DIR)\n"
           "  --matches K   how many matches --tournament plays before it quits (default 1)\n"
           "  --print-taps  one JSON line on standard output whenever the human is asked to\n"
           "                choose and the table is still: each card that may be chosen\n"
           "                and a window point (pixels from the top left) where a tap\n"
           "                lands on it, and the pass button's once it shows; then a line\n"
           "                for the cards passed and one for each card played\n"
           "Escape quits the preview; in a match it is the phone's back button.";
}

// Parse keeps just the file's name, so a missing or malformed parameters file shows up here and
// not while the command line is read. With "--param A=1 --param A=2" the pairs arrive in that
// order, and the later one counts.
MatchRules HeartsArguments::AutoplayRules(const MatchRules& tournament) const {
    return MatchRulesOptions::Apply(tournament, paramsFile, params);
}
