/*
 * Provides the invisible touch target that lies over one fan card, with a cancel strip hanging
 * below it. Template returns a factory that builds both objects; SetUp then ties the hitbox to a
 * card and an input manager, and can do so again when the hitbox is reused. Pointer events are
 * passed on to that manager, and the hitbox itself keeps no touch state. Before SetUp there is no
 * manager, so events are dropped.
 */
#include "table/cards/UICardFanLayoutHitbox.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiObject.h"
#include "table/cards/FanCardsLayoutInputManager.h"
#include "table/cards/UICard.h"

namespace {

// Alpha 0 hides the image, which is there only to give the pointer something to hit.
constexpr platform::Color kInvisible{1.0f, 1.0f, 1.0f, 0.0f};

void AddInvisibleTarget(platform::GameObject& object) {
    object.AddComponent<platform::Image>().SetColor(kInvisible);
}

}  // namespace

platform::ObjectTemplate UICardFanLayoutHitbox::Template(platform::Vector2 size,
                                                         float cancelAreaHeight) {
    // The factory runs later, once for each hitbox the pool lacks, so it keeps its own copies of
    // the sizes.
    return [size, cancelAreaHeight](platform::GameObject& parent) -> platform::GameObject& {
        platform::GameObject& object = platform::CreateUiObject(parent, "Hitbox");
        platform::RectTransform::Of(object).SetSizeDelta(size);
        AddInvisibleTarget(object);
        auto& hitbox = object.AddComponent<UICardFanLayoutHitbox>();

        platform::GameObject& cancel = platform::CreateUiObject(object, "CancelArea");
        platform::RectTransform& area = platform::RectTransform::Of(cancel);
        // Both anchors lie on the hitbox's bottom edge and the pivot is at the strip's top, so the
        // strip hangs downwards. The anchors span the full width, so a width delta of 0 means as
        // wide as the hitbox; a cancelAreaHeight of 100 covers the 100 units below it.
        area.SetAnchorMin({0.0f, 0.0f});
        area.SetAnchorMax({1.0f, 0.0f});
        area.SetPivot({0.5f, 1.0f});
        area.SetSizeDelta({0.0f, cancelAreaHeight});
        area.SetAnchoredPosition(platform::Vector2::Zero());
        AddInvisibleTarget(cancel);
        // The trigger lives on the hitbox's own child, so it never outlives the hitbox.
        cancel.AddComponent<platform::EventTrigger>().onPointerEnter.AddListener(
            [&hitbox](const platform::PointerEventData&) { hitbox.PointerEnterCancelArea(); });
        hitbox.SetCancelArea(area);
        return object;
    };
}

void UICardFanLayoutHitbox::SetCancelArea(platform::RectTransform& cancelArea) {
    _cancelArea = cancelArea.gameObject();
}

platform::RectTransform* UICardFanLayoutHitbox::CancelArea() const {
    const platform::GameObject* area = _cancelArea.Get();
    return area != nullptr ? platform::RectTransform::Find(*area) : nullptr;
}

void UICardFanLayoutHitbox::SetUp(FanCardsLayoutInputManager& parent, UICard& view) {
    _parent = parent;
    _uiCard = view;
    // Shown last, so the hitbox already has its new card and manager when it becomes active.
    gameObject().SetActive(true);
}

void UICardFanLayoutHitbox::SetPosition(platform::Vector3 position, float rotation) {
    transform().SetPosition(position);
    transform().SetEulerAngles({0.0f, 0.0f, rotation});
}

std::array<platform::Vector3, 4> UICardFanLayoutHitbox::GetCorners() const {
    const platform::RectTransform* area = CancelArea();
    // Without a cancel area the hitbox's own position stands in for all four corners, so a search
    // for the lowest corner still gets a usable height.
    if (area == nullptr) {
        const platform::Vector3 here = transform().position();
        return {here, here, here, here};
    }
    return area->GetWorldCorners();
}

void UICardFanLayoutHitbox::MouseDown() {
    if (FanCardsLayoutInputManager* parent = _parent.Get())
        parent->OnTouchStart(*this);
}

void UICardFanLayoutHitbox::MouseUp() {
    if (FanCardsLayoutInputManager* parent = _parent.Get())
        parent->OnTouchUp(*this);
}

void UICardFanLayoutHitbox::EndDrag() {
    if (FanCardsLayoutInputManager* parent = _parent.Get())
        parent->OnTouchDragEnd(*this);
}

void UICardFanLayoutHitbox::PointerEnter() {
    if (FanCardsLayoutInputManager* parent = _parent.Get())
        parent->OnDragEnterCard(*this);
}

void UICardFanLayoutHitbox::PointerExit() {
    if (FanCardsLayoutInputManager* parent = _parent.Get())
        parent->OnDragExitCard(*this);
}

void UICardFanLayoutHitbox::PointerEnterCancelArea() {
    if (FanCardsLayoutInputManager* parent = _parent.Get())
        parent->OnDragEnterCancelArea();
}

void UICardFanLayoutHitbox::OnPointerEnter(const platform::PointerEventData& eventData) {
    // The cancel area is a child of the hitbox, so entering it can count as entering the hitbox
    // too. Without this test, a finger sliding below the cards would also be reported as touching
    // the card.
    if (!IsInCancelArea(eventData.hovered))
        PointerEnter();
}

bool UICardFanLayoutHitbox::IsInCancelArea(const platform::GameObject* object) const {
    const platform::GameObject* area = _cancelArea.Get();
    // Climbs from the hovered object towards the root, so anything inside the cancel area counts
    // as part of it. The climb stops at the hitbox itself: hovering the hitbox directly gives
    // false, and so does a null object.
    for (; object != nullptr && object != &gameObject();) {
        if (object == area)
            return true;
        const platform::Transform* up = object->transform().parent();
        object = up != nullptr ? &up->gameObject() : nullptr;
    }
    return false;
}
