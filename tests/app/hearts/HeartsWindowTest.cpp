// hearts in a real X window: Xvfb is the display, xdotool's mouse plays the pass and the
// first card at the points that --print-taps gives, the screen's framebuffer is the
// screenshot, and a window manager's close ends the run. Skipped without Xvfb or
// xdotool; every wait has a time limit.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "LineReader.h"
#include "TutorialsSeen.h"
#include "WindowManagerClose.h"
#include "XvfbFramebuffer.h"
#include "app/scenes/TableLayout.h"
#include "platform/ui/CameraView.h"

namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;
using namespace std::chrono_literals;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// Plays in the first location: its felt is green.
constexpr std::uint32_t kSeed = 4;
// Limits for a loaded machine and a sanitized build: the whole run takes some seven
// seconds, the deal most of it, and a tapped card flies for well under one.
constexpr auto kFirstRequestWait = 20s;
constexpr auto kStepWait = 10s;
// The empty slot is felt; a card's face is mostly paper, ink and all.
constexpr double kCardInSlot = 0.5;
// The last trick's four small cards cover about a third of its panel.
constexpr double kCardsInLastTrick = 0.15;

bool OnPath(const std::string& program) {
    std::istringstream path(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "");
    for (std::string folder; std::getline(path, folder, ':');) {
        if (access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

// A rectangle of window pixels.
struct Area {
    int left;
    int top;
    int width;
    int height;
};

std::vector<std::uint32_t> Pixels(const XvfbFramebuffer& screen, const Area& area) {
    std::vector<std::uint32_t> pixels;
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x)
            pixels.push_back(screen.Pixel(x, y));
    }
    return pixels;
}

int Red(std::uint32_t pixel) {
    return static_cast<int>(pixel >> 16 & 0xff);
}
int Green(std::uint32_t pixel) {
    return static_cast<int>(pixel >> 8 & 0xff);
}
int Blue(std::uint32_t pixel) {
    return static_cast<int>(pixel & 0xff);
}
// White paper or the cream of a court card's picture.
bool IsPaper(std::uint32_t pixel) {
    return Red(pixel) > 200 && Green(pixel) > 200 && Blue(pixel) > 150;
}

// The inner half of the human's trick slot, where the table layout puts it on the
// canvas scaled to the window.
// A rectangle of canvas units around `centre` (from the canvas's middle), in window pixels.
Area CanvasArea(platform::Vector2 centre, platform::Vector2 size) {
    const float scale = static_cast<float>(kWidth) / platform::kCanvasReferenceSize.x;
    const platform::Vector2 point = platform::kCanvasReferenceSize * TableLayout::kCentre + centre;
    const float centreX = point.x * scale;
    const float centreY = (platform::kCanvasReferenceSize.y - point.y) * scale;
    return {static_cast<int>(centreX - size.x * scale / 2.0f),
            static_cast<int>(centreY - size.y * scale / 2.0f), static_cast<int>(size.x * scale),
            static_cast<int>(size.y * scale)};
}

// The middle of the human's trick slot, where a card lying in it shows its paper.
Area HumanTrickSlot() {
    return CanvasArea(TableLayout::kHumanSeat.trickSlot, TableLayout::kTrickSlotSize * 0.5f);
}

double PaperShare(const XvfbFramebuffer& screen, const Area& area) {
    int paper = 0;
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x)
            paper += IsPaper(screen.Pixel(x, y)) ? 1 : 0;
    }
    return static_cast<double>(paper) / (area.width * area.height);
}

