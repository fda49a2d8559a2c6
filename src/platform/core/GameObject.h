#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace platform {

class Scene;

// A scene object: a name, an active flag, a transform (its place in the hierarchy) and
// components. It belongs to a scene, as a root or under a parent that owns it; create
// one with Scene::CreateGameObject or CreateChild, remove it with Destroy.
// Component lookups that say "active" skip objects inactive in the hierarchy unless
// includeInactive is set; they do not look at a component's enabled flag.
class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool activeSelf() const { return _activeSelf; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    // Calls OnEnable / OnDisable down the subtree whose hierarchy state changes;
    // deactivating stops the sequences of its components.
    void SetActive(bool active);

    Transform& transform() const { return *_transform; }

    // Swaps the plain transform for a derived kind (a layout rectangle), keeping the local
    // position, rotation and scale; returns the current one when it already is a T. Do it
    // before anything holds a reference to the old transform.
    template <class T>
    requires std::derived_from<T, Transform> T& UseTransform() {
        if (auto* current = dynamic_cast<T*>(_transform.get()))
            return *current;
        auto replacement = std::make_unique<T>(*this);
        T& result = *replacement;
        ReplaceTransform(std::move(replacement));
        return result;
    }

    // "Untagged" until set; the main camera is the one tagged "MainCamera".
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Scene& scene() const { return *_scene; }

    // A new active child, last among its siblings.
    GameObject& CreateChild(std::string name);

    // Creates and attaches a component; Awake and OnEnable run now when the object is
    // active (after the build inside a scene build or template instantiation).
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        AttachComponent(std::move(component));
        return added;
    }

    // The first component of type T on this object, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        CollectComponents(matches, false, true);
        return matches;
    }

    // This object first, then its descendants depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        CollectComponents(matches, includeInactive, false, 1);
        return matches.empty() ? nullptr : matches.front();
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        CollectComponents(matches, includeInactive, false);
        return matches;
    }

    // This object first, then its ancestors up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* object = this; object != nullptr; object = object->_parent) {
            if (!includeInactive && !object->_activeInHierarchy)
                continue;
            if (T* match = object->GetComponent<T>())
                return match;
        }
        return nullptr;
    }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    friend class SceneManager;

    GameObject(std::string name, Scene& scene, GameObject* parent);

    void AttachComponent(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> replacement);
    void DestroyNow() override;
    // Recomputes activeInHierarchy from the parent and wakes or disables the subtree.
    void RefreshActiveInHierarchy();
    void MoveToScene(Scene& scene);
    void CollectSubtree(std::vector<GameObject*>& objects);
    // The list that owns this object: its parent's children or its scene's roots.
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    std::unique_ptr<GameObject> TakeFromSiblings();

    // Depth-first from this object; `selfOnly` stops at this object, `limit` after that
    // many matches (0: no limit).
    template <class T>
    void CollectComponents(std::vector<T*>& matches, bool includeInactive, bool selfOnly,
                           std::size_t limit = 0) const {
        // Descendants of an inactive object are inactive too.
        if (!includeInactive && !_activeInHierarchy && !selfOnly)
            return;
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                matches.push_back(match);
                if (matches.size() == limit)
                    return;
            }
        }
        if (selfOnly)
            return;
        for (const auto& child : _children) {
            child->CollectComponents(matches, includeInactive, false, limit);
            // No limit (0) goes through every child, the ones after a child without any.
            if (limit != 0 && matches.size() == limit)
                return;
        }
    }

    std::string _name;
    std::string _tag = "Untagged";
    Scene* _scene;
    GameObject* _parent;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::unique_ptr<Transform> _transform;
    bool _activeSelf = true;
    bool _activeInHierarchy;
};

}  // namespace platform
