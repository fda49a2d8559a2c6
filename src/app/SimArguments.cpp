/*
 * Turns a list of argument texts into one SimArguments value, or throws SimInputError at the first
 * thing it cannot accept. A cursor walks the list once; each option either sets a flag or takes
 * the next argument through a small parser that checks its form and range. Rules that involve
 * several options wait until the walk is over, so the order on the command line does not matter to
 * them. They rely on a set of the option names met, because a stored value alone cannot tell a
 * given option from its default.
 */
#include "app/SimArguments.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <set>

#include "app/BuiltInPolicy.h"
#include "app/MatchRulesOptions.h"
#include "app/SimInputError.h"

namespace {

// ParseHuman cuts these off by their length, so whatever follows the colon is kept as it stands,
// further colons included.
constexpr std::string_view kReplayPrefix = "replay:";
constexpr std::string_view kAgentPrefix = "exec:";

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    // `from_chars` skips no leading spaces, takes no plus sign, and reports a value that does not
    // fit the type as an error. A minus sign is refused for unsigned types, so -1 is no seed.
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    // Requiring `stop` to reach the end refuses trailing text: 12x parses as 12 but stops one
    // character short.
    return problem == std::errc() && stop == end && !text.empty();
}

// Marked as not returning, so callers can go on to use a value that exists only when the check
// passed.
[[noreturn]] void Fail(const std::string& message) {
    throw SimInputError(message);
}

// Walks the arguments, handing out each option's value.
class ArgumentCursor {
public:
    explicit ArgumentCursor(const std::vector<std::string_view>& args) : _args(args) {}

    bool Done() const { return _next == _args.size(); }
    // Needs `Done()` to be false; there is no range check here.
    std::string_view Next() { return _args[_next++]; }
    // The next argument is taken as the value whatever it looks like, so a leading minus sign
    // reaches the option's own parser.
    std::string_view ValueOf(std::string_view option) {
        if (Done())
            Fail(std::string(option) + " needs a value");
        return Next();
    }

private:
    // A reference, so the argument list has to outlive the cursor.
    const std::vector<std::string_view>& _args;
    std::size_t _next = 0;
};

std::uint32_t ParseSeed(std::string_view text) {
    std::uint32_t seed = 0;
    if (!ParseNumber(text, seed))
        Fail("--seed takes a whole number from 0 to 4294967295, not '" + std::string(text) + "'");
    return seed;
}

// Seconds of at least `least` (excluded when `exclusive`), finite.
float ParseSeconds(std::string_view option, std::string_view text, float least, bool exclusive) {
    float seconds = 0.0f;
    // The finite test is needed because `from_chars` also reads "inf" and "nan" as floating-point
    // numbers. With `least` 0, an exclusive option such as --dt refuses 0, while --think accepts
    // it.
    const bool valid = ParseNumber(text, seconds) && std::isfinite(seconds) &&
                       (exclusive ? seconds > least : seconds >= least);
    if (!valid)
        Fail(std::string(option) + " takes a number of seconds " +
             (exclusive ? "above " : "of at least ") +
             (least == 0.0f ? "0" : std::to_string(least)) + ", not '" + std::string(text) + "'");
    return seconds;
}

int ParseCount(std::string_view option, std::string_view text, int least) {
    int count = 0;
    // A number too large for an int already fails in ParseNumber, so it gets the same message as
    // one below `least`.
    if (!ParseNumber(text, count) || count < least)
        Fail(std::string(option) + " takes a whole number of at least " + std::to_string(least) +
             ", not '" + std::string(text) + "'");
    return count;
}

void ParseHuman(std::string_view text, SimArguments& parsed) {
    // Built-in names are tried first. The size tests in the other two branches refuse a bare
    // `replay:` or `exec:` with nothing after it.
    if (const std::optional<SimHuman> builtIn = BuiltInPolicy::Parse(text)) {
        parsed.human = *builtIn;
    } else if (text.starts_with(kReplayPrefix) && text.size() > kReplayPrefix.size()) {
        // A later --human replaces this choice but leaves the file or command text of an earlier
        // one in place, so `human` decides which text counts.
        parsed.human = SimHuman::Replay;
        parsed.replayFile = std::string(text.substr(kReplayPrefix.size()));
    } else if (text.starts_with(kAgentPrefix) && text.size() > kAgentPrefix.size()) {
        parsed.human = SimHuman::Agent;
        parsed.agentCommand = std::string(text.substr(kAgentPrefix.size()));
    } else {
        Fail("--human takes bot, random, first, replay:FILE or exec:COMMAND, not '" +
             std::string(text) + "'");
    }
}

}  // namespace

