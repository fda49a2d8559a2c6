#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/ObjectTemplate.h"

namespace platform {

class Component;
class SceneManager;
class SequenceScheduler;

// Extension points of the frame, for the layers above the core.
enum class FramePhase {
    Input = 0,   // before anything else: input events
    Tweens = 1,  // after sequences, before LateUpdate
    Render = 2,  // last, after deferred destruction
};

// The frame loop and the owner of everything in the scenes. One Application runs at a
// time; scene objects, components and SceneManager use the current one. Tick(dt) steps
// one frame, in this order:
//   frame clock, Input hooks, scene loads, Start of new components, Update,
//   sequences, Tweens hooks, LateUpdate, deferred destruction, Render hooks.
// Headless runs and tests step frames with a fixed dt.
class Application {
public:
    // Becomes the current application and restarts the frame clock. Throws
    // std::logic_error while another one is running.
    Application();
    // Unloads every scene (OnDisable and OnDestroy run) and stops every sequence.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Throws std::logic_error when none is running.
    static Application& Current();

    // Steps one frame of `deltaTime` real seconds.
    void Tick(float deltaTime);
    // The app gained or lost the input focus (a phone: another app came over it).
    // Every live component hears it through OnApplicationFocus, at once.
    void SendApplicationFocus(bool hasFocus);
    // The app was sent to the background (true) or brought back (false), heard through
    // OnApplicationPause.
    void SendApplicationPause(bool paused);
    // Hooks of one phase run in the order they were added.
    void AddFrameHook(FramePhase phase, std::function<void()> hook);

    // Every component in creation order; entries are null for components destroyed
    // during this frame.
    const std::vector<Component*>& Components() const { return _components.entries; }
    // Changes whenever a component joins or leaves any application, so that what a search
    // of Components() found can be kept while it stays the same.
    static std::uint64_t componentsGeneration() { return s_componentsGeneration; }

private:
    friend class Component;
    friend class GameObject;
    friend class SceneManager;
    friend void Destroy(Object* object);
    friend GameObject& Instantiate(const ObjectTemplate& objectTemplate, GameObject& parent);

    // While one is alive, new components wait and wake together when the last one ends.
    class AwakeBatch {
    public:
        AwakeBatch();
        ~AwakeBatch();
        AwakeBatch(const AwakeBatch&) = delete;
        AwakeBatch& operator=(const AwakeBatch&) = delete;
    };

    void Register(Component& component);
    void Unregister(Component& component);
    // Returns whether the component must wait for the current awake batch.
    bool DeferAwake(Component& component);
    void QueueDestroy(Object& object);
    SequenceScheduler& sequences() { return *_sequences; }

    // Components in creation order, each knowing its place through `slot`; an entry is
    // null from its removal until Compact.
    struct ComponentList {
        std::vector<Component*> entries;
        std::size_t Component::*slot;
        bool hasGaps = false;

        void Add(Component& component);
        void Remove(Component& component);
        void Compact();
    };

    void RunStarts();
    // Calls `callback` of the live, started members of `pass`; a member whose callback
    // turns out empty leaves the pass for good.
    void RunEveryLive(ComponentList& pass, void (Component::*callback)(), bool Component::*isEmpty);
    void NotifyEveryLive(void (Component::*callback)(bool), bool value);
    void RunHooks(FramePhase phase);
    void ProcessDestroyQueue();
    void CompactComponents();

    // Starts at 1: a search's cache made before any component (generation 0) is stale.
    static inline std::uint64_t s_componentsGeneration = 1;

    ComponentList _components{{}, &Component::_registryIndex};
    // Those the Update and LateUpdate passes visit: most components override neither.
    ComponentList _updating{{}, &Component::_updateIndex};
    ComponentList _lateUpdating{{}, &Component::_lateUpdateIndex};
    // Registered components whose Start has not run, in creation order (null once
    // unregistered): most frames have none, or a few on inactive objects, to look at.
    std::vector<Component*> _awaitingStart;
    // Set when a component is registered or goes live: only then can one be due to start.
    bool _startsMayBeDue = false;
    std::vector<ObjectRef<Object>> _destroyQueue;
    std::vector<ObjectRef<Component>> _awakeBatch;
    int _awakeBatchDepth = 0;
    std::array<std::vector<std::function<void()>>, 3> _hooks;
    std::unique_ptr<SequenceScheduler> _sequences;
    std::unique_ptr<SceneManager> _sceneManager;
};

}  // namespace platform
