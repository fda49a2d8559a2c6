#pragma once

#include <limits>
#include <vector>

#include "platform/core/ObjectRef.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "services/SceneSingleton.h"
#include "services/UtilityLogging.h"

class UICard;
class UICardDropArea;

// Follows the finger with the dragged card and decides, when it lifts, which drop area
// receives it ("OnCardPutInContainer"). A drag may neither start nor go below the
// lowest bound the human's fan sets. While dragged the card lets the pointer through,
// so the fan under it still feels the finger.
class UIDragController : public SceneSingleton<UIDragController> {
public:
    static inline Utility::ConditionalDebug DRAG_INFO{false, "UIDragController"};

    // How far down (world units) a card taken out of a slot must go to return to the hand.
    static constexpr float kDeselectDistance = 2.236068f;
    // The share of the way to the finger the card covers each frame.
    static constexpr float kFollowFactor = 0.5f;

    UICard* CardBeingDragged() const { return _cardBeingDragged.Get(); }
    bool IsDragging() const { return _cardBeingDragged.IsAlive(); }

    bool TryBeginDrag(UICard& card);
    void DragCard(UICard& card);
    // Drops the dragged card (into the hand when cancelling). False when nothing is dragged.
    bool EndDrag(bool cancelDrag);
    void SetDragAreaLowestBound(float value) { _dragAreaLowestBound = value; }
    float dragAreaLowestBound() const { return _dragAreaLowestBound; }
    bool IsTouchInsideValidArea() const;
    // The touch's world point minus where the drag started.
    platform::Vector3 touchDelta() const;
    // The pointer's place in world (canvas) space.
    platform::Vector3 TouchWorldPoint() const;

    // The area to drop `card` in, from `areas` (consumed); null to snap it back.
    UICardDropArea* GetClosestContainer(UICard& card, std::vector<UICardDropArea*> areas) const;

protected:
    void Update() override;

private:
    // Every active area that can take a card now.
    static std::vector<UICardDropArea*> GetCardDropAreas();
    // The hand's area, or null.
    static UICardDropArea* HumanDeselectArea();
    UICardDropArea* NearestArea(const std::vector<UICardDropArea*>& areas, bool freeOnly) const;

    platform::ObjectRef<UICard> _cardBeingDragged;
    platform::Vector2 positionPreDrag{};
    platform::Vector3 rotationPreDrag{};
    platform::Vector3 touchStartPosition{};
    float _dragAreaLowestBound = std::numeric_limits<float>::max();
};
