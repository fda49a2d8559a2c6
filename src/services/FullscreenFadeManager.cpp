/*
 * Passes fade requests on to fades looked up by name, or to all live ones. A FullscreenFade adds
 * itself through RegisterFade; the named calls then go through Find and the rest through
 * ForEachFade. The map holds object references instead of owning the fades, and both helpers pass
 * over a reference whose fade is gone. Readiness needs Start to have run as well as the white and
 * black fades to be registered.
 */
#include "services/FullscreenFadeManager.h"

#include "services/ManagerInstance.h"
#include "services/UtilityLogging.h"
#include "services/Utility_Assert.h"

namespace {

using Registry = ManagerInstance<FullscreenFadeManager>;

}  // namespace

FullscreenFadeManager* FullscreenFadeManager::Instance() {
    return Registry::Get();
}

bool FullscreenFadeManager::fullscreenFadeManagerReady() {
    const FullscreenFadeManager* manager = Instance();
    return manager != nullptr && manager->_startCompleted && manager->_fullscreenFadeManagerReady;
}

// Claimed here and not in Start because a fade looks the manager up in its own Start, and
// registers only if it finds one.
void FullscreenFadeManager::Awake() {
    Registry::Claim(*this, {"FullscreenFadeManager recreation attempt - Destroying New"});
}

void FullscreenFadeManager::Start() {
    _startCompleted = true;
}

void FullscreenFadeManager::OnDestroy() {
    Registry::Release(*this);
}

void FullscreenFadeManager::RegisterFade(FullscreenFade& fade) {
    const std::string& name = fade.fadeName;
    Utility_Assert::NonEmptyNoWhitespaceIssues(name, "fadeName");
    Utility_Assert::AllLowercase(name, "fadeName");
    Utility_Assert::NoSpaces(name, "fadeName");
    // Find also gives null for a destroyed fade, so its name can be taken again and
    // insert_or_assign replaces the dead reference. A live holder of the name keeps it.
    if (Find(name) != nullptr) {
        Utility_Assert::Fail("multiple instances of FullscreenFade for name : " + name);
        return;
    }
    _fades.insert_or_assign(name, platform::ObjectRef<FullscreenFade>(fade));
    Utility::ConditionalDebugLog(true, "registering fade : " + name);
    // Two names are needed, so the first fade cannot complete the pair. Readiness is worked out
    // only on registering.
    if (_fades.size() > 1) {
        _fullscreenFadeManagerReady =
            Find(kFullWhiteFadeName) != nullptr && Find(kFullBlackFadeName) != nullptr;
        if (_fullscreenFadeManagerReady)
            Utility::ConditionalDebugLog(
                true, "_fullscreenFadeManagerReady : " + std::string(Utility::BoolText(true)));
    }
}

void FullscreenFadeManager::RequestFullscreen(std::string_view name) {
    if (FullscreenFade* fade = Find(name))
        fade->RequestFullscreen();
}

void FullscreenFadeManager::RemoveAnyFullscreen() {
    ForEachFade([](FullscreenFade& fade) { fade.RemoveAnyFullscreen(); });
}

void FullscreenFadeManager::FadeToFull(std::string_view name, float seconds) {
    if (FullscreenFade* fade = Find(name))
        fade->FadeToFull(seconds);
}

void FullscreenFadeManager::FadeToClear(float seconds) {
    ForEachFade([seconds](FullscreenFade& fade) { fade.FadeToClear(seconds); });
}

void FullscreenFadeManager::FadeToClear(std::string_view name, float seconds) {
    if (FullscreenFade* fade = Find(name))
        fade->FadeToClear(seconds);
}

void FullscreenFadeManager::FadeToFullThenBackToClear(std::string_view name, float seconds) {
    if (FullscreenFade* fade = Find(name))
        fade->FadeToFullThenBackToClear(seconds);
}

bool FullscreenFadeManager::IsClear() const {
    // Starts true, so with no live fades the answer is clear.
    bool clear = true;
    ForEachFade([&clear](FullscreenFade& fade) { clear = clear && fade.IsClear(); });
    return clear;
}

bool FullscreenFadeManager::IsFading() const {
    bool fading = false;
    ForEachFade([&fading](FullscreenFade& fade) { fading = fading || fade.IsFading(); });
    return fading;
}

void FullscreenFadeManager::PrepareForRTUI() {
    ForEachFade([](FullscreenFade& fade) { fade.PrepareForRTUI(); });
}

FullscreenFade* FullscreenFadeManager::Find(std::string_view name) const {
    const auto found = _fades.find(name);
    return found != _fades.end() ? found->second.Get() : nullptr;
}

void FullscreenFadeManager::ForEachFade(const std::function<void(FullscreenFade&)>& action) const {
    for (const auto& [name, fade] : _fades) {
        if (FullscreenFade* live = fade.Get())
            action(*live);
    }
}
