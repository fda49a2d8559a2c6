#pragma once

#include "engine/EventCallback.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Vector2.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

class IEventInfo;

// A location's background. Its footer rises into place when the table starts and at
// every new hand, and sinks out of the way while a hand's summary shows.
class LocationBackground : public platform::Component {
public:
    static constexpr float kFooterDrop = 30.0f;
    static constexpr float kFooterSeconds = 0.5f;

    // Set by the template before it wakes.
    void SetFooterImage(platform::RectTransform& footer);
    platform::Vector2 footerStartPosition() const { return _footerStartPosition; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe(bool subscribe);
    void OnNewRoundStart(const void* sender, const IEventInfo* info);
    void OnRoundEnded(const void* sender, const IEventInfo* info);
    void MoveFooter(float drop);
    platform::RectTransform& Footer() const;

    // The footer's object: its rectangle moves.
    platform::ObjectRef<platform::GameObject> footerImage;
    platform::Vector2 _footerStartPosition;
    bool _subscribed = false;
};
