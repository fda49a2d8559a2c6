/*
 * Applies a location's theme to the table in a sequence that spans frames. Awake holds the intro
 * and Start launches the sequence, which waits for the LocationDefine, loads the deck's scene if
 * needed, gives the deck a bounded number of frames to register and then applies the theme. With
 * or without a location, the sequence ends by setting the flag and telling the intro.
 */
#include "table/locations/LocationController.h"

#include <string>
#include <string_view>

#include "cards/DeckManager.h"
#include "cards/SolitaireDeckDefine.h"
#include "match/IntroController.h"
#include "match/OutroRoot.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SequenceWaits.h"
#include "table/cards/UICardGenerator.h"
#include "table/locations/LocationDefine.h"
#include "table/locations/LocationManager.h"

namespace {

bool IsLocationSceneOpen() {
    for (const platform::Scene* scene : platform::SceneManager::GetLoadedScenes()) {
        if (scene->name().starts_with(LocationManager::kScenePrefix))
            return true;
    }
    return false;
}

SolitaireDeckDefine* RequestDeck(const std::string& name) {
    DeckManager* decks = DeckManager::Instance();
    return decks != nullptr ? decks->RequestDeck(name) : nullptr;
}

}  // namespace

void LocationController::SetParts(const Parts& parts) {
    backgroundRootNode = parts.backgroundRootNode;
    endOfGameScreen = parts.endOfGameScreen;
    _intro = parts.intro;
}

void LocationController::Awake() {
    if (_intro)
        _intro->HoldForLevelAssets();
}

void LocationController::Start() {
    StartSequence(UpdateLevelAssets());
}

platform::Sequence LocationController::UpdateLevelAssets() {
    // The wait ends when the define registers or when no loaded scene has the location prefix;
    // without the second test a table opened on its own would wait forever.
    while (!LocationDefine::InstanceReady() && IsLocationSceneOpen())
        co_await platform::NextFrame();
    if (const LocationDefine* location = LocationDefine::Instance()) {
        // The location's deck scene comes after it; the deck registers as it starts.
        const std::string& deckName = location->theme().deckName;
        // The test for a loaded scene keeps a second copy from being added while the first is
        // there but its deck has not registered yet.
        if (RequestDeck(deckName) == nullptr && platform::SceneManager::IsRegistered(deckName) &&
            platform::SceneManager::GetSceneByName(deckName) == nullptr)
            platform::SceneManager::LoadScene(deckName, platform::LoadSceneMode::Additive);
        // The deck is asked for before each wait, so one already registered costs no frame. After
        // 10 frames without it the theme is applied anyway.
        for (int frame = 0; frame < kDeckWaitFrames && RequestDeck(deckName) == nullptr; ++frame)
            co_await platform::NextFrame();
        ApplyLocation();
    }
    _levelAssetsUpdated = true;
    if (_intro)
        _intro->OnLevelAssetsUpdated();
}

void LocationController::ApplyLocation() {
    const LocationDefine& location = *LocationDefine::Instance();
    const LocationDefine::Theme& theme = location.theme();
    if (backgroundRootNode && theme.levelBackground)
        platform::Instantiate(theme.levelBackground, *backgroundRootNode);
    const SolitaireDeckDefine* deck = RequestDeck(theme.deckName);
    // If the fallback is not registered either, no card back is set, but the outro still gets its
    // picture.
    if (deck == nullptr)
        deck = RequestDeck(kFallbackDeck);
    if (deck != nullptr) {
        if (UICardGenerator* cards = UICardGenerator::Instance())
            cards->SetCardBack(deck->cardBack());
    }
    Utility::ConditionalDebugLog(DEBUG_LOCATION_CONTROLLER,
                                 "location assets: deck " + theme.deckName);
    if (endOfGameScreen)
        endOfGameScreen->UpdateLevelAssets(theme.levelCharacterImage);
}
