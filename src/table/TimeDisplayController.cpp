/*
 * Writes the match clock's remaining time to a text on each update.
 */
#include "table/TimeDisplayController.h"

#include <algorithm>
#include <cstdio>

std::string TimeDisplayController::Format(float secondsLeft) {
    const int minutes = std::max(0, static_cast<int>(secondsLeft / 60.0f));
    const float rest = secondsLeft - static_cast<float>(minutes) * 60.0f;
    // 125.7 leaves 5.7 after 2 minutes and is cut to "2:05"; -0.5 gives 0 minutes and a rest
    // raised to 0.
    const int seconds = static_cast<int>(std::clamp(rest, 0.0f, 59.0f));
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", minutes, seconds);
    return text;
}

void TimeDisplayController::Update() {
    const MatchTimeController* clock = _matchTimeController.Get();
    platform::Text* text = _textMinTimeDisplay.Get();
    if (clock != nullptr && text != nullptr)
        text->SetText(Format(clock->timeRemainingForPlay()));
}
