#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Vector3.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class IEventInfo;
class PlayerScoreTracking;
class RulesController;
class TrickHeartAnimator;

namespace platform {
class GameObject;
}

// A seat's trick display: the hearts counter on the heart icon and the queen-of-spades
// icon. A change of the count steps the number towards the new value, at most one step a
// frame over 2 T, while the heart beats; the queen bursts when it first shows. The heart
// icon appears once passing is over. In the round summary the heart and the queen fly to
// the seat's medal.
class TrickPlayerUI : public platform::Component {
public:
    // The scene objects of the display; all are required.
    struct Parts {
        platform::Image* queenOfSpade = nullptr;
        platform::Text* heartsCounter = nullptr;
        TrickHeartAnimator* trickHeartAnimator = nullptr;
        // Hidden at every reset, shown when passing ends.
        platform::GameObject* heartIcon = nullptr;
    };

    // Set by the table scene before the display wakes.
    void SetParts(const Parts& parts);

    // A new hand: no hearts, no queen, the normal heart, the icon hidden until passing ends.
    void Reset();
    void UpdateInfo(const PlayerScoreTracking& tracking);
    // The icon shows exactly when `value` is set; it bursts when it appears.
    void SetQueenOfSpades(bool value);
    void SetGoldenOpponent(bool golden);
    // Counts to the hand's `value`. A 0 counts down only for the moon shot, when
    // `shootToTheMoon` is the deck's required points; otherwise it changes nothing.
    void AddHearts(int value, int shootToTheMoon);
    void SetHeartCount(int value) { StartCountUp(value); }
    // The heart (with the count) flies to the medal; `updateMedalText(finalValue)` runs on
    // its arrival.
    void AnimateHeartToMedal(platform::Vector3 medalPosition,
                             std::function<void(int)> updateMedalText, int finalValue);
    // The queen flies to the medal over 0.6 s; `updateMedalText(finalValue)` runs on its
    // arrival.
    void AnimateQueenToMedal(platform::Vector3 medalPosition,
                             std::function<void(int)> updateMedalText, int finalValue);
    TrickHeartAnimator& GetTrickHeartAnimator() const { return *_trickHeartAnimator; }

    // The count the display settles on.
    int HeartCount() const { return _heartCount; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Steps the shown count by `amount` (negative: down) and beats the heart.
    void Count(int amount);
    void StartCountUp(int amount);
    void CompleteCountUp(int value);
    void ShowCount(int value) const;
    platform::Image& QueenCopy();
    void OnCardPassEnd(const void* sender, const IEventInfo* info);
    void Subscribe(bool subscribe);

    platform::ObjectRef<platform::Image> _queenOfSpade;
    platform::ObjectRef<platform::Text> _heartsCounter;
    platform::ObjectRef<TrickHeartAnimator> _trickHeartAnimator;
    platform::ObjectRef<platform::GameObject> _heartIcon;
    int _heartCount = 0;
    // Steps still to take in this count, signed; 0 when idle.
    int _endValue = 0;
    float _animTimeElapsed = 0.0f;
    float _animDuration = 0.3f;
    int _counter = 0;
    int _previousHeartCount = 0;
    platform::ObjectRef<platform::Image> _queenOfSpaedsCopy;
    platform::ObjectRef<RulesController> _rulesController;
    bool _subscribed = false;
};
