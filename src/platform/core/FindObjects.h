#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {

namespace detail {
// Every registered component of type T in creation order, found again only after a
// component came or went: most frames search the same scene many times.
template <class T>
const std::vector<T*>& ComponentsOfType() {
    static std::uint64_t generation = 0;
    static std::vector<T*> found;
    if (generation == Application::componentsGeneration())
        return found;
    found.clear();
    for (Component* component : Application::Current().Components()) {
        if (auto* match = dynamic_cast<T*>(component))
            found.push_back(match);
    }
    generation = Application::componentsGeneration();
    return found;
}

template <class T>
std::vector<T*> FindObjects(bool includeInactive, std::size_t limit) {
    std::vector<T*> found;
    for (T* component : ComponentsOfType<T>()) {
        if (!includeInactive && !component->gameObject().activeInHierarchy())
            continue;
        found.push_back(component);
        if (found.size() == limit)
            break;
    }
    return found;
}
}  // namespace detail

// The first component of type T in the open scenes (the persistent one included), in
// creation order; objects inactive in the hierarchy are skipped unless includeInactive.
template <class T>
requires std::derived_from<T, Component> T* FindObjectOfType(bool includeInactive = false) {
    const std::vector<T*> found = detail::FindObjects<T>(includeInactive, 1);
    return found.empty() ? nullptr : found.front();
}

// Every component of type T in the open scenes, in creation order.
template <class T>
requires std::derived_from<T, Component> std::vector<T*> FindObjectsOfType(
    bool includeInactive = false) {
    return detail::FindObjects<T>(includeInactive, 0);
}

}  // namespace platform
