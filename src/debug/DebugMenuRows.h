#pragma once

#include <functional>
#include <string>

// What one control of a debug panel is bound to.

// A slider and the label beside it.
struct DebugSliderRow {
    std::string caption;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    // The range is only a guide: a current value above it raises the maximum.
    bool raiseMaximumToStart = false;
    // The value shown when the panel starts; none starts at the minimum.
    std::function<float()> read;
    // Where a change goes; none for a slider that changes nothing.
    std::function<void(float)> write;
    std::function<std::string(float)> label;
    // After a change the label shows what the setting kept (read again), not where the
    // slider went: a build that ignores the change shows the unchanged value.
    bool labelShowsSetting = false;
};

// An on/off switch.
struct DebugToggleRow {
    std::string caption;
    std::function<bool()> read;
    std::function<void(bool)> write;
};
