#pragma once

#include "platform/core/ObjectRef.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Graphic;

// An on/off switch flipped by a click while interactable. onValueChanged is called when
// the state actually changes, also when set from code; SetIsOnWithoutNotify stays silent.
// The check mark graphic is enabled exactly while the toggle is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetGraphic(Graphic* checkMark);

    void OnPointerClick(const PointerEventData& eventData) override;

private:
    void Set(bool on, bool notify);
    void UpdateGraphic();

    bool _isOn = true;
    ObjectRef<Graphic> _graphic;
};

}  // namespace platform