class HeartsWindow : public testing::Test {
protected:
    void SetUp() override {
        if (!OnPath("Xvfb") || !OnPath("xdotool"))
            GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/setup installs both): "
                            "the run in a real X window is skipped";
        _folder = std::getenv("HEARTS_DATA_DIR");
        // The mouse plays the pass and a card; no tutorial waits for it.
        MarkEveryTutorialSeen(_folder);
        StartDisplay();
    }

    void StartDisplay() {
        int displayPipe[2];
        ASSERT_EQ(pipe(displayPipe), 0);
        const std::string fbdir = (_folder / "fb").string();
        std::filesystem::create_directories(fbdir);
        _xvfb = std::make_unique<ChildProcess>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(displayPipe[1]),
                                     "-screen", "0",
                                     std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24",
                                     "-fbdir", fbdir, "-nolisten", "tcp"},
            std::vector<std::string>{}, -1, (_folder / "xvfb.log").string());
        close(displayPipe[1]);
        ASSERT_TRUE(_xvfb->started());
        LineReader display(displayPipe[0]);
        const std::optional<std::string> number = display.Next(Clock::now() + kStepWait);
        close(displayPipe[0]);
        ASSERT_TRUE(number) << "Xvfb gave no display number";
        _display = ":" + *number;
        _framebuffer = fbdir + "/Xvfb_screen0";
    }

    // xdotool on the test's display; its output, or nothing when it failed or hung.
    std::optional<std::string> Xdotool(const std::vector<std::string>& args,
                                       std::chrono::milliseconds limit = kStepWait) {
        int out[2];
        if (pipe(out) != 0)
            return std::nullopt;
        std::vector<std::string> argv{"xdotool"};
        argv.insert(argv.end(), args.begin(), args.end());
        ChildProcess tool(argv, {"DISPLAY=" + _display}, out[1]);
        close(out[1]);
        LineReader reader(out[0]);
        std::string text;
        const auto deadline = Clock::now() + limit;
        while (const std::optional<std::string> line = reader.Next(deadline))
            text += *line + "\n";
        close(out[0]);
        const std::optional<int> status = tool.Wait(1s);
        if (status != 0)
            return std::nullopt;
        return text;
    }

    // A press and a release a moment later, as a finger's tap.
    // The screen, read until `area` shows more than `paper` of card paper and no longer
    // changes, or the wait runs out.
    std::optional<XvfbFramebuffer> ReadStill(const Area& area, double paper) const {
        std::optional<XvfbFramebuffer> screen;
        std::vector<std::uint32_t> before;
        for (const auto deadline = Clock::now() + kStepWait; Clock::now() < deadline;) {
            screen.emplace(_framebuffer);
            if (!screen->loaded())
                break;
            std::vector<std::uint32_t> now = Pixels(*screen, area);
            if (now == before && PaperShare(*screen, area) > paper)
                break;
            before = std::move(now);
            std::this_thread::sleep_for(100ms);
        }
        return screen;
    }

    void Tap(const Json& point) {
        ASSERT_TRUE(
            Xdotool({"mousemove", "--window", _window, std::to_string(point.at("x").get<int>()),
                     std::to_string(point.at("y").get<int>()), "mousedown", "1", "sleep", "0.1",
                     "mouseup", "1"}))
            << "xdotool could not tap at " << point.dump();
    }

    // The next line of hearts' output that `wanted` takes.
    Json WaitForLine(const std::function<bool(const Json&)>& wanted,
                     std::chrono::milliseconds limit, const std::string& what) {
        const auto deadline = Clock::now() + limit;
        while (const std::optional<std::string> line = _output->Next(deadline)) {
            Json parsed = Json::parse(*line, nullptr, false);
            if (!parsed.is_discarded() && wanted(parsed))
                return parsed;
        }
        ADD_FAILURE() << "hearts printed no " << what << " in time; its log ends:\n" << LogTail();
        return Json();
    }

    std::string LogTail() const {
        std::ifstream in(_folder / "hearts.log");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        std::string tail;
        for (std::size_t i = lines.size() > 20 ? lines.size() - 20 : 0; i < lines.size(); ++i)
            tail += lines[i] + "\n";
        return tail;
    }

    std::filesystem::path _folder;
    std::unique_ptr<ChildProcess> _xvfb;
    std::string _display;
    std::string _framebuffer;
    std::string _window;
    std::unique_ptr<LineReader> _output;
};

bool IsRequest(const Json& line, const char* kind) {
    return line.contains("request") && line.value("kind", "") == kind;
}

bool ListsCard(const Json& line, const std::string& card) {
    for (const Json& tap : line.at("cards")) {
        if (tap.at("card") == card)
            return true;
    }
    return false;
}

// The first card of the line not tapped yet.
const Json* Untapped(const Json& line, const std::set<std::string>& tapped) {
    for (const Json& tap : line.at("cards")) {
        if (!tapped.contains(tap.at("card").get<std::string>()))
            return &tap;
    }
    return nullptr;
}

