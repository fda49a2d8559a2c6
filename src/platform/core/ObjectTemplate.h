#pragma once

#include <functional>

namespace platform {

class GameObject;

// An object template: a builder that creates an object (usually with children and
// components) under the given parent and returns it.
using ObjectTemplate = std::function<GameObject&(GameObject& parent)>;

// Builds the template under `parent`. As with a scene, the new components wake after
// the whole build, so the template can wire references between them first.
GameObject& Instantiate(const ObjectTemplate& objectTemplate, GameObject& parent);

}  // namespace platform
