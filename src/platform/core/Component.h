#pragma once

#include <cstddef>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/core/SequenceHandle.h"

namespace platform {

class GameObject;
class Transform;

// Behaviour attached to a game object, created with GameObject::AddComponent and owned
// by its object. The frame loop calls, in this order over a component's life:
// - Awake: once, when it is created on an active object (or when its object first
//   becomes active); created by a scene or template, after the whole build.
// - OnEnable: after Awake, and whenever it becomes enabled on an active object.
// - Start: once, before its first Update, at the beginning of a frame.
// - Update, LateUpdate: every frame while enabled on an active object.
// - OnDisable: when disabled, when its object becomes inactive, before OnDestroy.
// - OnDestroy: once, when it or its object is destroyed, if it ever woke up.
// The constructor runs before the component is attached: do scene work in Awake.
class Component : public Object {
public:
    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    bool enabled() const { return _enabled; }
    // Disabling stops Update and calls OnDisable; running sequences go on.
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // "<object name> (<TypeName>)", the form log lines use to name a component.
    std::string ToString() const;

    // Runs the sequence until its first suspension, then once per frame. It stops when
    // the component is destroyed or its object becomes inactive. On an inactive object
    // the sequence does not start (an error is logged) and the handle is empty.
    SequenceHandle StartSequence(Sequence sequence);
    // Stops a sequence started by any component; an ended or empty handle is ignored.
    void StopSequence(const SequenceHandle& handle);
    void StopAllSequences();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty defaults mark themselves, so the frame stops calling a component that
    // does not override them (most do not, and a frame visits every component).
    virtual void Update() { _updateIsEmpty = true; }
    virtual void LateUpdate() { _lateUpdateIsEmpty = true; }
    // While idle the frame calls neither Update nor LateUpdate, and the component keeps
    // its place among the others: for one that has nothing to do in most frames.
    void SetUpdateIdle(bool idle) {
        _updateIdle = idle;
        RefreshSkipsFrame();
    }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Heard by live components when the app's focus or background state changes.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class Application;

    // Awake once, then OnEnable when enabled on an active object.
    void Activate();
    // OnDisable when it was enabled; its sequences stop.
    void Deactivate();
    void CallOnDestroy();
    void DestroyNow() override;
    // Detaches from the frame loop and marks it destroyed, without callbacks.
    void Release();
    bool IsLive() const { return _live; }

    void SetLive(bool live) {
        _live = live;
        RefreshSkipsFrame();
    }
    void RefreshSkipsFrame() { _skipsFrame = !_live || !_started || _updateIdle; }

    GameObject* _gameObject = nullptr;
    // Its places in the application's lists of components.
    std::size_t _registryIndex = 0;
    std::size_t _updateIndex = 0;
    std::size_t _lateUpdateIndex = 0;
    bool _enabled = true;
    bool _awoken = false;
    // OnEnable has run and OnDisable has not yet answered it.
    bool _live = false;
    bool _started = false;
    bool _updateIsEmpty = false;
    bool _lateUpdateIsEmpty = false;
    bool _updateIdle = false;
    // Not live, not started or idle: the frame's passes test this one flag.
    bool _skipsFrame = true;
    bool _destroyCalled = false;
    // Created inside a scene build or template instantiation: wakes when it ends.
    bool _awaitingBatch = false;
};

}  // namespace platform
