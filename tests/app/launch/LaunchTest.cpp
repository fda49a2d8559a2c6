/*
 * Runs a whole launch for the tests and reads its timings back from the captured log, where a line
 * holds the prefix, the step, " : " and the seconds.
 */
#include "LaunchTest.h"

#include <string>

#include "match/SkillzHandler.h"
#include "services/FullscreenFadeManager.h"

namespace {

constexpr std::string_view kTimingPrefix = "VANTOR :: Launch Time :: ";

}  // namespace

void LaunchTest::LaunchToThePreLobbyMenu() {
    Open();
    // A failure here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(StepUntil([] {
        return IsOpen(SkillzHandler::kPreSkillzMenuScene) &&
               FullscreenFadeManager::Instance()->IsClear();
    }));
}

std::vector<std::string> LaunchTest::TimingSteps() const {
    std::vector<std::string> steps;
    for (const std::string& line : log.Texts(platform::LogLevel::Info)) {
        // A line ending in "HUD Utils : 2.5" gives "HUD Utils".
        if (line.starts_with(kTimingPrefix))
            steps.push_back(
                line.substr(kTimingPrefix.size(), line.rfind(" : ") - kTimingPrefix.size()));
    }
    return steps;
}

float LaunchTest::TimingOf(std::string_view step) const {
    // The closing separator keeps a step from matching a longer one that begins alike.
    const std::string prefix = std::string(kTimingPrefix) + std::string(step) + " : ";
    for (const std::string& line : log.Texts(platform::LogLevel::Info)) {
        if (line.starts_with(prefix))
            return std::stof(line.substr(prefix.size()));
    }
    return -1.0f;
}
