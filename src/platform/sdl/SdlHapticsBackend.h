#pragma once

#include <memory>
#include <string>

#include "platform/haptics/HapticsBackend.h"

namespace platform {

// Rumbles the first game controller that can, else the first haptic device with a
// rumble effect; with neither attached, triggering does nothing. Each pattern plays as
// HapticRumble::For describes. The device is chosen once, when the backend is made.
class SdlHapticsBackend : public HapticsBackend {
public:
    SdlHapticsBackend();
    ~SdlHapticsBackend() override;
    SdlHapticsBackend(const SdlHapticsBackend&) = delete;
    SdlHapticsBackend& operator=(const SdlHapticsBackend&) = delete;

    void Trigger(HapticPattern pattern) override;

    bool HasDevice() const { return _device != nullptr; }
    // Empty without a device.
    const std::string& DeviceName() const { return _deviceName; }

private:
    class Device;
    std::unique_ptr<Device> _device;
    std::string _deviceName;
    bool _subsystemsUp = false;
};

}  // namespace platform
