#pragma once

#include "platform/core/Component.h"

namespace platform {

class GameObject;

// Fades and gates a subtree. While enabled: its alpha multiplies into every graphic below
// it (groups multiply down the tree); `interactable` false makes the controls below it
// ignore input; `blocksRaycasts` false lets the pointer pass through the graphics below it.
// A disabled group has no effect.
class CanvasGroup : public Component {
public:
    float alpha() const { return _alpha; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    // The product of the enabled groups' alphas from `object` up to the root.
    static float GroupAlphaOf(const GameObject& object);
    // No enabled group on `object` or above it turns interaction off.
    static bool AllowsInteraction(const GameObject& object);
    // No enabled group on `object` or above it lets raycasts through.
    static bool BlocksRaycastsAt(const GameObject& object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace platform
