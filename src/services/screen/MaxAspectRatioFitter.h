#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"
#include "services/UtilityLogging.h"

// Keeps its panel from getting wider than maxAspectRatio (width / height) of its parent's
// height: the panel fills the parent's height and is centred horizontally. Checked when
// it starts, when enabled and every frame; redone only when the parent's rectangle or the
// ratio changed.
class MaxAspectRatioFitter : public platform::Component {
public:
    static constexpr float kDefaultMaxAspectRatio = 1000.0f;
    // Parents flatter than this are not fitted (the ratio would be meaningless).
    static constexpr float kMinParentHeight = 0.001f;

    Utility::ConditionalDebug DEBUG_MAXASPECTRATIOFITTER{false, "MaxAspectRatioFitter"};

    float maxAspectRatio() const { return _maxAspectRatio; }
    void SetMaxAspectRatio(float ratio);
    // The parent's rectangle last fitted to (zero until the first fit).
    platform::Rect lastMaxArea() const { return _lastMaxArea; }
    // Fits the panel now when the parent's rectangle changed.
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }
    // Forgets the last rectangle, so the panel is fitted again when re-enabled.
    void OnDisable() override { _lastMaxArea = {}; }

private:
    float _maxAspectRatio = kDefaultMaxAspectRatio;
    platform::Rect _lastMaxArea{};
};
