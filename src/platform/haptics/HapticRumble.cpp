/*
 * Holds the table that turns a pattern into a single pulse, from 15 ms at strength 0.2 up to 400
 * ms at full strength.
 */
#include "platform/haptics/HapticRumble.h"

namespace platform {

HapticRumble HapticRumble::For(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::DefaultVibration:
            return {1.0f, 400};
        case HapticPattern::Selection:
            return {0.2f, 15};
        case HapticPattern::Success:
            return {0.5f, 120};
        case HapticPattern::Warning:
            return {0.7f, 180};
        case HapticPattern::Failure:
            return {0.9f, 260};
        case HapticPattern::LightImpact:
            return {0.3f, 25};
        case HapticPattern::MediumImpact:
            return {0.55f, 40};
        case HapticPattern::HeavyImpact:
            return {0.85f, 60};
    }
    // A value outside the enumerators gets the default members: strength 0 for 0 ms.
    return {};
}

}  // namespace platform
