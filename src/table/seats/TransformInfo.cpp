/*
 * Copies a rectangle's placement between objects; position and size only have meaning relative to
 * the pivot and anchors, so all five values travel together.
 */
#include "table/seats/TransformInfo.h"

#include "platform/ui/RectTransform.h"

TransformInfo TransformInfo::From(const platform::RectTransform& rect) {
    return {rect.pivot(), rect.anchorMin(), rect.anchorMax(), rect.anchoredPosition(),
            rect.sizeDelta()};
}

void TransformInfo::ApplyTo(platform::RectTransform& rect) const {
    rect.SetPivot(pivot);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetAnchoredPosition(anchoredPosition);
    rect.SetSizeDelta(sizeDelta);
}
