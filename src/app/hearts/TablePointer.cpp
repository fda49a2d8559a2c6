/*
 * Looks up the human's side of the table in the live scene on each call and remembers nothing, so
 * an answer holds only for the frame it was asked in. A caller first picks an object, such as a
 * card's hitbox or a button, and then hands it to ReachablePoint, which raycasts over it and so
 * takes account of whatever covers it. WindowPoint is the last step, needed only when the point
 * leaves for a window system.
 */
#include "app/hearts/TablePointer.h"

#include <cmath>

#include "app/scenes/TableLayout.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "table/cards/UICard.h"
#include "table/cards/UICardFanLayoutHitbox.h"
#include "table/drag/UIDragController.h"
#include "table/panels/CardPassUI.h"
#include "table/tutorials/HowToPlayManager.h"
#include "table/tutorials/HowToPlayRoot.h"
#include "table/tutorials/InGameFtue.h"
#include "table/tutorials/InGameFtueManager.h"

namespace {

// Points tried across a target, row by row from its top: the fan's cards overlap, and
// the part of a card that shows is its upper left.
constexpr int kProbeColumns = 6;
constexpr int kProbeRows = 4;

// Walks from the object up through its parents, itself included, so a hit on a button's label
// counts as a hit on the button.
bool IsWithin(const platform::GameObject& object, const platform::GameObject& target) {
    for (const platform::Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (&t->gameObject() == &target)
            return true;
    }
    return false;
}

const UICard* ViewOf(const Card& card) {
    for (UICard* view : platform::FindObjectsOfType<UICard>()) {
        // Compares addresses, not suit and rank: the card passed in must be the very object the
        // view holds.
        if (view->card() == &card)
            return view;
    }
    return nullptr;
}

bool IsViewMoving(const UICard& view) {
    // Tweens are looked up by what they move, so both transforms are asked; a tween started on one
    // could be missed by asking only for the other.
    return platform::Tweens::IsTweening(view.rectTransform()) ||
           platform::Tweens::IsTweening(view.transform());
}

}  // namespace

namespace TablePointer {

bool IsDragging() {
    const UIDragController* drag = UIDragController::Instance();
    return drag != nullptr && drag->IsDragging();
}

bool IsPassing() {
    const CardPassUI* pass = platform::FindObjectOfType<CardPassUI>();
    return pass != nullptr && pass->gameObject().activeInHierarchy();
}

platform::GameObject* HitboxOf(const Card& card) {
    for (UICardFanLayoutHitbox* hitbox : platform::FindObjectsOfType<UICardFanLayoutHitbox>()) {
        const UICard* view = hitbox->uiCard();
        if (view != nullptr && view->card() == &card && hitbox->gameObject().activeInHierarchy())
            return &hitbox->gameObject();
    }
    return nullptr;
}

// Not the opposite of IsStill: a card without a view, or a resting one that cannot be selected,
// gets false from both.
bool IsMoving(const Card& card) {
    const UICard* view = ViewOf(card);
    return view != nullptr && IsViewMoving(*view);
}

bool IsStill(const Card& card) {
    const UICard* view = ViewOf(card);
    return view != nullptr && !IsViewMoving(*view) && view->CanBeSelected;
}

namespace {

platform::GameObject* Pressable(platform::Button* button) {
    // Takes null, so callers can pass a lookup's result straight in.
    if (button == nullptr || !button->gameObject().activeInHierarchy() || !button->IsInteractable())
        return nullptr;
    return &button->gameObject();
}

// The button of the how-to-play page that shows, while the pages wait for the player.
platform::Button* HowToPlayButton() {
    const HowToPlayManager* manager = HowToPlayManager::Instance();
    const HowToPlayRoot* root = manager != nullptr ? manager->RegisteredRoot() : nullptr;
    if (root == nullptr || root->dismissed())
        return nullptr;
    const std::vector<platform::GameObject*>& pages = root->howToPlayPanels();
    // Checked before the cast below: -1 turned into a size_t would be a huge index.
    if (root->activeID() < 0 || root->activeID() >= static_cast<int>(pages.size()))
        return nullptr;
    return pages[static_cast<std::size_t>(root->activeID())]
        ->GetComponentInChildren<platform::Button>();
}

}  // namespace

platform::GameObject* PassButton() {
    CardPassUI* pass = platform::FindObjectOfType<CardPassUI>();
    if (pass == nullptr)
        return nullptr;
    platform::Transform* found = pass->transform().Find(TableLayout::kPassButtonName);
    return Pressable(found != nullptr ? found->gameObject().GetComponent<platform::Button>()
                                      : nullptr);
}

platform::GameObject* TutorialButton() {
    if (platform::GameObject* page = Pressable(HowToPlayButton()))
        return page;
    // Has to come before Instance(), whose result is used without a null check.
    if (!InGameFtueManager::IsAvailable())
        return nullptr;
    const InGameFtue* panel = InGameFtueManager::Instance()->ActivePanel();
    return panel != nullptr ? Pressable(panel->ConfirmButton()) : nullptr;
}

std::optional<platform::Vector2> ReachablePoint(const platform::GameObject& target) {
    const platform::RectTransform* area = platform::RectTransform::Find(target);
    if (area == nullptr)
        return std::nullopt;
    const auto corners = area->GetWorldCorners();
    const platform::CameraView view = platform::CameraView::ForScreen();
    const platform::EventSystem& events = platform::EventSystem::Current();
    for (int row = 0; row < kProbeRows; ++row) {
        for (int column = 0; column < kProbeColumns; ++column) {
            // Probes the middle of each cell, never the border: u runs from 0.083 to 0.917, and v
            // from 0.875 in the first row down to 0.125 in the last.
            const float u = (static_cast<float>(column) + 0.5f) / kProbeColumns;
            const float v = 1.0f - (static_cast<float>(row) + 0.5f) / kProbeRows;
            // Lower-left, upper-left, upper-right, lower-right.
            const platform::Vector3 bottom = corners[0] + (corners[3] - corners[0]) * u;
            const platform::Vector3 top = corners[1] + (corners[2] - corners[1]) * u;
            // Blending the corners follows the target's own sides, so a card turned in the fan is
            // probed on its face and not across its bounding box.
            const platform::Vector3 world = bottom + (top - bottom) * v;
            const platform::Vector3 screen = view.WorldToScreenPoint(world);
            // Rounded before the raycast, so the point tested is exactly the point returned;
            // rounding afterwards could push it off a narrow visible strip.
            const platform::Vector2 point{std::round(screen.x), std::round(screen.y)};
            const platform::Graphic* hit = events.RaycastTopmost(point);
            // Something else on top rejects only this point, and the search goes on. A target
            // covered at all 24 points gives no result.
            if (hit != nullptr && IsWithin(hit->gameObject(), target))
                return point;
        }
    }
    return std::nullopt;
}

platform::Vector2 WindowPoint(platform::Vector2 screenPoint) {
    // Flips y only: in a window 1080 high, a screen y of 200 becomes 880.
    return {screenPoint.x, static_cast<float>(platform::Screen::height()) - screenPoint.y};
}

}  // namespace TablePointer
