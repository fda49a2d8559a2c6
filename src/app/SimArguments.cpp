#include "app/SimArguments.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "app/SimInputError.h"

namespace {

constexpr std::string_view kReplayPrefix = "replay:";

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    return problem == std::errc() && stop == end && !text.empty();
}

[[noreturn]] void Fail(const std::string& message) {
    throw SimInputError(message);
}

// Walks the arguments, handing out each option's value.
class ArgumentCursor {
public:
    explicit ArgumentCursor(const std::vector<std::string_view>& args) : _args(args) {}

    bool Done() const { return _next == _args.size(); }
    std::string_view Next() { return _args[_next++]; }
    std::string_view ValueOf(std::string_view option) {
        if (Done())
            Fail(std::string(option) + " needs a value");
        return Next();
    }

private:
    const std::vector<std::string_view>& _args;
    std::size_t _next = 0;
};

std::uint32_t ParseSeed(std::string_view text) {
    std::uint32_t seed = 0;
    if (!ParseNumber(text, seed))
        Fail("--seed takes a whole number from 0 to 4294967295, not '" + std::string(text) + "'");
    return seed;
}

int ParseMatches(std::string_view text) {
    int matches = 0;
    if (!ParseNumber(text, matches) || matches < 1)
        Fail("--matches takes a whole number of at least 1, not '" + std::string(text) + "'");
    return matches;
}

double ParseElapsed(std::string_view text) {
    double seconds = 0.0;
    if (!ParseNumber(text, seconds) || !std::isfinite(seconds) || seconds < 0.0)
        Fail("--elapsed takes a number of seconds of at least 0, not '" + std::string(text) + "'");
    return seconds;
}

std::pair<std::string, std::string> ParseParam(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos || equals == 0)
        Fail("--param takes KEY=VALUE, not '" + std::string(text) + "'");
    return {std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))};
}

void ParseHuman(std::string_view text, SimArguments& parsed) {
    if (text == "bot") {
        parsed.human = SimHuman::Bot;
    } else if (text == "random") {
        parsed.human = SimHuman::Random;
    } else if (text == "first") {
        parsed.human = SimHuman::First;
    } else if (text.starts_with(kReplayPrefix) && text.size() > kReplayPrefix.size()) {
        parsed.human = SimHuman::Replay;
        parsed.replayFile = std::string(text.substr(kReplayPrefix.size()));
    } else {
        Fail("--human takes bot, random, first or replay:FILE, not '" + std::string(text) + "'");
    }
}

}  // namespace

SimArguments SimArguments::Parse(const std::vector<std::string_view>& args) {
    SimArguments parsed;
    ArgumentCursor cursor(args);
    while (!cursor.Done()) {
        const std::string_view option = cursor.Next();
        if (option == "--help" || option == "-h") {
            parsed.showHelp = true;
        } else if (option == "--seed") {
            parsed.seed = ParseSeed(cursor.ValueOf(option));
        } else if (option == "--matches") {
            parsed.matches = ParseMatches(cursor.ValueOf(option));
        } else if (option == "--param") {
            parsed.params.push_back(ParseParam(cursor.ValueOf(option)));
        } else if (option == "--params") {
            parsed.paramsFile = std::string(cursor.ValueOf(option));
        } else if (option == "--random-values") {
            parsed.randomValuesFile = std::string(cursor.ValueOf(option));
        } else if (option == "--human") {
            ParseHuman(cursor.ValueOf(option), parsed);
        } else if (option == "--elapsed") {
            parsed.elapsedSeconds = ParseElapsed(cursor.ValueOf(option));
        } else if (option == "--trace") {
            parsed.trace = true;
        } else if (option == "--report") {
            parsed.reportFile = std::string(cursor.ValueOf(option));
        } else if (option == "--summary") {
            parsed.summary = true;
        } else if (option == "--pretty") {
            parsed.pretty = true;
        } else if (option == "--verbose") {
            parsed.verbose = true;
        } else {
            Fail("unknown option '" + std::string(option) + "' (see --help)");
        }
    }
    // The seeds N ... N + K - 1 must all exist.
    if (static_cast<std::uint64_t>(parsed.seed) + static_cast<std::uint64_t>(parsed.matches) - 1 >
        std::numeric_limits<std::uint32_t>::max())
        Fail("--seed " + std::to_string(parsed.seed) + " with --matches " +
             std::to_string(parsed.matches) + " runs past the largest seed 4294967295");
    return parsed;
}

const char* SimArguments::Usage() {
    return R"(usage: hearts-sim [--seed N] [--matches K] [--param KEY=VALUE]... [--params FILE.json]
                  [--random-values FILE] [--human bot|random|first|replay:FILE]
                  [--elapsed SECONDS] [--trace] [--report FILE] [--summary] [--pretty]
                  [--verbose]
  --seed N             the first match's seed (default 1); match i uses N + i
  --matches K          how many matches to play (default 1)
  --param KEY=VALUE    a match parameter as the tournament sends it; overrides --params
  --params FILE.json   match parameters: one JSON object of text values
  --random-values FILE the tournament generator's values, one per line in [0, 1);
                       every match starts again at the file's first value
  --human POLICY       the human's seat: bot (default), random, first, or replay:FILE
                       (the human's decisions from a traced report)
  --elapsed SECONDS    play time used when the match ends (default 0)
  --trace              add the deals, passes and tricks to each hand
  --report FILE        write the match lines into FILE instead of standard output
  --summary            one summary line after the matches (alone: no match lines)
  --pretty             each match as readable text instead of its report line
  --verbose            the engine's information lines too (standard error)
exit status: 0 done, 1 a match failed, 2 bad input, 3 random values ran out,
             4 illegal replay decision)";
}
