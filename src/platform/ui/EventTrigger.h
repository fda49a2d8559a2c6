/*
 * Forwards each pointer event its object receives to the callback list of the same kind, so hooks
 * can be attached with AddListener instead of a new component class. Each override does nothing
 * but call Invoke, and the trigger keeps no state besides the lists. All eight handler interfaces
 * are implemented even while a list is empty, so under the routing described in PointerHandlers.h
 * the trigger still takes presses, clicks and drags that would otherwise go on to an ancestor.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// Binds pointer events of its object to callbacks, for scene builders that wire hooks
// without writing a component.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    using Callbacks = UiEvent<const PointerEventData&>;

    // Listeners get the event data by reference, not a copy of their own.
    Callbacks onPointerDown;
    Callbacks onPointerUp;
    Callbacks onPointerClick;
    Callbacks onPointerEnter;
    Callbacks onPointerExit;
    Callbacks onBeginDrag;
    Callbacks onDrag;
    Callbacks onEndDrag;

    void OnPointerDown(const PointerEventData& e) override { onPointerDown.Invoke(e); }
    void OnPointerUp(const PointerEventData& e) override { onPointerUp.Invoke(e); }
    void OnPointerClick(const PointerEventData& e) override { onPointerClick.Invoke(e); }
    void OnPointerEnter(const PointerEventData& e) override { onPointerEnter.Invoke(e); }
    void OnPointerExit(const PointerEventData& e) override { onPointerExit.Invoke(e); }
    void OnBeginDrag(const PointerEventData& e) override { onBeginDrag.Invoke(e); }
    void OnDrag(const PointerEventData& e) override { onDrag.Invoke(e); }
    void OnEndDrag(const PointerEventData& e) override { onEndDrag.Invoke(e); }
};

}  // namespace platform
