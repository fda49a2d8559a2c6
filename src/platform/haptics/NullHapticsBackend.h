#pragma once

#include <vector>

#include "platform/haptics/HapticsBackend.h"

namespace platform {

// Feels nothing; records every pattern so tests can assert which were asked for.
class NullHapticsBackend : public HapticsBackend {
public:
    void Trigger(HapticPattern pattern) override { _triggered.push_back(pattern); }

    const std::vector<HapticPattern>& Triggered() const { return _triggered; }
    void Clear() { _triggered.clear(); }

private:
    std::vector<HapticPattern> _triggered;
};

}  // namespace platform
