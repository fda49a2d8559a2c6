/*
 * Moves a component through its life and keeps its callbacks paired. SetEnabled, Activate and
 * Deactivate compare the wanted state with the live flag and call OnEnable or OnDisable only when
 * that flag flips. DestroyNow chains the ending: Deactivate, CallOnDestroy, Release, then removal
 * from the owning object's list, which frees the component.
 */
#include "platform/core/Component.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SequenceRunner.h"
#include "platform/core/SequenceScheduler.h"
#include "platform/core/TypeName.h"

namespace platform {

Transform& Component::transform() const {
    return _gameObject->transform();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    // Before Awake, or on an inactive object, only the flag is stored; Activate reads it later and
    // calls OnEnable then.
    if (!_awoken || !_gameObject->activeInHierarchy())
        return;
    if (enabled && !_live) {
        SetLive(true);
        Application::Current()._startsMayBeDue = true;
        OnEnable();
    } else if (!enabled && _live) {
        SetLive(false);
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return _enabled && _gameObject->activeInHierarchy();
}

std::string Component::ToString() const {
    return _gameObject->name() + " (" + TypeName(typeid(*this)) + ")";
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (!_gameObject->activeInHierarchy()) {
        Log::Error("Sequence couldn't be started because the game object '" + _gameObject->name() +
                   "' is inactive");
        return {};
    }
    return Application::Current().sequences().Start(*this, std::move(sequence));
}

void Component::StopSequence(const SequenceHandle& handle) {
    if (const auto runner = handle._runner.lock())
        runner->Stop();
}

void Component::StopAllSequences() {
    Application::Current().sequences().StopAll(*this);
}

void Component::Activate() {
    if (_awaitingBatch)
        return;
    if (!_awoken) {
        // Set before the call, so an Activate reached from inside Awake does not run Awake again.
        _awoken = true;
        Awake();
    }
    // Awake may have disabled the component or deactivated its object.
    if (_enabled && !_live && _gameObject->activeInHierarchy()) {
        SetLive(true);
        Application::Current()._startsMayBeDue = true;
        OnEnable();
    }
}

void Component::Deactivate() {
    if (_live) {
        // The flag drops before the callback, so disabling the component again from inside
        // OnDisable does not call OnDisable a second time.
        SetLive(false);
        OnDisable();
    }
    // Outside the check above, because a disabled component is not live yet may still have
    // sequences running.
    StopAllSequences();
}

void Component::CallOnDestroy() {
    if (_awoken && !_destroyCalled) {
        _destroyCalled = true;
        OnDestroy();
    }
}

void Component::DestroyNow() {
    MarkDestroyRequested();
    Deactivate();
    CallOnDestroy();
    Release();
    auto& components = _gameObject->_components;
    const auto owned =
        std::find_if(components.begin(), components.end(),
                     [this](const auto& component) { return component.get() == this; });
    if (owned == components.end())
        return;
    // Keep the component alive until it is out of the list; it is freed on return.
    std::unique_ptr<Component> self = std::move(*owned);
    components.erase(owned);
}

void Component::Release() {
    StopAllSequences();
    Application::Current().Unregister(*this);
    MarkDestroyed();
}

}  // namespace platform
