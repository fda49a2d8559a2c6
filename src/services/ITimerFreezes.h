#pragma once

#include <string_view>

// The match clock's named freezes, as the app services see them: the clock lives in a
// higher layer and implements this.
class ITimerFreezes {
public:
    virtual ~ITimerFreezes() = default;

    // Holds the clock until the freeze is cancelled by name; returns its reference.
    // `unpaired` has no effect.
    virtual int FreezeTimerNamed(std::string_view freezeName, bool unpaired) = 0;
    // Nothing when that name is not frozen.
    virtual void CancelFreeze(std::string_view freezeName) = 0;
};
