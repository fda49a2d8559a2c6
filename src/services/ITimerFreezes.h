#pragma once

#include <string_view>

// Freezes of the match clock by name, for the services that hold the clock while they
// show (the match clock implements it; services cannot reach the match itself).
class ITimerFreezes {
public:
    virtual ~ITimerFreezes() = default;

    // Returns the freeze's reference.
    virtual int FreezeTimerNamed(std::string_view freezeName, bool unpaired) = 0;
    virtual void CancelFreeze(std::string_view freezeName) = 0;

protected:
    ITimerFreezes() = default;
    ITimerFreezes(const ITimerFreezes&) = default;
    ITimerFreezes& operator=(const ITimerFreezes&) = default;
};
