#include "app/hearts/TapReport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TutorialsSeen.h"
#include "PointerTaps.h"
#include "app/hearts/HeartsApp.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"

namespace {

using Json = nlohmann::json;

constexpr float kDt = 1.0f / 60.0f;
// The deal is on the table and the pass asked for well within this.
constexpr int kFramesToTheFirstRequest = 600;
// A tapped card has flown and the fan closed up.
constexpr int kFramesToSettle = 120;

// The hearts program played headless by taps at the points it prints, as a driver of
// the real window plays it.
class TapReportTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        MarkEveryTutorialSeen(std::getenv("HEARTS_DATA_DIR"));
        _cout = std::cout.rdbuf(_printed.rdbuf());
        HeartsArguments arguments;
        arguments.headless = true;
        arguments.seed = 3;
        arguments.printTaps = true;
        _app = std::make_unique<HeartsApp>(arguments);
        ASSERT_TRUE(_app->Start());
    }

    void TearDown() override {
        _app.reset();
        std::cout.rdbuf(_cout);
    }

    // The lines printed since the last call.
    std::vector<Json> NewLines() {
        std::vector<Json> lines;
        for (std::string line; std::getline(_printed, line);)
            lines.push_back(Json::parse(line));
        _printed.clear();
        return lines;
    }

    // Steps until a line that `wanted` takes is printed; every line printed meanwhile is
    // kept in `seen`.
    Json StepUntilLine(const std::function<bool(const Json&)>& wanted, int maxFrames) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            _app->Step(kDt);
            for (Json& line : NewLines()) {
                seen.push_back(line);
                if (wanted(line))
                    return line;
            }
        }
        ADD_FAILURE() << "no such line within " << maxFrames << " frames";
        return Json();
    }

    void Steps(int frames) {
        for (int frame = 0; frame < frames; ++frame)
            _app->Step(kDt);
    }

    // A press on one frame and its release on the next, at a printed window point.
    void Tap(const Json& point) {
        pointertaps::TapAt(
            *_app, {point.at("x").get<float>(),
                    static_cast<float>(platform::Screen::height()) - point.at("y").get<float>()});
    }

    std::vector<Json> seen;

private:
    std::stringstream _printed;
    std::streambuf* _cout = nullptr;
    std::unique_ptr<HeartsApp> _app;
};

bool IsRequest(const Json& line, const char* kind) {
    return line.contains("request") && line.at("kind") == kind;
}

std::set<std::string> CardsOf(const Json& line) {
    std::set<std::string> cards;
    for (const Json& tap : line.at("cards"))
        cards.insert(tap.at("card").get<std::string>());
    return cards;
}

TEST_F(TapReportTest, TapsAtThePrintedPointsMakeThePassAndThePlay) {
    Json line =
        StepUntilLine([](const Json& l) { return IsRequest(l, "pass"); }, kFramesToTheFirstRequest);
    ASSERT_FALSE(line.is_null());
    EXPECT_EQ(line.at("request"), 1);
    EXPECT_EQ(line.at("cards").size(), 13u);
    EXPECT_FALSE(line.contains("button"));

    std::set<std::string> tapped;
    for (int i = 0; i < 3; ++i) {
        const Json tap = line.at("cards").front();
        Tap(tap);
        tapped.insert(tap.at("card").get<std::string>());
        line = StepUntilLine(
            [&](const Json& l) {
                return IsRequest(l, "pass") && !CardsOf(l).contains(tap.at("card"));
            },
            kFramesToSettle);
        ASSERT_FALSE(line.is_null());
        // The placed cards are out of the fan; the rest may still be chosen.
        EXPECT_EQ(line.at("cards").size(), 13u - tapped.size());
    }
    if (!line.contains("button"))
        line = StepUntilLine([](const Json& l) { return l.contains("button"); }, kFramesToSettle);
    ASSERT_TRUE(line.contains("button")) << line.dump();
    Tap(line.at("button"));
    const Json passed =
        StepUntilLine([](const Json& l) { return l.contains("passed"); }, kFramesToSettle);
    ASSERT_FALSE(passed.is_null());
    EXPECT_EQ(passed.at("passed").get<std::set<std::string>>(), tapped);

    line =
        StepUntilLine([](const Json& l) { return IsRequest(l, "play"); }, kFramesToTheFirstRequest);
    ASSERT_FALSE(line.is_null());
    EXPECT_EQ(line.at("request"), 2);
    const Json tap = line.at("cards").back();
    Tap(tap);
    const Json played =
        StepUntilLine([](const Json& l) { return l.contains("played"); }, kFramesToSettle);
    ASSERT_FALSE(played.is_null());
    EXPECT_EQ(played.at("played"), tap.at("card"));
}

// Only a change makes a line: a driver waiting for the next one waits for a tap's effect.
TEST_F(TapReportTest, AStillTablePrintsItsRequestOnce) {
    ASSERT_FALSE(
        StepUntilLine([](const Json& l) { return IsRequest(l, "pass"); }, kFramesToTheFirstRequest)
            .is_null());
    Steps(kFramesToSettle);
    EXPECT_EQ(NewLines(), std::vector<Json>{});
    EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
