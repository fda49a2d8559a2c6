#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Vector3.h"
#include "table/cards/FanCardSelection.h"

class UICard;
class UICardFanLayoutHitbox;

namespace platform {
class GameObject;
}

// The human fan's touch input, on the fan's object: one invisible hitbox per card in a
// layer drawn above the cards (hitboxes are made from the template on demand and
// reused), whose pointer events feed the touch state machine.
class FanCardsLayoutInputManager : public platform::Component {
public:
    // Set by the table scene before the fan first lays out. The layer must sit where the
    // fan sits, at the same scale (a sibling drawn after it, under the same parent).
    void SetHitboxes(platform::ObjectTemplate hitboxTemplate, platform::GameObject& hitboxLayer);
    platform::GameObject* HitboxLayer() const { return _hitboxLayer.Get(); }
    const std::vector<platform::ObjectRef<UICardFanLayoutHitbox>>& Hitboxes() const {
        return _hitboxes;
    }
    FanCardSelection& cardSelection() { return _cardSelection; }

    // Binds hitbox i to card i, making hitboxes as needed; the others are hidden.
    void RefreshHitboxes(const std::vector<UICard*>& cards);
    // Places hitbox i in world space.
    void PlaceHitbox(int index, platform::Vector3 position, float rotation) const;
    // The lowest world height of the active hitboxes' cancel areas; the largest float
    // with none.
    float LowestCancelAreaHeight() const;

    // The hitboxes' pointer events.
    void OnTouchStart(UICardFanLayoutHitbox& hitbox);
    void OnTouchUp(UICardFanLayoutHitbox& hitbox);
    void OnTouchDragEnd(UICardFanLayoutHitbox& hitbox);
    void OnDragEnterCard(UICardFanLayoutHitbox& hitbox);
    void OnDragExitCard(UICardFanLayoutHitbox& hitbox);
    void OnDragEnterCancelArea();

protected:
    void Update() override;

private:
    std::vector<platform::ObjectRef<UICardFanLayoutHitbox>> _hitboxes;
    platform::ObjectTemplate _hitboxTemplate;
    platform::ObjectRef<platform::GameObject> _hitboxLayer;
    FanCardSelection _cardSelection;
};
