/*
 * Turns the polled pointer state into enter, exit, press, drag, release and click calls on scene
 * objects. Process runs once per frame in the input phase: it finds the topmost graphic under the
 * pointer, updates the hover chain, then plays press, move and release in that order. Press
 * chooses the targets that Move and Release work with, and Release clears them. Targets are held
 * as ObjectRef and fetched again before use, because handlers run in between and may destroy
 * objects.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

struct Hit {
    Graphic* graphic = nullptr;
    CameraView view{};
};

// Graphics are visited in drawing order and each match overwrites the one before, so the hit left
// at the end is the one drawn on top. The view is kept with it because canvases may use different
// cameras.
Hit Raycast(Vector2 screenPoint) {
    Hit hit;
    for (const Canvas* canvas : RootCanvasesInDrawOrder()) {
        const CameraView view = canvas->view();
        VisitGraphics(*canvas, [&](const GraphicVisit& visit) {
            if (visit.graphic.raycastTarget() && visit.blocksRaycasts &&
                visit.graphic.rectTransform().ContainsScreenPoint(screenPoint, view))
                hit = {&visit.graphic, view};
        });
    }
    return hit;
}

CameraView MainView() {
    const Camera* camera = Camera::main();
    return camera != nullptr ? camera->view() : CameraView::ForScreen();
}

template <class Handler>
std::vector<Handler*> HandlersOn(const GameObject& object) {
    std::vector<Handler*> live;
    for (Handler* handler : object.GetComponents<Handler>()) {
        // Handler is an interface separate from Component, so the cast crosses to the component
        // side of the same object to ask whether it is live.
        if (dynamic_cast<const Component*>(handler)->isActiveAndEnabled())
            live.push_back(handler);
    }
    return live;
}

// The object itself or its nearest ancestor with a live Handler, or null.
template <class Handler>
GameObject* HandlerObject(GameObject* object) {
    for (; object != nullptr;) {
        if (!HandlersOn<Handler>(*object).empty())
            return object;
        Transform* up = object->transform().parent();
        object = up != nullptr ? &up->gameObject() : nullptr;
    }
    return nullptr;
}

template <class Handler>
void Execute(GameObject* object, void (Handler::*method)(const PointerEventData&),
             const PointerEventData& eventData) {
    // A null target is allowed, so callers can pass a missing one straight on. An object already
    // marked for destruction gets no more events.
    if (object == nullptr || object->IsDestroyRequested())
        return;
    // The list of live handlers is built before the first call, so a handler that adds or disables
    // another does not change who is called this time.
    for (Handler* handler : HandlersOn<Handler>(*object))
        (handler->*method)(eventData);
}

// Runs from the object up to the root, and is empty for null.
std::vector<GameObject*> ChainFrom(GameObject* object) {
    std::vector<GameObject*> chain;
    while (object != nullptr) {
        chain.push_back(object);
        Transform* up = object->transform().parent();
        object = up != nullptr ? &up->gameObject() : nullptr;
    }
    return chain;
}

float Distance(Vector2 a, Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

EventSystem& EventSystem::Current() {
    // Owned by the application's input hook, so it lives exactly as long as that
    // application.
    static std::weak_ptr<EventSystem> current;
    if (std::shared_ptr<EventSystem> alive = current.lock())
        return *alive;
    // The hook's capture holds the lasting strong reference, while the static one is weak. Once
    // the hook is gone the lock above fails, and the next call builds and hooks a new system.
    std::shared_ptr<EventSystem> created(new EventSystem());
    Application::Current().AddFrameHook(FramePhase::Input, [created] { created->Process(); });
    current = created;
    return *created;
}

Graphic* EventSystem::RaycastTopmost(Vector2 screenPoint) const {
    return Raycast(screenPoint).graphic;
}

void EventSystem::Process() {
    // The key press is moved out of the input before the early return below, so it lasts one
    // Process call even when the pointer is idle.
    _backKeyWentDown = _input.backKeyWentDown;
    _input.backKeyWentDown = false;
    // pressBegan catches a tap that started and ended between two frames, when `pressed` is
    // already false again. The second test catches a press seen only through the held state.
    const bool began = _input.pressBegan || (_input.pressed && !_wasPressed);
    _input.pressBegan = false;

    const SearchedScene scene{_input.position, Transform::placementGeneration(),
                              Application::componentsGeneration()};
    // With no press going on and the pointer, placements and components unchanged, the search is
    // skipped. A held press always goes on, so that Move and Release get their turn.
    if (!began && !_input.pressed && !_wasPressed && scene == _lastSearch)
        return;
    _lastSearch = scene;

    const Hit hit = Raycast(_input.position);
    GameObject* hitObject = hit.graphic != nullptr ? &hit.graphic->gameObject() : nullptr;
    PointerEventData eventData;
    eventData.position = _input.position;
    eventData.delta = _input.position - _lastPosition;
    eventData.hovered = hitObject;
    // Over empty space there is no canvas to take a view from, so the main camera's is used.
    eventData.view = hit.graphic != nullptr ? hit.view : MainView();
    _lastPosition = _input.position;

    UpdateHover(eventData, hitObject);
    // `held` follows the press through this frame's steps. A tap within one frame has began true
    // and pressed false, so Press runs, Move is skipped and Release follows at once.
    bool held = _wasPressed;
    // A release and a new press both came since the previous frame.
    if (began && held) {
        Release(eventData, hitObject);
        held = false;
    }
    if (began) {
        Press(eventData, hitObject);
        held = true;
    }
    if (held && _input.pressed)
        Move(eventData);
    if (held && !_input.pressed)
        Release(eventData, hitObject);
    // Stored last, since the steps above need the previous frame's value.
    _wasPressed = _input.pressed;
}

void EventSystem::UpdateHover(const PointerEventData& eventData, GameObject* hit) {
    _hovered = hit;
    const std::vector<GameObject*> chain = ChainFrom(hit);
    std::vector<GameObject*> previous;
    // Objects destroyed since the last frame give null here and are left out, so they get no exit
    // call.
    for (const ObjectRef<GameObject>& entry : _hoverChain) {
        if (GameObject* object = entry.Get())
            previous.push_back(object);
    }
    const auto contains = [](const std::vector<GameObject*>& list, GameObject* object) {
        return std::find(list.begin(), list.end(), object) != list.end();
    };
    // The new chain is stored before any handler runs. Going from button A to button B in the same
    // panel then sends exit to A and enter to B, and nothing to the panel, which is in both
    // chains.
    _hoverChain.assign(chain.begin(), chain.end());
    for (GameObject* object : previous) {
        if (!contains(chain, object))
            Execute(object, &IPointerExitHandler::OnPointerExit, eventData);
    }
    for (GameObject* object : chain) {
        if (!contains(previous, object))
            Execute(object, &IPointerEnterHandler::OnPointerEnter, eventData);
    }
}

void EventSystem::Press(const PointerEventData& eventData, GameObject* hit) {
    _pressPosition = eventData.position;
    _dragging = false;
    PointerEventData pressData = eventData;
    pressData.pressPosition = _pressPosition;
    GameObject* downTarget = HandlerObject<IPointerDownHandler>(hit);
    // Click, release and drag targets are looked up separately, so a button inside a scrolling
    // list can take the click while the list takes the drag.
    _clickTarget = HandlerObject<IPointerClickHandler>(hit);
    // Whoever hears the release: the object that took the press, else the one that would
    // take the click, else one that only listens for releases.
    GameObject* pressTarget = downTarget != nullptr ? downTarget : _clickTarget.Get();
    _pressTarget = pressTarget != nullptr ? pressTarget : HandlerObject<IPointerUpHandler>(hit);
    _dragTarget = HandlerObject<IDragHandler>(hit);
    // Called last, when all the targets are already recorded.
    Execute(downTarget, &IPointerDownHandler::OnPointerDown, pressData);
}

void EventSystem::Move(PointerEventData& eventData) {
    eventData.pressPosition = _pressPosition;
    GameObject* dragTarget = _dragTarget.Get();
    if (dragTarget == nullptr)
        return;
    // Small movements stay a press until the pointer is kDragThreshold away from where it went
    // down. After that the drag lasts until release, even if the pointer comes back.
    if (!_dragging && Distance(eventData.position, _pressPosition) >= kDragThreshold) {
        _dragging = true;
        eventData.dragging = true;
        Execute(dragTarget, &IBeginDragHandler::OnBeginDrag, eventData);
        // Another object took the drag: the press ends here and cannot click.
        if (_pressTarget.Get() != dragTarget) {
            Execute(_pressTarget.Get(), &IPointerUpHandler::OnPointerUp, eventData);
            _pressTarget = nullptr;
            _clickTarget = nullptr;
        }
    }
    eventData.dragging = _dragging;
    // A pointer at rest sends no drag calls. The target is fetched again because OnBeginDrag may
    // have destroyed it.
    if (_dragging && (eventData.delta.x != 0.0f || eventData.delta.y != 0.0f))
        Execute(_dragTarget.Get(), &IDragHandler::OnDrag, eventData);
}

void EventSystem::Release(PointerEventData& eventData, GameObject* hit) {
    eventData.pressPosition = _pressPosition;
    eventData.dragging = _dragging;
    Execute(_pressTarget.Get(), &IPointerUpHandler::OnPointerUp, eventData);
    GameObject* clickTarget = _clickTarget.Get();
    // The click needs the release to lead to the same handler object as the press, not to the same
    // graphic: pressing a button's label and releasing on its background still clicks.
    if (clickTarget != nullptr && HandlerObject<IPointerClickHandler>(hit) == clickTarget)
        Execute(clickTarget, &IPointerClickHandler::OnPointerClick, eventData);
    // The end of the drag comes after the release and any click, and is sent only if the drag had
    // begun.
    if (_dragging)
        Execute(_dragTarget.Get(), &IEndDragHandler::OnEndDrag, eventData);
    // Cleared after the handlers have run, so the next press starts without old targets.
    _dragging = false;
    _pressTarget = nullptr;
    _clickTarget = nullptr;
    _dragTarget = nullptr;
}

}  // namespace platform
