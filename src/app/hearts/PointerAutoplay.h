#pragma once

#include <deque>
#include <memory>

#include "cards/CardList.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

class BasePlayer;
class HumanPolicy;
class IEventInfo;
class RoundDescription;

namespace platform {
class GameObject;
}

// Plays the human's seat with a policy through the pointer, as a player's finger would:
// when the engine marks the human's cards, the policy chooses, and each chosen card is
// tapped where the table shows it (a press and a release on its hitbox in the fan),
// then the pass button when passing; a tutorial that waits for the player is tapped
// away first (its page's or panel's button). Nothing is called on the engine: a tap that the
// table does not take (an animation still running, a screen over the table) is tried
// again on a later frame, at a place the pointer really reaches.
class PointerAutoplay : public platform::Component {
public:
    explicit PointerAutoplay(std::unique_ptr<HumanPolicy> policy);
    ~PointerAutoplay() override;

    // Taps made so far (presses released over their target).
    int taps() const { return _taps; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Subscribe(bool subscribe);
    void OnTrickTurnStart(const void* sender, const IEventInfo* info);
    void OnMarkPlayableCards(const void* sender, const IEventInfo* info);
    void OnGameEnded(const void* sender, const IEventInfo* info);

    void Ask();
    // The next object to tap for the chosen cards, or null while nothing can be tapped;
    // drops the cards whose tap the table has taken.
    platform::GameObject* NextTarget();
    // Presses the pointer on the target, where it reaches it; false where it does not.
    bool Press(const platform::GameObject& target);

    std::unique_ptr<HumanPolicy> _policy;
    const BasePlayer* _human = nullptr;
    const RoundDescription* _round = nullptr;
    CardList _choices;
    bool _asked = false;
    bool _choosing = false;
    // The chosen cards still to be tapped, then (when passing) the pass button.
    std::deque<const Card*> _toTap;
    bool _passing = false;
    bool _pressButton = false;
    // The first card of _toTap has been tapped: once it has left the fan it is done.
    bool _frontTapped = false;
    // The press being made is on the pass button.
    bool _pressingButton = false;
    // The press being made is on a tutorial's button.
    bool _pressingTutorial = false;
    // A press was made last frame and is released this frame.
    bool _pressed = false;
    bool _gameEnded = false;
    int _taps = 0;
};
