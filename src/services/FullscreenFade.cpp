/*
 * Drives the opacity of one full-screen panel, at once or over several frames. The fade calls go
 * through StartFade, which stops the running sequence, readies the panel and starts FadeRoutine;
 * that adds a signed rate times the frame time to the canvas group's alpha until it passes the
 * target. Progress is kept in the alpha itself, so a fade that replaces another carries on from
 * where it stopped. _fadeHandler tells whether a fade runs, and IsFading and IsClear read it.
 */
#include "services/FullscreenFade.h"

#include "platform/core/SequenceWaits.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "services/FullscreenFadeManager.h"
#include "services/Utility_Assert.h"

namespace {

// Below this a fade takes the fastest rate instead of dividing by (almost) zero.
constexpr float kShortestFadeSeconds = 0.01f;
constexpr float kFastestRatePerSecond = 50.0f;
constexpr float kClearOpacity = 0.001f;

}  // namespace

void FullscreenFade::Awake() {
    _group = gameObject().GetComponent<platform::CanvasGroup>();
    if (_group == nullptr)
        _group = &gameObject().AddComponent<platform::CanvasGroup>();
    SetPanelActive(false);
}

void FullscreenFade::Start() {
    if (FullscreenFadeManager* manager = FullscreenFadeManager::Instance())
        manager->RegisterFade(*this);
}

void FullscreenFade::RequestFullscreen() {
    StopFade();
    SetPanelActive(true);
    SetOpacity(1.0f);
}

void FullscreenFade::RemoveAnyFullscreen() {
    SetPanelActive(false);
    // The sequence must stop before the opacity is set, or its next step would write over the
    // zero.
    StopFade();
    SetOpacity(0.0f);
}

void FullscreenFade::PrepareForRTUI() {
    RemoveAnyFullscreen();
}

void FullscreenFade::StopFade() {
    StopSequence(_fadeHandler);
    _fadeHandler = {};
}

void FullscreenFade::FadeToFull(float seconds) {
    StartFade(eFadeMode::eToFull, seconds);
}

void FullscreenFade::FadeToClear(float seconds) {
    StartFade(eFadeMode::eToClear, seconds);
}

void FullscreenFade::FadeToFullThenBackToClear(float seconds) {
    StartFade(eFadeMode::eToFullThenClear, seconds);
}

bool FullscreenFade::IsClear() const {
    return !_fadeHandler.IsRunning() && opacity() <= kClearOpacity;
}

bool FullscreenFade::IsFading() const {
    return _fadeHandler.IsRunning();
}

float FullscreenFade::opacity() const {
    return _group != nullptr ? _group->alpha() : 0.0f;
}

void FullscreenFade::StartFade(eFadeMode mode, float seconds) {
    StopFade();
    if (mode != eFadeMode::eToClear) {
        // A panel that was off may still hold an old opacity.
        if (fadePanel && !fadePanel->activeSelf())
            SetOpacity(0.0f);
        SetPanelActive(true);
    }
    _fadeHandler = StartSequence(FadeRoutine(mode, seconds));
}

platform::Sequence FullscreenFade::FadeRoutine(eFadeMode mode, float seconds) {
    // 0.5 s gives 2 per second; at 0.01 s or less the rate is 50, a full fade in 0.02 s.
    float rate = seconds > kShortestFadeSeconds ? 1.0f / seconds : kFastestRatePerSecond;
    float target = 1.0f;
    if (mode == eFadeMode::eToClear) {
        target = 0.0f;
        rate = -rate;
    }
    // Taken before the first step changes the opacity: starting at 0.25 with 2 s, the rate is 0.5
    // and the hold 0.5 s; from zero there is no hold.
    const float holdSeconds = mode == eFadeMode::eToFullThenClear ? opacity() / rate : 0.0f;
    co_await platform::NextFrame();

    bool done = false;
    while (!done) {
        float next = opacity() + platform::Time::deltaTime() * rate;
        switch (mode) {
            case eFadeMode::eToFull:
                if (next > 1.0f) {
                    next = 1.0f;
                    done = true;
                }
                break;
            case eFadeMode::eToClear:
                if (next < 0.0f) {
                    next = 0.0f;
                    done = true;
                    SetPanelActive(false);
                }
                break;
            case eFadeMode::eToFullThenClear:
                // target tells the two halves apart: 1 while rising, 0 once the rate has turned
                // negative.
                if (target > 0.0f && next > 1.0f) {
                    next = 1.0f;
                    target = 0.0f;
                    rate = -rate;
                    if (holdSeconds > 0.0f) {
                        // The common SetOpacity below is reached only after the hold, so full
                        // opacity has to be set here.
                        SetOpacity(1.0f);
                        co_await platform::Seconds(holdSeconds);
                    }
                } else if (target <= 0.0f && next < 0.0f) {
                    next = 0.0f;
                    done = true;
                    SetPanelActive(false);
                }
                break;
            default:
                Utility_Assert::Fail("unexpected fadeMode found");
                done = true;
                break;
        }
        SetOpacity(next);
        co_await platform::NextFrame();
    }
    // Cleared a frame after the last opacity was set, so IsFading still holds during the frame
    // that finishes the fade.
    _fadeHandler = {};
    co_await platform::NextFrame();
}

void FullscreenFade::SetPanelActive(bool active) {
    if (fadePanel)
        fadePanel->SetActive(active);
}

void FullscreenFade::SetOpacity(float value) {
    if (_group != nullptr)
        _group->SetAlpha(value);
}
