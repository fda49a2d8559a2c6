/*
 * Takes the splash from its start to its removal. Start claims the single registered place and
 * plays the clip, PlayVideo raises the result flags, and the static RemoveSplash acts on whichever
 * splash is registered. Removal does not look at those flags, so waiting for the clip is up to the
 * caller. The removed flag is static because it is still read after the object is gone.
 */
#include "app/launch/SplashManager.h"

#include <string>

#include "app/launch/SecondsText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SequenceWaits.h"
#include "platform/tween/Tween.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/video/VideoPlayer.h"
#include "services/ManagerInstance.h"

namespace {

using Registry = ManagerInstance<SplashManager>;

}  // namespace

SplashManager* SplashManager::Instance() {
    return Registry::Get();
}

// Turns false as soon as a removal is asked for, while the fade may still be running; FullyRemoved
// turns true only when the fade is over.
bool SplashManager::SplashToRemove() {
    const SplashManager* splash = Instance();
    return splash != nullptr && !splash->removeCalled;
}

void SplashManager::RemoveSplash(float fadeout) {
    SplashManager* splash = Instance();
    Utility::ConditionalDebugLog(DEBUG_SPLASH_FLOW, [&] {
        return std::string("RemoveSplash called. _instance ? ") +
               Utility::BoolText(splash != nullptr) + ". Time : " + SecondsText(fadeout);
    });
    if (splash == nullptr)
        return;
    splash->removeCalled = true;
    // A call during a fade changes nothing: the first fade keeps its length, even if the new call
    // asks for removal at once.
    if (splash->removingSequence.IsRunning())
        return;
    if (fadeout < kShortestFade) {
        splash->RemoveNow();
        return;
    }
    Utility::ConditionalDebugLog(DEBUG_SPLASH_FLOW, "Beginning RemoveSplash");
    splash->removingSequence = splash->StartSequence(splash->FadeAndRemove(fadeout));
}

void SplashManager::SetVideoPlayer(platform::VideoPlayer& player) {
    introVideoPlayer = &player;
}

void SplashManager::SetGroup(platform::CanvasGroup& group) {
    _group = &group;
}

void SplashManager::Start() {
    if (!Registry::Claim(*this, {"SplashManager recreation attempt", false}))
        return;
    // The flag outlives each splash, so a new one has to clear what an earlier one left.
    removed = false;
    StartSequence(PlayVideo());
}

void SplashManager::OnDestroy() {
    Registry::Release(*this);
}

platform::Sequence SplashManager::PlayVideo() {
    platform::VideoPlayer* player = introVideoPlayer.Get();
    if (player == nullptr) {
        videoErrored = true;
        co_return;
    }
    player->SetUrl(platform::Resources::AssetsFolder().string() + kVideoFile);
    // Added before Play, so that an error raised while playback is starting is not missed.
    player->errorReceived.AddListener([this](const std::string&) { videoErrored = true; });
    player->Play();
    // Two waits, because the player is not playing both before the clip begins and after it ends;
    // the second wait alone could finish before the first frame. An error ends both.
    co_await platform::Until([this, player] { return player->isPlaying() || videoErrored; });
    co_await platform::Until([this, player] { return !player->isPlaying() || videoErrored; });
    // Reached after an error as well, so this flag alone does not tell that the clip played
    // through; videoErrored does.
    videoComplete = true;
}

platform::Sequence SplashManager::FadeAndRemove(float fadeout) {
    platform::Tween fade;
    if (platform::CanvasGroup* group = _group.Get())
        fade = platform::UiTweens::Fade(*group, 0.0f, fadeout);
    // Without a group the wait still runs, and the splash then disappears with no fade.
    co_await platform::Seconds(fadeout);
    fade.Kill();
    Utility::ConditionalDebugLog(DEBUG_SPLASH_FLOW, "Killing Splash");
    RemoveNow();
}

void SplashManager::RemoveNow() {
    removed = true;
    platform::Destroy(gameObject());
}
