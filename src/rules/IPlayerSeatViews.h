#pragma once

#include <optional>

#include "platform/core/Vector3.h"

class BasePlayer;

// The table's seats as the score trackers use them: where a player's score flyouts
// start, the bot characters' expressions and the trick counters. The table registers
// its seats while it shows a match; without a table (the simulator, most tests) every
// request does nothing and there is no flyout source.
class IPlayerSeatViews {
public:
    virtual ~IPlayerSeatViews() = default;

    virtual std::optional<platform::Vector3> ScoreFlyoutSource(const BasePlayer& player) const = 0;
    virtual void ShowSadExpression(const BasePlayer& player) = 0;
    virtual void ShowHappyExpression(const BasePlayer& player) = 0;
    // The seat shows the player's penalty points of the hand again.
    virtual void RefreshTrickCounter(const BasePlayer& player) = 0;

    // The registered seats, or a stand-in that shows nothing.
    static IPlayerSeatViews& Current();
    // Null unregisters. Not owned: the table keeps the seats alive while registered.
    static void SetCurrent(IPlayerSeatViews* seats);

protected:
    IPlayerSeatViews() = default;
    IPlayerSeatViews(const IPlayerSeatViews&) = default;
    IPlayerSeatViews& operator=(const IPlayerSeatViews&) = default;
};
