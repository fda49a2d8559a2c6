// Runs the hearts-sim program itself, as a user would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct RunResult {
    int exitCode;
    std::string output;
};

// Runs hearts-sim with the arguments; stderr is kept only when asked for.
RunResult RunSim(const std::string& arguments, bool withStderr = false) {
    const std::string command = std::string("'") + HEARTS_SIM_PATH + "' " + arguments +
                                (withStderr ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return {-1, ""};
    std::string output;
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, read);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// "You: ♣ Two, ♦ Five" -> {"♣ Two", "♦ Five"}
std::vector<std::string> CardsOf(const std::string& line) {
    std::vector<std::string> cards;
    std::size_t start = line.find(": ") + 2;
    while (start < line.size()) {
        const std::size_t end = std::min(line.find(", ", start), line.size());
        cards.push_back(line.substr(start, end - start));
        start = end + 2;
    }
    return cards;
}

}  // namespace

TEST(HeartsSim, SameSeedPrintsTheSameFourHandsOfThirteen) {
    const RunResult first = RunSim("--seed 7");
    const RunResult second = RunSim("--seed 7");
    ASSERT_EQ(first.exitCode, 0);
    ASSERT_EQ(second.exitCode, 0);
    EXPECT_EQ(first.output, second.output);

    const std::vector<std::string> lines = Lines(first.output);
    ASSERT_EQ(lines.size(), 4u);
    const char* seats[] = {"You: ", "Bot1: ", "Bot2: ", "Bot3: "};
    std::set<std::string> dealt;
    for (std::size_t seat = 0; seat < lines.size(); ++seat) {
        SCOPED_TRACE(lines[seat]);
        EXPECT_EQ(lines[seat].rfind(seats[seat], 0), 0u);
        const std::vector<std::string> cards = CardsOf(lines[seat]);
        EXPECT_EQ(cards.size(), 13u);
        dealt.insert(cards.begin(), cards.end());
    }
    EXPECT_EQ(dealt.size(), 52u);
}

// Computed once by a separate implementation of the generator, the formula and
// the shuffle; a change here deals every tournament entrant different cards.
TEST(HeartsSim, SeedOneDealsThePinnedHand) {
    const RunResult result = RunSim("");
    ASSERT_EQ(result.exitCode, 0);
    const std::vector<std::string> lines = Lines(result.output);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0],
              "You: \u2663 Three, \u2663 Six, \u2663 Eight, \u2663 Jack, \u2663 King, "
              "\u2666 Two, \u2666 Three, \u2666 Eight, \u2666 Ten, \u2660 Three, \u2660 Ace, "
              "\u2665 Jack, \u2665 Ace");
    EXPECT_NE(RunSim("--seed 2").output, result.output);
}

TEST(HeartsSim, BadArgumentsPrintUsageAndExitTwo) {
    for (const char* arguments : {"--bogus", "--seed x", "--seed -3", "--seed 99999999999"}) {
        SCOPED_TRACE(arguments);
        const RunResult result = RunSim(arguments, true);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.output.find("usage: hearts-sim"), std::string::npos);
    }
}

TEST(HeartsSim, HelpPrintsUsageAndSucceeds) {
    const RunResult result = RunSim("--help");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, "usage: hearts-sim [--seed N] [--help]\n");
}
