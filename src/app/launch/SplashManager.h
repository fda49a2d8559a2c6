#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Sequence.h"
#include "platform/core/SequenceHandle.h"
#include "services/UtilityLogging.h"

namespace platform {
class CanvasGroup;
class VideoPlayer;
}  // namespace platform

// The splash of "Framework - Splash": plays the maker's clip once and reports when it has
// finished or failed (a clip that is missing or cannot be decoded ends the wait at once).
// The launch flow takes the splash down with RemoveSplash, which destroys the splash's
// object, at once or after fading its group out. One registered instance: a second one
// logs "SplashManager recreation attempt".
class SplashManager : public platform::Component {
public:
    static inline Utility::ConditionalDebug DEBUG_SPLASH_FLOW{false, "Splash Flow"};
    // Under the streaming-assets folder (the assets folder here).
    static constexpr const char* kVideoFile = "/VantorSplashLogo.mp4";
    // Fades shorter than this take the splash down at once.
    static constexpr float kShortestFade = 0.01f;

    // The registered splash, or null.
    static SplashManager* Instance();
    // The splash has been taken down.
    static bool FullyRemoved() { return removed; }
    // A splash is up and nobody asked for its removal yet.
    static bool SplashToRemove();
    static void RemoveSplash(float fadeout);

    void SetVideoPlayer(platform::VideoPlayer& player);
    // Faded by a removal with a fade.
    void SetGroup(platform::CanvasGroup& group);

    bool videoCompleteOrErrored() const { return videoComplete || videoErrored; }
    bool videoErrored = false;
    bool videoComplete = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Sequence PlayVideo();
    platform::Sequence FadeAndRemove(float fadeout);
    void RemoveNow();

    static inline bool removed = false;

    platform::ObjectRef<platform::VideoPlayer> introVideoPlayer;
    platform::ObjectRef<platform::CanvasGroup> _group;
    platform::SequenceHandle removingSequence;
    bool removeCalled = false;
};
