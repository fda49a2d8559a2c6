#pragma once

namespace platform {

// The feedback the haptics package can give: the device's plain vibration and the
// named patterns of the phones' feedback generators.
enum class HapticPattern {
    DefaultVibration = 0,
    Selection = 1,
    Success = 2,
    Warning = 3,
    Failure = 4,
    LightImpact = 5,
    MediumImpact = 6,
    HeavyImpact = 7,
};

// "Selection", "HeavyImpact", ... for logs and test output.
const char* HapticPatternName(HapticPattern pattern);

}  // namespace platform