TEST_F(HeartsWindow, MousePassesThreeCardsAndPlaysOneThenTheCloseButtonEndsTheRun) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    // In a sanitized build the leak check stays with the headless tests: the X, D-Bus and
    // GL libraries that SDL loads leave memory at exit, some in modules already unloaded
    // (no suppression can name them).
    ChildProcess hearts({HEARTS_PATH, "--print-taps", "--seed", std::to_string(kSeed)},
                        {"DISPLAY=" + _display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                         "ASAN_OPTIONS=detect_leaks=0"},
                        out[1], (_folder / "hearts.log").string());
    close(out[1]);
    ASSERT_TRUE(hearts.started());
    _output = std::make_unique<LineReader>(out[0]);

    const std::optional<std::string> found =
        Xdotool({"search", "--sync", "--name", "^Hearts$"}, kFirstRequestWait);
    ASSERT_TRUE(found && !found->empty()) << "no window named Hearts\n" << LogTail();
    _window = found->substr(0, found->find('\n'));

    // The pass: three cards, each from the line printed once the last tap has settled.
    std::set<std::string> tapped;
    Json line = WaitForLine([](const Json& l) { return IsRequest(l, "pass"); }, kFirstRequestWait,
                            "pass request");
    ASSERT_FALSE(line.is_null());
    for (int i = 0; i < 3; ++i) {
        const Json* tap = Untapped(line, tapped);
        ASSERT_NE(tap, nullptr) << line.dump();
        const std::string card = tap->at("card");
        Tap(*tap);
        tapped.insert(card);
        // Placed: it has left the fan, and the fan's other cards have settled again.
        line =
            WaitForLine([&](const Json& l) { return IsRequest(l, "pass") && !ListsCard(l, card); },
                        kStepWait, "pass line without " + card);
        ASSERT_FALSE(line.is_null());
    }
    if (!line.contains("button"))
        line =
            WaitForLine([](const Json& l) { return IsRequest(l, "pass") && l.contains("button"); },
                        kStepWait, "pass button");
    ASSERT_TRUE(line.contains("button")) << line.dump();
    Tap(line.at("button"));
    const Json passed =
        WaitForLine([](const Json& l) { return l.contains("passed"); }, kStepWait, "pass");
    ASSERT_FALSE(passed.is_null());
    EXPECT_EQ(passed.at("passed").get<std::set<std::string>>(), tapped);

    // The first card the human plays: any that the request lists is legal.
    line = WaitForLine([](const Json& l) { return IsRequest(l, "play"); }, kFirstRequestWait,
                       "play request");
    ASSERT_FALSE(line.is_null());
    ASSERT_FALSE(line.at("cards").empty()) << line.dump();
    const Json& play = line.at("cards").front();
    Tap(play);
    const Json played =
        WaitForLine([](const Json& l) { return l.contains("played"); }, kStepWait, "play");
    ASSERT_FALSE(played.is_null());
    EXPECT_EQ(played.at("played"), play.at("card"));

    // The played card lands in the human's trick slot: the screen is read until the slot
    // shows a card that no longer moves.
    const Area slot = HumanTrickSlot();
    std::optional<XvfbFramebuffer> screen = ReadStill(slot, kCardInSlot);
    ASSERT_TRUE(screen && screen->loaded()) << "no framebuffer in " << _framebuffer;
    if (PaperShare(*screen, slot) <= kCardInSlot) {
        // On a slow machine the trick may be collected before the screen is read: the
        // human's pile then shows it again.
        const platform::Vector2 pile =
            TableLayout::kHumanSeat.discardPilePosition +
            platform::Vector2{0.0f, -platform::kCanvasReferenceSize.y / 2.0f};
        const Area pileArea = CanvasArea(pile, TableLayout::kDiscardPileSize);
        Tap(Json{{"x", pileArea.left + pileArea.width / 2},
                 {"y", pileArea.top + pileArea.height / 2}});
        const Area panel =
            CanvasArea(TableLayout::kLastTrickPanelPosition, TableLayout::kLastTrickPanelSize);
        screen = ReadStill(panel, kCardsInLastTrick);
        ASSERT_TRUE(screen && screen->loaded()) << "no framebuffer in " << _framebuffer;
        EXPECT_GT(PaperShare(*screen, panel), kCardsInLastTrick)
            << "the played card is neither in the trick slot nor in the last trick";
    }
    const std::string shot = (std::filesystem::current_path() / "hearts-window.png").string();
    EXPECT_TRUE(screen->SavePng(shot)) << IMG_GetError();
    EXPECT_EQ(screen->width(), kWidth);
    EXPECT_EQ(screen->height(), kHeight);
    // Green felt between the top and the left seats.
    const std::uint32_t felt = screen->Pixel(150, 200);
    EXPECT_GT(Green(felt), Red(felt) + 40) << shot;
    EXPECT_GT(Green(felt), Blue(felt) + 40) << shot;

    ASSERT_TRUE(SendWindowManagerClose(_display, std::stoul(_window)));
    EXPECT_EQ(hearts.Wait(5s), 0) << LogTail();
    close(out[0]);
}

}  // namespace
