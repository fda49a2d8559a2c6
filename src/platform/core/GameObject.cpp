/*
 * Keeps a tree of scene objects consistent as they are created, switched on or off, moved between
 * scenes and destroyed. A parent's child list or a scene's root list owns each object, and taking
 * it out of that list hands over its lifetime. Activation runs from an object down through its
 * components and children, and teardown gathers the whole subtree before calling anything.
 * Callbacks may change the tree meanwhile, so the walks that call them go over copied pointer
 * lists.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Scene.h"

namespace platform {

namespace {

// Non-owning pointers copied from an owning list: a callback that adds an item may reallocate that
// list, and the walk over the copy stays valid but does not visit the addition.
template <class T>
std::vector<T*> Snapshot(const std::vector<std::unique_ptr<T>>& owned) {
    std::vector<T*> pointers;
    pointers.reserve(owned.size());
    for (const auto& item : owned)
        pointers.push_back(item.get());
    return pointers;
}

}  // namespace

GameObject::GameObject(std::string name, Scene& scene, GameObject* parent)
    : _name(std::move(name)),
      _scene(&scene),
      _parent(parent),
      _transform(parent != nullptr ? parent->_transform->NewChildTransform(*this)
                                   : std::make_unique<Transform>(*this)),
      _activeInHierarchy(parent == nullptr || parent->_activeInHierarchy) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    RefreshActiveInHierarchy();
}

// The constructor is private, so make_unique cannot call it. The returned reference survives later
// growth of the list, which moves the owning pointers and not the objects.
GameObject& GameObject::CreateChild(std::string name) {
    _children.push_back(
        std::unique_ptr<GameObject>(new GameObject(std::move(name), *_scene, this)));
    return *_children.back();
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& attached = *component;
    // The back pointer is set before registration and activation, so callbacks can already reach
    // their object.
    attached._gameObject = this;
    _components.push_back(std::move(component));
    Application& application = Application::Current();
    application.Register(attached);
    // A component on an inactive object is not woken here; RefreshActiveInHierarchy does it when
    // the object turns active.
    if (!application.DeferAwake(attached) && _activeInHierarchy)
        attached.Activate();
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    replacement->SetLocalEulerAngles(_transform->localEulerAngles());
    replacement->SetLocalScale(_transform->localScale());
    replacement->SetLocalPosition(_transform->localPosition());
    _transform = std::move(replacement);
}

void GameObject::RefreshActiveInHierarchy() {
    // Setting a child active under an inactive parent gives true && false: its own flag is stored,
    // but no callback runs until the parent wakes.
    const bool active = _activeSelf && (_parent == nullptr || _parent->_activeInHierarchy);
    if (active == _activeInHierarchy)
        return;
    // Stored before the callbacks, because children compute their state from it and a nested call
    // compares against it.
    _activeInHierarchy = active;
    // A callback that flips this object again has already brought the rest of the
    // subtree to the newer state: stop here.
    for (Component* component : Snapshot(_components)) {
        if (_activeInHierarchy != active)
            return;
        if (active)
            component->Activate();
        else
            component->Deactivate();
    }
    for (GameObject* child : Snapshot(_children)) {
        if (_activeInHierarchy != active)
            return;
        child->RefreshActiveInHierarchy();
    }
}

void GameObject::DestroyNow() {
    std::vector<GameObject*> subtree;
    CollectSubtree(subtree);
    // Marking the whole subtree first makes a Destroy call on any of these objects from a callback
    // do nothing.
    for (GameObject* object : subtree)
        object->MarkDestroyRequested();
    // Every OnDisable, then every OnDestroy: callbacks still find the whole subtree.
    for (GameObject* object : subtree) {
        for (Component* component : Snapshot(object->_components))
            component->Deactivate();
    }
    for (GameObject* object : subtree) {
        for (Component* component : Snapshot(object->_components))
            component->CallOnDestroy();
    }
    // Callbacks may have moved or added objects: release what is here now.
    subtree.clear();
    CollectSubtree(subtree);
    for (GameObject* object : subtree) {
        for (const auto& component : object->_components)
            component->Release();
        object->MarkDestroyed();
    }
    // Frees this object and its subtree on return.
    const std::unique_ptr<GameObject> self = TakeFromSiblings();
}

// Changes the scene pointers but no owning list. For a root, Siblings() then searches the new
// scene's roots, so the root has to be moved there too.
void GameObject::MoveToScene(Scene& scene) {
    _scene = &scene;
    for (const auto& child : _children)
        child->MoveToScene(scene);
}

void GameObject::CollectSubtree(std::vector<GameObject*>& objects) {
    objects.push_back(this);
    for (const auto& child : _children)
        child->CollectSubtree(objects);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    return _parent != nullptr ? _parent->_children : _scene->_roots;
}

// The object must be in its list. Ownership is moved out before the erase, which would otherwise
// delete the object.
std::unique_ptr<GameObject> GameObject::TakeFromSiblings() {
    auto& siblings = Siblings();
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const auto& sibling) { return sibling.get() == this; });
    std::unique_ptr<GameObject> owned = std::move(*found);
    siblings.erase(found);
    return owned;
}

}  // namespace platform
