#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/Image.h"

// Shows a mask image on screens of one aspect ratio (either orientation). An authoring
// aid: it removes its own object when created, so it only ever runs in the frame it
// appears.
class IphoneXNotch : public platform::Component {
public:
    static constexpr float kDefaultTargetRatio = 2.1653333f;
    static constexpr float kDefaultDelta = 0.001f;

    platform::ObjectRef<platform::Image> maskImage;
    float targetRatio = kDefaultTargetRatio;
    float delta = kDefaultDelta;

    // The ratio width / height, or its inverse, lies strictly within targetRatio ± delta.
    bool MatchesScreenRatio(float width, float height) const;

protected:
    void Awake() override;
    void Update() override;
};
