#include "app/hearts/PointerAutoplay.h"

#include <utility>

#include "app/headless/HumanPolicy.h"
#include "app/scenes/TableLayout.h"
#include "engine/EventCallback.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/TrickTurnInfo.h"
#include "engine/events/TrickTurnStartInfo.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "table/cards/UICard.h"
#include "table/cards/UICardFanLayoutHitbox.h"
#include "table/drag/UIDragController.h"
#include "table/panels/CardPassUI.h"

namespace {

// Points tried across a target, row by row from its top: the fan's cards overlap, and
// the part of a card that shows is its upper left.
constexpr int kProbeColumns = 6;
constexpr int kProbeRows = 4;

bool IsWithin(const platform::GameObject& object, const platform::GameObject& target) {
    for (const platform::Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (&t->gameObject() == &target)
            return true;
    }
    return false;
}

platform::GameObject* HitboxOf(const Card& card) {
    for (UICardFanLayoutHitbox* hitbox : platform::FindObjectsOfType<UICardFanLayoutHitbox>()) {
        const UICard* view = hitbox->uiCard();
        if (view != nullptr && view->card() == &card && hitbox->gameObject().activeInHierarchy())
            return &hitbox->gameObject();
    }
    return nullptr;
}

// Still flying, or its fan still moving: a tap now could land on its neighbour.
bool IsMoving(const UICard& view) {
    return platform::Tweens::IsTweening(view.rectTransform()) ||
           platform::Tweens::IsTweening(view.transform());
}

const UICard* ViewOf(const Card& card) {
    for (UICard* view : platform::FindObjectsOfType<UICard>()) {
        if (view->card() == &card)
            return view;
    }
    return nullptr;
}

}  // namespace

PointerAutoplay::PointerAutoplay(std::unique_ptr<HumanPolicy> policy)
    : _policy(std::move(policy)) {}

PointerAutoplay::~PointerAutoplay() = default;

void PointerAutoplay::Awake() {
    Subscribe(true);
}

void PointerAutoplay::OnDestroy() {
    Subscribe(false);
}

void PointerAutoplay::Subscribe(bool subscribe) {
    EventSystemHandler::Instance().SetSubscribed(
        subscribe,
        {
            {EventsIDs::ON_TRICK_TURN_START,
             EventCallback::Bind<&PointerAutoplay::OnTrickTurnStart>(this)},
            {EventsIDs::ON_MARK_PLAYABLE_CARDS,
             EventCallback::Bind<&PointerAutoplay::OnMarkPlayableCards>(this)},
            {EventsIDs::GAME_ENDED, EventCallback::Bind<&PointerAutoplay::OnGameEnded>(this)},
            {EventsIDs::GAME_TIME_ENDED, EventCallback::Bind<&PointerAutoplay::OnGameEnded>(this)},
            {EventsIDs::GAME_ABANDONED, EventCallback::Bind<&PointerAutoplay::OnGameEnded>(this)},
        });
}

void PointerAutoplay::OnTrickTurnStart(const void*, const IEventInfo* info) {
    if (const auto* start = dynamic_cast<const TrickTurnStartInfo*>(info))
        _round = start->CurrentRoundDescription;
}

void PointerAutoplay::OnMarkPlayableCards(const void* sender, const IEventInfo* info) {
    const auto* marked = dynamic_cast<const TrickTurnInfo*>(info);
    if (marked == nullptr)
        return;
    // Only the human player marks cards for the table.
    _human = static_cast<const BasePlayer*>(sender);
    _choices = marked->SelectedCards;
    _asked = true;
}

void PointerAutoplay::OnGameEnded(const void*, const IEventInfo*) {
    _gameEnded = true;
}

void PointerAutoplay::Ask() {
    _asked = false;
    _choosing = true;
    // Passing until the hand's first trick has started.
    CardPassUI* pass = platform::FindObjectOfType<CardPassUI>();
    _passing = pass != nullptr && pass->gameObject().activeInHierarchy();
    const HumanPolicy::Answer answer = [this](const CardList& cards) {
        _choosing = false;
        _toTap.assign(cards.begin(), cards.end());
        _pressButton = _passing;
    };
    if (_passing)
        _policy->ChoosePass(*_human, _choices, answer);
    else
        _policy->ChoosePlay(*_human, _choices, *_round, answer);
}

void PointerAutoplay::Update() {
    platform::PointerInput& input = platform::EventSystem::Current().input();
    if (_pressed) {
        input.pressed = false;
        _pressed = false;
        ++_taps;
        if (_pressingButton)
            _pressButton = false;
        else
            _frontTapped = true;
        return;
    }
    if (_gameEnded)
        return;
    if (_asked && !_choosing)
        Ask();
    platform::GameObject* target = NextTarget();
    if (target == nullptr)
        return;
    const std::optional<platform::Vector2> point = ReachablePoint(*target);
    if (!point)
        return;
    input.position = *point;
    input.pressed = true;
    input.pressBegan = true;
    _pressed = true;
    _pressingButton = _toTap.empty();
}

platform::GameObject* PointerAutoplay::NextTarget() {
    UIDragController* drag = UIDragController::Instance();
    if (drag != nullptr && drag->IsDragging())
        return nullptr;
    while (!_toTap.empty()) {
        const Card& card = *_toTap.front();
        platform::GameObject* hitbox = HitboxOf(card);
        if (hitbox == nullptr && _frontTapped) {
            // Taken: it has left the fan.
            _toTap.pop_front();
            _frontTapped = false;
            continue;
        }
        const UICard* view = ViewOf(card);
        if (hitbox == nullptr || view == nullptr || IsMoving(*view) || !view->CanBeSelected)
            return nullptr;
        return hitbox;
    }
    if (!_pressButton)
        return nullptr;
    CardPassUI* pass = platform::FindObjectOfType<CardPassUI>();
    if (pass == nullptr)
        return nullptr;
    platform::Transform* found = pass->transform().Find(TableLayout::kPassButtonName);
    const platform::Button* button =
        found != nullptr ? found->gameObject().GetComponent<platform::Button>() : nullptr;
    if (button == nullptr || !button->gameObject().activeInHierarchy() || !button->IsInteractable())
        return nullptr;
    return &found->gameObject();
}

std::optional<platform::Vector2> PointerAutoplay::ReachablePoint(
    const platform::GameObject& target) const {
    const platform::RectTransform* area = platform::RectTransform::Find(target);
    if (area == nullptr)
        return std::nullopt;
    const auto corners = area->GetWorldCorners();
    const platform::CameraView view = platform::CameraView::ForScreen();
    const platform::EventSystem& events = platform::EventSystem::Current();
    for (int row = 0; row < kProbeRows; ++row) {
        for (int column = 0; column < kProbeColumns; ++column) {
            const float u = (static_cast<float>(column) + 0.5f) / kProbeColumns;
            const float v = 1.0f - (static_cast<float>(row) + 0.5f) / kProbeRows;
            // Lower-left, upper-left, upper-right, lower-right.
            const platform::Vector3 bottom = corners[0] + (corners[3] - corners[0]) * u;
            const platform::Vector3 top = corners[1] + (corners[2] - corners[1]) * u;
            const platform::Vector3 world = bottom + (top - bottom) * v;
            const platform::Vector3 screen = view.WorldToScreenPoint(world);
            const platform::Vector2 point{screen.x, screen.y};
            const platform::Graphic* hit = events.RaycastTopmost(point);
            if (hit != nullptr && IsWithin(hit->gameObject(), target))
                return point;
        }
    }
    return std::nullopt;
}
