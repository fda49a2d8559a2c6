/*
 * Answers what the canvas groups on an object and its ancestors add up to. The three static
 * queries share one upward walk and differ in what they gather and when they stop; with no enabled
 * group they give 1, true and true.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace platform {

namespace {

// Calls `visit` with every enabled group on `object` and its ancestors, nearest first,
// until it returns false.
template <class Visit>
void ForEachGroupUp(const GameObject& object, Visit visit) {
    for (const Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        for (const CanvasGroup* group : at->gameObject().GetComponents<CanvasGroup>()) {
            if (group->enabled() && !visit(*group))
                return;
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::GroupAlphaOf(const GameObject& object) {
    float alpha = 1.0f;
    // The visitor returns true throughout, so the walk reaches the root: groups of 0.5 and 0.4
    // give 0.2.
    ForEachGroupUp(object, [&alpha](const CanvasGroup& group) {
        alpha *= group.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allows = true;
    ForEachGroupUp(object, [&allows](const CanvasGroup& group) {
        // The first group that says no ends the walk, so a group further up cannot turn
        // interaction back on.
        allows = group.interactable();
        return allows;
    });
    return allows;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool blocks = true;
    ForEachGroupUp(object, [&blocks](const CanvasGroup& group) {
        blocks = group.blocksRaycasts();
        return blocks;
    });
    return blocks;
}

}  // namespace platform
