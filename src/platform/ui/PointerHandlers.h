#pragma once

#include "platform/ui/PointerEventData.h"

namespace platform {

// Pointer events a component receives by implementing these. Each event goes to the
// first object, from the hit raycast target up through its ancestors, that has an
// enabled component implementing it (every such component on that object receives it);
// enter and exit go to each object entered or left along that chain.

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;

protected:
    ~IPointerDownHandler() = default;
};

// To the object that received the press, wherever the pointer is when it is released.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;

protected:
    ~IPointerUpHandler() = default;
};

// Press and release over the same object, without a drag starting elsewhere.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;

protected:
    ~IPointerClickHandler() = default;
};

// Also while the pointer is pressed or dragging.
class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;

protected:
    ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
public:
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;

protected:
    ~IPointerExitHandler() = default;
};

// Once the pressed pointer has moved past the drag threshold.
class IBeginDragHandler {
public:
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;

protected:
    ~IBeginDragHandler() = default;
};

// Every frame the dragging pointer moves; the object that took the press keeps getting
// these wherever the pointer goes.
class IDragHandler {
public:
    virtual void OnDrag(const PointerEventData& eventData) = 0;

protected:
    ~IDragHandler() = default;
};

class IEndDragHandler {
public:
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;

protected:
    ~IEndDragHandler() = default;
};

}  // namespace platform
