/*
 * Holds the on/off state behind Set(), which clicks and both setters share; it updates the check
 * mark before notifying, so listeners see the two agree.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"

namespace platform {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::SetGraphic(Graphic* checkMark) {
    _graphic = checkMark;
    // A newly given mark takes on the current state at once.
    UpdateGraphic();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable())
        SetIsOn(!_isOn);
}

void Toggle::Set(bool on, bool notify) {
    const bool changed = on != _isOn;
    _isOn = on;
    UpdateGraphic();
    if (changed && notify)
        onValueChanged.Invoke(_isOn);
}

void Toggle::UpdateGraphic() {
    if (Graphic* checkMark = _graphic.Get())
        checkMark->SetEnabled(_isOn);
}

}  // namespace platform
