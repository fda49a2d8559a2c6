#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/ObjectRef.h"
#include "services/FullscreenFade.h"
#include "services/Manager.h"

// The persistent register of the full-screen fades, addressed by name. Every operation
// naming a fade that is not registered does nothing.
class FullscreenFadeManager : public Manager {
public:
    static constexpr const char* kFullWhiteFadeName = "fullwhite";
    static constexpr const char* kFullBlackFadeName = "fullblack";

    // The registered manager, or null (callers check).
    static FullscreenFadeManager* Instance();
    // A manager exists, has started, and both "fullwhite" and "fullblack" are registered.
    static bool fullscreenFadeManagerReady();

    // Called by each fade when it starts; a name taken already fails and is not
    // registered.
    void RegisterFade(FullscreenFade& fade);

    void RequestFullscreen(std::string_view name);
    void RequestFullscreenWhite() { RequestFullscreen(kFullWhiteFadeName); }
    void RequestFullscreenBlack() { RequestFullscreen(kFullBlackFadeName); }
    void RemoveAnyFullscreen();

    void FadeToFull(std::string_view name, float seconds);
    void FadeToFullWhite(float seconds) { FadeToFull(kFullWhiteFadeName, seconds); }
    void FadeToFullBlack(float seconds) { FadeToFull(kFullBlackFadeName, seconds); }
    // Every registered fade fades out.
    void FadeToClear(float seconds);
    void FadeToClear(std::string_view name, float seconds);
    void FadeToFullThenBackToClear(std::string_view name, float seconds);
    void FadeToFullWhiteThenBackToClear(float seconds) {
        FadeToFullThenBackToClear(kFullWhiteFadeName, seconds);
    }
    void FadeToFullBlackThenBackToClear(float seconds) {
        FadeToFullThenBackToClear(kFullBlackFadeName, seconds);
    }

    // Every fade is clear.
    bool IsClear() const;
    // A fade sequence runs.
    bool IsFading() const;
    // Every fade stops and becomes clear with its panel off.
    void PrepareForRTUI();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The live registered fade of that name, or null.
    FullscreenFade* Find(std::string_view name) const;
    void ForEachFade(const std::function<void(FullscreenFade&)>& action) const;

    std::map<std::string, platform::ObjectRef<FullscreenFade>, std::less<>> _fades;
    bool _startCompleted = false;
    bool _fullscreenFadeManagerReady = false;
};
