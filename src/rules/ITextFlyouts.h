#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Vector3.h"

// Short floating texts by style, as the score controller requests them; the table's
// flyout manager shows them. A style no container supports is ignored there.
class ITextFlyouts {
public:
    static constexpr std::string_view scoreIncrement = "scoreIncrement";
    static constexpr std::string_view scoreDecrement = "scoreDecrement";
    static constexpr std::string_view scoreIncrementGolden = "scoreIncrementGolden";

    virtual ~ITextFlyouts() = default;

    // One text that starts at `initialPosition` (when set) and travels to `finalPosition`
    // (when set); positions are in world space.
    virtual void RequestTextFlyout(std::string_view style, std::string_view msg,
                                   std::optional<platform::Vector3> initialPosition,
                                   std::optional<platform::Vector3> finalPosition) = 0;
    // The same with a second text.
    virtual void RequestTextFlyout(std::string_view style, std::string_view msg,
                                   std::string_view msg2,
                                   std::optional<platform::Vector3> initialPosition,
                                   std::optional<platform::Vector3> finalPosition) = 0;

protected:
    ITextFlyouts() = default;
    ITextFlyouts(const ITextFlyouts&) = default;
    ITextFlyouts& operator=(const ITextFlyouts&) = default;
};
