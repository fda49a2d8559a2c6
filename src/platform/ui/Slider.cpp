/*
 * Turns pointer positions and values set from code into one clamped value. Every change of value,
 * range or rounding ends in Set(), which stores the result, moves the fill and handle, then
 * notifies. A press or drag gets there through SetFromPointer() and SetNormalizedValue().
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Slider::SetMinValue(float value) {
    _minValue = value;
    // Re-applying the current value can change it and so notify; even when it doesn't, the visuals
    // must follow the new range.
    Set(_value, true);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    _wholeNumbers = wholeNumbers;
    Set(_value, true);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::normalizedValue() const {
    // Avoids dividing by zero on an empty range.
    if (_maxValue == _minValue)
        return 0.0f;
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    const float t = std::clamp(normalized, 0.0f, 1.0f);
    Set(_minValue + (_maxValue - _minValue) * t, true);
}

void Slider::SetFillRect(RectTransform* fill) {
    _fillObject = fill != nullptr ? &fill->gameObject() : nullptr;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    _handleObject = handle != nullptr ? &handle->gameObject() : nullptr;
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    SetFromPointer(eventData);
}

void Slider::OnDrag(const PointerEventData& eventData) {
    SetFromPointer(eventData);
}

void Slider::Set(float value, bool notify) {
    // std::clamp needs ordered bounds, and the minimum can exceed the maximum while the two are
    // being set one after the other.
    float next = std::clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    if (_wholeNumbers)
        next = std::round(next);
    const bool changed = next != _value;
    _value = next;
    // Done before notifying, so listeners find the value and visuals already up to date.
    UpdateVisuals();
    if (changed && notify)
        onValueChanged.Invoke(_value);
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    if (!IsInteractable())
        return;
    const RectTransform& track = RectTransform::Of(gameObject());
    const Rect area = track.rect();
    if (area.width <= 0.0f)
        return;
    const Vector2 local = track.ScreenPointToLocalPoint(eventData.position, eventData.view);
    // On a track from -100 to 100, local x 50 gives 0.75, which is 7.5 in a range of 0 to 10;
    // points past either end are clamped.
    SetNormalizedValue((local.x - area.xMin()) / area.width);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (GameObject* fill = _fillObject.Get()) {
        RectTransform& area = RectTransform::Of(*fill);
        area.SetAnchorMin({0.0f, area.anchorMin().y});
        area.SetAnchorMax({t, area.anchorMax().y});
    }
    if (GameObject* handle = _handleObject.Get()) {
        RectTransform& area = RectTransform::Of(*handle);
        // Equal x anchors make the handle a point that travels along its parent without
        // stretching.
        area.SetAnchorMin({t, area.anchorMin().y});
        area.SetAnchorMax({t, area.anchorMax().y});
    }
}

}  // namespace platform
