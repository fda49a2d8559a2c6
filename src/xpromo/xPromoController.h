#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Vector2.h"

namespace platform {
class GameObject;
}

class xPromoManager;

// The game's side of the cross-promotion, on the menu that shows banners: once remote
// configuration has loaded it hands the campaign list and the file server's address to
// the manager, reports shows and taps to analytics and, while a banner is up, lifts the
// menu's content by VerticalDisplacementOnPromo so the banner covers none of it.
class xPromoController : public platform::Component {
public:
    // The menu's content panel (a user-interface object); null moves nothing.
    void SetGameContent(platform::GameObject* content) { GameContentTransform = content; }
    float VerticalDisplacementOnPromo = 0.0f;

protected:
    void Start() override;

private:
    void InitializeManager(xPromoManager& manager);
    void MoveContent();
    void RestoreContent();

    platform::ObjectRef<platform::GameObject> GameContentTransform;
    platform::ObjectRef<xPromoManager> _manager;
    bool canMove = true;
};
