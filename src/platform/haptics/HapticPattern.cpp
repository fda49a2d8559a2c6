/*
 * Maps each pattern to a string literal, so the returned pointer stays valid for the whole run and
 * must not be freed.
 */
#include "platform/haptics/HapticPattern.h"

namespace platform {

const char* HapticPatternName(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::DefaultVibration:
            return "DefaultVibration";
        case HapticPattern::Selection:
            return "Selection";
        case HapticPattern::Success:
            return "Success";
        case HapticPattern::Warning:
            return "Warning";
        case HapticPattern::Failure:
            return "Failure";
        case HapticPattern::LightImpact:
            return "LightImpact";
        case HapticPattern::MediumImpact:
            return "MediumImpact";
        case HapticPattern::HeavyImpact:
            return "HeavyImpact";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

}  // namespace platform
