/*
 * Runs a card drag from start to drop. DragCard records the card's pose and the touch point,
 * Update pulls the card after the finger, and EndDrag picks an area and announces the drop, or
 * puts the card back where it was. The drop is only dispatched as an event; this code does not
 * attach the card itself. ON_DRAG_UPDATED frames the drag, carrying the card at the start and null
 * at the end.
 */
#include "table/drag/UIDragController.h"

#include <algorithm>
#include <cmath>

#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/CardDroppedInContainerEvent.h"
#include "engine/events/CardSelectionInfo.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "table/TableTimings.h"
#include "table/cards/UICard.h"
#include "table/drag/UICardDeselectArea.h"
#include "table/drag/UICardDropArea.h"

using platform::Vector3;

namespace {

float PlanarDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

bool UIDragController::TryBeginDrag(UICard& card) {
    if (IsDragging() || !card.CanBeDragged || !IsTouchInsideValidArea())
        return false;
    DragCard(card);
    return true;
}

// Makes none of TryBeginDrag's checks, so a direct call starts a drag whatever CanBeDragged or the
// lowest bound says.
void UIDragController::DragCard(UICard& card) {
    _cardBeingDragged = card;
    CardSelectionInfo info;
    info.SelectedCard = &card;
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_DRAG_UPDATED, this, &info);
    card.SetPreselected(true);
    card.canvasGroup().SetBlocksRaycasts(false);
    const platform::RectTransform& rect = card.rectTransform();
    // EndDrag restores this pose when no area takes the card; it has to be saved now because
    // Update changes both values.
    positionPreDrag = rect.anchoredPosition();
    rotationPreDrag = rect.localEulerAngles();
    touchStartPosition = TouchWorldPoint();
}

bool UIDragController::EndDrag(bool cancelDrag) {
    UICard* card = _cardBeingDragged.Get();
    if (card == nullptr)
        return false;
    // Cleared first: a listener of the drop may start or end another drag.
    _cardBeingDragged = nullptr;
    card->SetPreselected(false);
    card->canvasGroup().SetBlocksRaycasts(true);
    // A cancelled drag aims at the hand wherever the finger is.
    UICardDropArea* target =
        cancelDrag ? HumanDeselectArea() : GetClosestContainer(*card, GetCardDropAreas());
    // HumanDeselectArea does not filter by CanAttachCard, so the check is needed here although the
    // list from GetCardDropAreas is already filtered.
    if (target != nullptr && target->CanAttachCard()) {
        CardDroppedInContainerEvent dropped;
        dropped.CardContainer = target;
        dropped.uiCard = card;
        EventSystemHandler::Instance().DispatchEvent(EventsIDs::CARD_DROPPED_IN_CONTAINER, this,
                                                     &dropped);
    } else {
        platform::RectTransform& rect = card->rectTransform();
        rect.SetAnchoredPosition(positionPreDrag);
        rect.SetLocalEulerAngles(rotationPreDrag);
    }
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_DRAG_UPDATED, this, nullptr);
    return true;
}

bool UIDragController::IsTouchInsideValidArea() const {
    // The bound starts at the largest float, so TryBeginDrag refuses until a real one is set.
    return TouchWorldPoint().y > _dragAreaLowestBound;
}

Vector3 UIDragController::touchDelta() const {
    return TouchWorldPoint() - touchStartPosition;
}

Vector3 UIDragController::TouchWorldPoint() const {
    const platform::Vector2 screen = platform::EventSystem::Current().input().position;
    // The parent canvas's view comes first, then the main camera's, then a plain screen view, so
    // there is a conversion even without a canvas or camera.
    const platform::Canvas* canvas = gameObject().GetComponentInParent<platform::Canvas>();
    const platform::Camera* camera = platform::Camera::main();
    const platform::CameraView view = canvas != nullptr   ? canvas->view()
                                      : camera != nullptr ? camera->view()
                                                          : platform::CameraView::ForScreen();
    return view.ScreenToWorldPoint({screen.x, screen.y, 0.0f});
}

void UIDragController::Update() {
    UICard* card = _cardBeingDragged.Get();
    if (card == nullptr)
        return;
    platform::Transform& moved = card->transform();
    const Vector3 position = moved.position();
    const Vector3 touch = TouchWorldPoint();
    // With the finger 8 units away the gap shrinks to 4, 2, 1 on successive frames. Depth is left
    // alone.
    moved.SetPosition({position.x + (touch.x - position.x) * kFollowFactor,
                       position.y + (touch.y - position.y) * kFollowFactor, position.z});
    // Turns the card upright at the same pace: 40 degrees becomes 20, then 10.
    moved.SetLocalEulerAngles(moved.localEulerAngles() * (1.0f - kFollowFactor));
    // Reaching the bound cancels the drag, so the card heads for the hand and not for the nearest
    // slot.
    if (!IsTouchInsideValidArea())
        EndDrag(true);
}

std::vector<UICardDropArea*> UIDragController::GetCardDropAreas() {
    std::vector<UICardDropArea*> areas = UICardDropArea::ActiveAreas();
    std::erase_if(areas, [](const UICardDropArea* area) { return !area->CanAttachCard(); });
    return areas;
}

UICardDropArea* UIDragController::HumanDeselectArea() {
    for (UICardDropArea* area : UICardDropArea::ActiveAreas()) {
        if (dynamic_cast<UICardDeselectArea*>(area) != nullptr)
            return area;
    }
    return nullptr;
}

UICardDropArea* UIDragController::NearestArea(const std::vector<UICardDropArea*>& areas,
                                              bool freeOnly) const {
    const Vector3 touch = TouchWorldPoint();
    UICardDropArea* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (UICardDropArea* area : areas) {
        if (freeOnly && area->IsOccupied())
            continue;
        const float distance = PlanarDistance(area->transform().position(), touch);
        // The null test accepts the first candidate whatever its distance. On a tie the earlier
        // area stays.
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = area;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Where the card came from decides the rule: a card from the hand looks for a slot, while a card
// from a slot either returns to the hand or stays. A card that no listed area contains has no
// current area and gets null unless it was pulled down far enough.
UICardDropArea* UIDragController::GetClosestContainer(UICard& card,
                                                      std::vector<UICardDropArea*> areas) const {
    const auto holder = std::find_if(areas.begin(), areas.end(), [&](const UICardDropArea* area) {
        return area->Contains(card);
    });
    UICardDropArea* current = nullptr;
    if (holder != areas.end()) {
        current = *holder;
        // The holder is taken out so that the nearest-area search cannot answer with the place the
        // card came from.
        areas.erase(holder);
    }
    const Vector3 delta = touchDelta();
    if (dynamic_cast<UICardDeselectArea*>(current) != nullptr) {
        // Only a downward move counts as going back; a purely sideways one, with delta.y at 0,
        // still looks for a slot.
        if (delta.y < 0.0f) {
            Utility::ConditionalDebugLog(DRAG_INFO, "Deselect");
            return current;
        }
        // A free area wins even when an occupied one is nearer; occupied areas are considered only
        // when none is free.
        if (UICardDropArea* free = NearestArea(areas, true))
            return free;
        if (UICardDropArea* nearest = NearestArea(areas, false))
            return nearest;
        Utility::ConditionalDebugLog(DRAG_INFO, "Moved in a non-valid direction");
        return current;
    }
    // Shorter or sideways moves fall through and return the current slot, so dragging from one
    // slot towards another does not move the card there.
    if (delta.y < -kDeselectDistance * TableTimings::kWorldUnit) {
        Utility::ConditionalDebugLog(DRAG_INFO, "Deselect");
        return HumanDeselectArea();
    }
    return current;
}
