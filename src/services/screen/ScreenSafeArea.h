#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"
#include "services/UtilityLogging.h"

// Keeps its panel inside the platform's safe area (clear of notches and rounded corners):
// full width, and the part of the canvas's height that the safe area covers (a cut-out
// inside a letterbox bar costs the panel nothing). No safe area means the whole screen.
// Checked when it starts, when enabled and every frame; the layout is redone only when
// the safe area or the screen size changed.
class ScreenSafeArea : public platform::Component {
public:
    Utility::ConditionalDebug DEBUG_SCREENSAFE{true, "ScreenSafeArea"};

    // The area last applied (zero until the first fit).
    platform::Rect lastSafeArea() const { return _lastSafeArea; }
    // Fits the panel now when the area changed.
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }
    // Forgets the last area, so the panel is fitted again when re-enabled even if someone
    // moved it meanwhile.
    void OnDisable() override;

private:
    platform::Rect _lastSafeArea{};
    platform::Vector2 _lastScreenSize{};
};
