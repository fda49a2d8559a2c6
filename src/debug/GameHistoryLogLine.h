#pragma once

#include "platform/core/Component.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

// One line of the game-history list: its text over its background.
class GameHistoryLogLine : public platform::Component {
public:
    GameHistoryLogLine(platform::Text& logText, platform::Image& background)
        : LogText(&logText), Background(&background) {}

    platform::Text* LogText;
    platform::Image* Background;
};