SimArguments SimArguments::Parse(const std::vector<std::string_view>& args) {
    SimArguments parsed;
    ArgumentCursor cursor(args);
    // Holds views into `args`, which is fine for the length of this call. It is what tells `--seed
    // 1` from no --seed at all, since both leave the seed at 1.
    std::set<std::string_view> given;
    while (!cursor.Done()) {
        const std::string_view option = cursor.Next();
        // Only arguments standing where an option is expected are noted; one consumed as a value
        // by `ValueOf` is not.
        given.insert(option);
        if (option == "--help" || option == "-h") {
            // Parsing goes on after this, so a bad argument elsewhere on the line still throws.
            parsed.showHelp = true;
        } else if (option == "--seed") {
            parsed.seed = ParseSeed(cursor.ValueOf(option));
        } else if (option == "--matches") {
            // The lower bound of 1 also matters to the seed range check at the end, which
            // subtracts 1 from the count.
            parsed.matches = ParseCount(option, cursor.ValueOf(option), 1);
        } else if (option == "--param") {
            // Repeated --param options add up in order, whereas a repeated option with a single
            // value keeps the last one.
            parsed.params.push_back(MatchRulesOptions::ParseParam(cursor.ValueOf(option)));
        } else if (option == "--params") {
            parsed.paramsFile = std::string(cursor.ValueOf(option));
        } else if (option == "--random-values") {
            parsed.randomValuesFile = std::string(cursor.ValueOf(option));
        } else if (option == "--verify") {
            parsed.verifyFile = std::string(cursor.ValueOf(option));
        } else if (option == "--human") {
            ParseHuman(cursor.ValueOf(option), parsed);
        } else if (option == "--agent-timeout") {
            parsed.agentTimeoutSeconds = ParseSeconds(option, cursor.ValueOf(option), 0.0f, true);
        } else if (option == "--jobs") {
            // 0 is let through because it stands for one worker per core.
            parsed.jobs = ParseCount(option, cursor.ValueOf(option), 0);
        } else if (option == "--matches-from") {
            parsed.matchesFrom = std::string(cursor.ValueOf(option));
        } else if (option == "--elapsed") {
            parsed.elapsedSeconds = ParseSeconds(option, cursor.ValueOf(option), 0.0f, false);
        } else if (option == "--think") {
            parsed.timing.thinkSeconds = ParseSeconds(option, cursor.ValueOf(option), 0.0f, false);
        } else if (option == "--dt") {
            parsed.frameSeconds = ParseSeconds(option, cursor.ValueOf(option), 0.0f, true);
        } else if (option == "--abandon-at") {
            // Decisions are counted from 1 here, so 0 is refused, while --pauses is an amount and
            // may be 0.
            parsed.timing.abandonAt = ParseCount(option, cursor.ValueOf(option), 1);
        } else if (option == "--pauses") {
            parsed.timing.pauses = ParseCount(option, cursor.ValueOf(option), 0);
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
    // The file gives the seeds, the human's decisions and what is written.
    for (const std::string_view option : {"--seed", "--matches", "--human", "--report", "--summary",
                                          "--pretty", "--matches-from"}) {
        // --matches-from is in this list too, so past this loop at most one of the two files is
        // set.
        if (parsed.verifyFile && given.contains(option))
            Fail("--verify takes the seeds and the human's decisions from its file; " +
                 std::string(option) + " cannot go with it");
    }
    for (const std::string_view option : {"--seed", "--matches"}) {
        if (parsed.matchesFrom && given.contains(option))
            Fail("--matches-from gives the seeds; " + std::string(option) + " cannot go with it");
    }
    // The workers are forks of one numbered run; a stream of lines is spread over
    // machines by running one hearts-sim per worker.
    if (parsed.jobs != 1) {
        if (parsed.human == SimHuman::Agent)
            Fail("--human exec: plays through one agent; run it with --jobs 1");
        if (parsed.matchesFrom)
            Fail(
                "--matches-from reads one stream; run one hearts-sim per worker instead of "
                "--jobs (see the README)");
        if (parsed.verifyFile)
            Fail(
                "--verify runs alone; check several files at once with one hearts-sim per "
                "file instead of --jobs (see the README)");
    }
    // The seeds N ... N + K - 1 must all exist.
    if (static_cast<std::uint64_t>(parsed.seed) + static_cast<std::uint64_t>(parsed.matches) - 1 >
        std::numeric_limits<std::uint32_t>::max())
        Fail("--seed " + std::to_string(parsed.seed) + " with --matches " +
             std::to_string(parsed.matches) + " runs past the largest seed 4294967295");
    return parsed;
}

const char* SimArguments::Usage() {
    // The raw string keeps line breaks and quotes as typed and ends at the first closing
    // parenthesis followed by a double quote, so the text must not contain that pair. The defaults
    // quoted in it (seed 1, 1 match, 10 seconds, 1 job, 1/60) repeat the initial values in
    // SimArguments and have to be changed together with them.
    return R"(usage: hearts-sim [--seed N] [--matches K] [--param KEY=VALUE]... [--params FILE.json]
                  [--random-values FILE] [--human bot|random|first|replay:FILE|exec:COMMAND]
                  [--agent-timeout SECONDS] [--jobs N] [--matches-from FILE|-] [--verify FILE]
                  [--elapsed SECONDS] [--think SECONDS] [--dt SECONDS] [--abandon-at N]
                  [--pauses N] [--trace] [--report FILE] [--summary] [--pretty] [--verbose]
  --seed N             the first match's seed (default 1); match i uses N + i
  --matches K          how many matches to play (default 1)
  --param KEY=VALUE    a match parameter as the tournament sends it; overrides --params
  --params FILE.json   match parameters: one JSON object of text values
  --random-values FILE the tournament generator's values, one per line in [0, 1);
                       every match starts again at the file's first value
  --human POLICY       the human's seat: bot (default), random, first, or replay:FILE
                       (the human's decisions from a traced report), or exec:COMMAND
                       (an agent: COMMAND runs once through /bin/sh -c and gets one JSON
                       line per decision on its standard input, answering with one line,
                       {"pass": ["QS", "AH", "KH"]} or {"play": "2C"}, and one
                       {"type": "end", "report": {...}} line after each match; see the
                       README for the decision's keys)
  --agent-timeout SECONDS
                       how long the agent may take over an answer (default 10)
  --jobs N             play the matches on N worker processes (default 1; 0: one per core);
                       the lines come in seed order, the same bytes as with --jobs 1
  --matches-from FILE  the matches to play, one JSON line each, from FILE or (with -) from
                       standard input: {"seed": N, "params": {"KEY": "VALUE", ...}}, the
                       params (optional) over those of the command line; one report line
                       out per line in, each flushed at once
  --verify FILE        play each match of a traced report (or a results log's reports) again
                       from its seed and the human's decisions, and print one line for each
                       that differs; parameters and --elapsed, --think, --dt, --abandon-at,
                       --pauses and --random-values come from this command line, as given
                       when the report was made (a results line: its tournament's parameters)
  --elapsed SECONDS    play time already used when the clock starts (default 0); past
                       the match's length and its 1 s of grace the time runs out at once
  --think SECONDS      each of the human's decisions holds the clock that long (default 0)
  --dt SECONDS         the frame step while the human thinks or pauses (default 1/60)
  --abandon-at N       at its N-th decision (from 1) the human quits through the abort dialog
  --pauses N           before each of its first N decisions the human pauses for 1 s; from
                       the fourth request on the abort dialog opens and the human stays
  --trace              add the deals, passes and tricks to each hand
  --report FILE        write the match lines into FILE instead of standard output
  --summary            one summary line after the matches (alone: no match lines)
  --pretty             each match as readable text instead of its report line
  --verbose            the engine's information lines too (standard error)
exit status: 0 done, 1 a match failed or the output could not be written, 2 bad input,
             3 random values ran out, 4 illegal replay decision, 5 the agent failed (an
             illegal or malformed answer, an agent that exits or stays silent past
             --agent-timeout), 6 verify mismatches)";
}
