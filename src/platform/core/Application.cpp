/*
 * Runs the game frame by frame and owns the component lists that drive it. One list holds all
 * registered components and two more serve the update passes, each with its own index stored in
 * the component. Passes walk by index and removal leaves a null gap, so callbacks may create or
 * destroy components; the gaps close near the end of Tick. Destruction is queued and carried out
 * before rendering, and a single current application is reached through Current().
 */
#include "platform/core/Application.h"

#include <algorithm>

#include <stdexcept>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SequenceScheduler.h"
#include "platform/core/Time.h"

namespace platform {

namespace {
Application* g_current = nullptr;
}

Application::Application() {
    if (g_current != nullptr)
        throw std::logic_error("Only one platform::Application can run at a time");
    _sequences = std::make_unique<SequenceScheduler>();
    _sceneManager.reset(new SceneManager());
    // Set only once both parts exist, so an exception while making them leaves no application
    // current.
    g_current = this;
    Time::Reset();
}

Application::~Application() {
    // Scenes and queued objects go first, while the scheduler, the scene manager and Current()
    // still work, so OnDestroy can use them.
    _sceneManager->UnloadAll();
    ProcessDestroyQueue();
    _sequences.reset();
    _sceneManager.reset();
    g_current = nullptr;
    // Whatever a search kept pointed into this application.
    ++s_componentsGeneration;
}

Application& Application::Current() {
    if (g_current == nullptr)
        throw std::logic_error("No platform::Application is running");
    return *g_current;
}

void Application::Tick(float deltaTime) {
    Time::BeginFrame(deltaTime);
    RunHooks(FramePhase::Input);
    _sceneManager->Step();
    RunStarts();
    RunEveryLive(_updating, &Component::Update, &Component::_updateIsEmpty);
    _sequences->Step();
    RunHooks(FramePhase::Tweens);
    RunEveryLive(_lateUpdating, &Component::LateUpdate, &Component::_lateUpdateIsEmpty);
    // Comes after both update passes, so objects they queued are gone before the Render hooks.
    // Anything a Render hook queues waits for the next frame.
    ProcessDestroyQueue();
    CompactComponents();
    RunHooks(FramePhase::Render);
}

void Application::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    _hooks[static_cast<std::size_t>(phase)].push_back(std::move(hook));
}

Application::AwakeBatch::AwakeBatch() {
    ++Current()._awakeBatchDepth;
}

Application::AwakeBatch::~AwakeBatch() {
    // Batches nest: with two open, closing the inner one brings the depth to 1 and returns, and
    // the outer one activates everything.
    Application& application = Current();
    if (--application._awakeBatchDepth > 0)
        return;
    // Moved out first, so a batch opened by an activation fills a new list instead of changing the
    // one being walked. Components destroyed meanwhile come back as null.
    const std::vector<ObjectRef<Component>> waiting = std::move(application._awakeBatch);
    application._awakeBatch.clear();
    for (const ObjectRef<Component>& reference : waiting) {
        Component* component = reference.Get();
        if (component == nullptr)
            continue;
        component->_awaitingBatch = false;
        if (component->gameObject().activeInHierarchy())
            component->Activate();
    }
}

void Application::ComponentList::Add(Component& component) {
    component.*slot = entries.size();
    entries.push_back(&component);
}

// Does nothing unless the slot still holds this component. One that already left an update pass
// may be removed again by Unregister, when its old index can belong to another component.
void Application::ComponentList::Remove(Component& component) {
    const std::size_t index = component.*slot;
    if (index < entries.size() && entries[index] == &component) {
        entries[index] = nullptr;
        hasGaps = true;
    }
}

void Application::ComponentList::Compact() {
    if (!hasGaps)
        return;
    std::erase(entries, nullptr);
    // Indices must follow the move: A, null, C becomes A, C, and C's index goes from 2 to 1.
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i]->*slot = i;
    hasGaps = false;
}

void Application::Register(Component& component) {
    ++s_componentsGeneration;
    _components.Add(component);
    _updating.Add(component);
    _lateUpdating.Add(component);
    _awaitingStart.push_back(&component);
    _startsMayBeDue = true;
}

