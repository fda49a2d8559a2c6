/*
 * Turns a policy's choices into pointer presses, with at most one started per Update. Engine
 * events only store what has to be decided; Update then calls Ask, whose answer fills the queue
 * that NextTarget works through. A press takes two updates: Press puts the pointer down, and the
 * next Update lifts it and notes what was tapped. A trick turn start must have supplied the round
 * before a card is played, because Ask dereferences it.
 */
#include "app/hearts/PointerAutoplay.h"

#include <optional>
#include <utility>

#include "app/headless/HumanPolicy.h"
#include "app/hearts/TablePointer.h"
#include "engine/EventCallback.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/TrickTurnInfo.h"
#include "engine/events/TrickTurnStartInfo.h"
#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"

PointerAutoplay::PointerAutoplay(std::unique_ptr<HumanPolicy> policy)
    : _policy(std::move(policy)) {}

// Defined here, where HumanPolicy is a complete type, as the unique_ptr needs in order to delete
// it.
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

// Only a pointer to the round is kept, so the description must stay alive until the policy has
// used it.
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

// Both flags change before the policy is called, because it may answer before the call returns.
// Setting _choosing afterwards would undo the answer's reset and block later questions.
void PointerAutoplay::Ask() {
    _asked = false;
    _choosing = true;
    // Passing until the hand's first trick has started.
    _passing = TablePointer::IsPassing();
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
    // The release comes before every other test, so a press begun just before the game ended is
    // still lifted. Returning here keeps the next press out of the same update.
    if (_pressed) {
        input.pressed = false;
        _pressed = false;
        // A button counts as done once released, but a card is only marked as tapped: NextTarget
        // still has to see it leave the fan.
        ++_taps;
        if (_pressingTutorial)
            _pressingTutorial = false;
        else if (_pressingButton)
            _pressButton = false;
        else
            _frontTapped = true;
        return;
    }
    if (_gameEnded)
        return;
    // A tutorial waiting for the player is read and tapped away first, as a player would.
    if (platform::GameObject* tutorial = TablePointer::TutorialButton()) {
        // When the button cannot be reached this stays false, no press is pending, and the next
        // update tries again.
        _pressingTutorial = Press(*tutorial);
        return;
    }
    if (_asked && !_choosing)
        Ask();
    // NextTarget offers the pass button only once the queue is empty, so an empty queue tells
    // which kind of target was pressed. With three cards to pass, the three card presses give
    // false and the one after them true.
    platform::GameObject* target = NextTarget();
    if (target != nullptr && Press(*target))
        _pressingButton = _toTap.empty();
}

bool PointerAutoplay::Press(const platform::GameObject& target) {
    // An unreachable target leaves the pointer and the flags untouched, so the caller can simply
    // retry.
    const std::optional<platform::Vector2> point = TablePointer::ReachablePoint(target);
    if (!point)
        return false;
    platform::PointerInput& input = platform::EventSystem::Current().input();
    input.position = *point;
    input.pressed = true;
    input.pressBegan = true;
    _pressed = true;
    return true;
}

platform::GameObject* PointerAutoplay::NextTarget() {
    if (TablePointer::IsDragging())
        return nullptr;
    // The loop lets the card behind a taken one be considered in the same update.
    while (!_toTap.empty()) {
        const Card& card = *_toTap.front();
        platform::GameObject* hitbox = TablePointer::HitboxOf(card);
        if (hitbox == nullptr && _frontTapped) {
            // Taken: it has left the fan.
            _toTap.pop_front();
            _frontTapped = false;
            continue;
        }
        // A card without a hitbox that was not tapped is waited for, as is one still moving. A
        // tapped card that lies still in the fan was not taken, so it is returned and tapped
        // again.
        if (hitbox == nullptr || !TablePointer::IsStill(card))
            return nullptr;
        return hitbox;
    }
    if (!_pressButton)
        return nullptr;
    return TablePointer::PassButton();
}
