#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/ObjectRef.h"
#include "platform/core/Vector2.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerInput.h"

namespace platform {

class GameObject;
class Graphic;

// Routes the pointer to the user interface. One per application, made on first use; it
// runs at the start of every frame (the Input phase):
// - the topmost raycast target under the pointer is found (last drawn wins; graphics under
//   a group that does not block raycasts are skipped);
// - enter and exit follow the objects under the pointer, pressed or not;
// - a press sends down; moving past the drag threshold while pressed sends begin drag,
//   then drag on every move; the release sends up, click (when released over the object
//   that took the press and no other object took the drag) and end drag.
// Handlers whose objects are destroyed midway are skipped.
// A pointer that is up and still over a scene where nothing moved, came or went hovers
// what it hovered: that frame searches nothing (a still table costs no raycast). An object
// shown or hidden in place under such a pointer is entered or left at its next move.
class EventSystem {
public:
    // Screen pixels the pressed pointer must move before a drag begins.
    static constexpr float kDragThreshold = 10.0f;

    // The current application's event system.
    static EventSystem& Current();

    // Written by the input backend between frames.
    PointerInput& input() { return _input; }
    // The back key went down at the start of this frame.
    bool backKeyWentDown() const { return _backKeyWentDown; }

    // The topmost raycast target under a screen point, or null.
    Graphic* RaycastTopmost(Vector2 screenPoint) const;
    // The object under the pointer at the start of this frame, or null.
    GameObject* hovered() const { return _hovered.Get(); }

    // One routing step; the frame loop calls it.
    void Process();

private:
    EventSystem() = default;

    void UpdateHover(const PointerEventData& eventData, GameObject* hit);
    void Press(const PointerEventData& eventData, GameObject* hit);
    void Move(PointerEventData& eventData);
    void Release(PointerEventData& eventData, GameObject* hit);

    PointerInput _input;
    bool _backKeyWentDown = false;
    bool _wasPressed = false;
    bool _dragging = false;
    Vector2 _lastPosition{};
    Vector2 _pressPosition{};
    ObjectRef<GameObject> _hovered;
    // The hovered object and its ancestors, the chain enter and exit follow.
    std::vector<ObjectRef<GameObject>> _hoverChain;
    ObjectRef<GameObject> _pressTarget;
    ObjectRef<GameObject> _clickTarget;
    ObjectRef<GameObject> _dragTarget;
    // What the last search saw: the pointer's place and the scene's generations.
    struct SearchedScene {
        Vector2 position{};
        std::uint64_t placements = 0;
        std::uint64_t components = 0;
        bool operator==(const SearchedScene&) const = default;
    };
    SearchedScene _lastSearch;
};

}  // namespace platform