void Application::Unregister(Component& component) {
    const std::size_t index = component._registryIndex;
    if (index < _components.entries.size() && _components.entries[index] == &component) {
        ++s_componentsGeneration;
        _components.Remove(component);
        _updating.Remove(component);
        _lateUpdating.Remove(component);
        // Replaced by null, not erased, because RunStarts may be walking this list by index.
        if (!component._started)
            std::replace(_awaitingStart.begin(), _awaitingStart.end(), &component,
                         static_cast<Component*>(nullptr));
    }
}

bool Application::DeferAwake(Component& component) {
    if (_awakeBatchDepth == 0)
        return false;
    component._awaitingBatch = true;
    _awakeBatch.emplace_back(component);
    return true;
}

void Application::QueueDestroy(Object& object) {
    _destroyQueue.emplace_back(object);
}

void Application::RunStarts() {
    // In creation order, by index to the current end: a Start that creates components
    // starts them too. Those on inactive objects keep waiting, in their order, and are
    // looked at again only once something has gone live.
    if (!_startsMayBeDue)
        return;
    _startsMayBeDue = false;
    // Counts those kept waiting and packs them at the front. From A, B, C with only B live, A
    // stays in slot 0, C moves to slot 1 and the list is cut to 2.
    std::size_t waiting = 0;
    for (std::size_t i = 0; i < _awaitingStart.size(); ++i) {
        Component* component = _awaitingStart[i];
        if (component == nullptr)
            continue;
        if (!component->IsLive()) {
            _awaitingStart[waiting++] = component;
            continue;
        }
        // Set before Start, so a component destroyed by its own Start is not searched for in the
        // waiting list.
        component->_started = true;
        component->RefreshSkipsFrame();
        component->Start();
    }
    _awaitingStart.resize(waiting);
}

void Application::SendApplicationFocus(bool hasFocus) {
    NotifyEveryLive(&Component::OnApplicationFocus, hasFocus);
}

void Application::SendApplicationPause(bool paused) {
    NotifyEveryLive(&Component::OnApplicationPause, paused);
}

void Application::NotifyEveryLive(void (Component::*callback)(bool), bool value) {
    // Unlike the frame's passes, components that have not started hear it too.
    const std::size_t count = _components.entries.size();
    // Components created by a callback lie past `count` and are not told.
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _components.entries[i];
        if (component != nullptr && component->IsLive())
            (component->*callback)(value);
    }
}

void Application::RunEveryLive(ComponentList& pass, void (Component::*callback)(),
                               bool Component::*isEmpty) {
    // Components created during the pass wait for their Start in the next frame.
    const std::size_t count = pass.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = pass.entries[i];
        if (component == nullptr || component->_skipsFrame)
            continue;
        (component->*callback)();
        // Looked up again: the callback may have destroyed the component.
        if (pass.entries[i] == component && component->*isEmpty)
            pass.Remove(*component);
    }
}

// The size is read again on each round, so a hook added to the running phase still runs in this
// frame.
void Application::RunHooks(FramePhase phase) {
    auto& hooks = _hooks[static_cast<std::size_t>(phase)];
    // A hook may add hooks (a system made on first use): call a copy, since adding can
    // move the running one.
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        const std::function<void()> hook = hooks[i];
        hook();
    }
}

void Application::ProcessDestroyQueue() {
    // OnDestroy may destroy more; those go in this frame too.
    while (!_destroyQueue.empty()) {
        // Moved out so that OnDestroy can queue more without disturbing this walk; the outer loop
        // picks those up. An object already gone gives null and is skipped.
        const std::vector<ObjectRef<Object>> batch = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (const ObjectRef<Object>& reference : batch) {
            if (Object* object = reference.Get())
                object->DestroyNow();
        }
    }
}

// Moves entries, so it must not run while a pass is walking these lists.
void Application::CompactComponents() {
    _components.Compact();
    _updating.Compact();
    _lateUpdating.Compact();
}

}  // namespace platform
