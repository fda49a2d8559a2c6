#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Sequence.h"
#include "platform/core/SequenceHandle.h"
#include "services/eFadeMode.h"

namespace platform {
class CanvasGroup;
}

// One full-screen colour, addressed by name through FullscreenFadeManager. Its object's
// canvas group alpha is the fade's opacity; the coloured panel is a child object, active
// while the fade is visible or fading (the fade's own object stays active so its
// sequence can run). Registers with the manager when it starts.
// Starting any fade or jump first stops the fade in progress.
class FullscreenFade : public platform::Component {
public:
    // Set by the scene: non-empty, lower-case, without spaces.
    std::string fadeName;
    platform::ObjectRef<platform::GameObject> fadePanel;

    // Opaque at once.
    void RequestFullscreen();
    // Clear at once, panel off.
    void RemoveAnyFullscreen();
    void PrepareForRTUI();
    void StopFade();
    // From clear when the panel was off, else from the current opacity.
    void FadeToFull(float seconds);
    void FadeToClear(float seconds);
    // Fades in, holds at full for as long as the fade in would take from zero to the
    // opacity it started at, then fades out.
    void FadeToFullThenBackToClear(float seconds);
    // No fade running and opacity at most 0.001.
    bool IsClear() const;
    bool IsFading() const;

    float opacity() const;

protected:
    void Awake() override;
    void Start() override;

private:
    void StartFade(eFadeMode mode, float seconds);
    platform::Sequence FadeRoutine(eFadeMode mode, float seconds);
    void SetPanelActive(bool active);
    void SetOpacity(float opacity);

    platform::CanvasGroup* _group = nullptr;
    platform::SequenceHandle _fadeHandler;
};
