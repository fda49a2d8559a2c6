#pragma once

#include <functional>

#include "engine/events/IEventInfo.h"

class BasePlayer;

// The winner of a complete trick. The table calls AnimationCallBack exactly
// once, with WinnerIndex, when the winner's highlight has finished.
struct TrickWinnerInfo : IEventInfo {
    const BasePlayer* TrickWinner = nullptr;
    int WinnerIndex = 0;
    std::function<void(int)> AnimationCallBack;
};
