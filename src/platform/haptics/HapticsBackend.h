#pragma once

#include "platform/haptics/HapticPattern.h"

namespace platform {

// What actually vibrates. NullHapticsBackend records; a phone backend drives the device.
class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    virtual void Trigger(HapticPattern pattern) = 0;
};

}  // namespace platform
