#pragma once

#include "platform/core/ObjectRef.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class GameObject;
class RectTransform;

// A value between minValue and maxValue (rounded when wholeNumbers), set from left to
// right by pressing or dragging over the slider's own rectangle. onValueChanged is called
// whenever the value actually changes, also when set from code; SetValueWithoutNotify
// stays silent. The fill rectangle's right anchor and the handle's anchors follow the
// normalised value.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    UiEvent<float> onValueChanged;

    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    // Both re-clamp the value.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool wholeNumbers);

    float value() const { return _value; }
    // Clamped to [minValue, maxValue] and rounded when wholeNumbers.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at minValue, 1 at maxValue (0 when they are equal).
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    void SetFromPointer(const PointerEventData& eventData);
    void UpdateVisuals();

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    // Held by their objects, which may be destroyed before the slider.
    ObjectRef<GameObject> _fillObject;
    ObjectRef<GameObject> _handleObject;
};

}  // namespace platform
