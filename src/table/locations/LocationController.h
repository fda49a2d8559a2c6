#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Sequence.h"
#include "services/UtilityLogging.h"

namespace platform {
class GameObject;
}

class IntroController;
class OutroRoot;

// Dresses the table in the match's location once the location scene's LocationDefine
// exists: its background under the table's background node, its deck's card back on
// every card made from then on, its character picture on the outro. The intro waits
// until this is done. With no location scene open the table keeps its own felt.
class LocationController : public platform::Component {
public:
    static inline Utility::ConditionalDebug DEBUG_LOCATION_CONTROLLER{false, "LocationController"};
    // The card art when the location's own cannot be found.
    static constexpr const char* kFallbackDeck = "Deck - 1";
    // How long a deck scene may take to show up before the fallback is used.
    static constexpr int kDeckWaitFrames = 10;

    struct Parts {
        platform::GameObject* backgroundRootNode = nullptr;
        OutroRoot* endOfGameScreen = nullptr;
        IntroController* intro = nullptr;
    };
    // Set by the table scene before it wakes.
    void SetParts(const Parts& parts);

    bool levelAssetsUpdated() const { return _levelAssetsUpdated; }

protected:
    void Awake() override;
    void Start() override;

private:
    platform::Sequence UpdateLevelAssets();
    void ApplyLocation();

    platform::ObjectRef<platform::GameObject> backgroundRootNode;
    platform::ObjectRef<OutroRoot> endOfGameScreen;
    platform::ObjectRef<IntroController> _intro;
    bool _levelAssetsUpdated = false;
};
