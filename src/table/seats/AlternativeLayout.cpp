/*
 * Moves a container's children into a second arrangement and back, pairing them by name with the
 * children of an alternative container. Applying records each child's own rectangle before
 * overwriting it, and reverting reads those records. Both containers must be set before the first
 * apply.
 */
#include "table/seats/AlternativeLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

void AlternativeLayout::SetContainers(platform::RectTransform& originalContainer,
                                      platform::RectTransform& alternativeLayoutContainer) {
    _originalContainer = &originalContainer.gameObject();
    _alternativeLayoutContainer = &alternativeLayoutContainer.gameObject();
}

void AlternativeLayout::Apply() {
    // A second apply in a row would record the alternative rectangles as the originals, and
    // reverting could no longer restore them.
    if (_alternativeLayoutApplied)
        return;
    _alternativeLayoutApplied = true;
    const platform::Transform& original = _originalContainer->transform();
    const platform::Transform& alternative = _alternativeLayoutContainer->transform();
    for (int index = 0; index < original.childCount(); ++index) {
        platform::GameObject& child = original.GetChild(index).gameObject();
        platform::RectTransform& rect = platform::RectTransform::Of(child);
        // Recorded before the match is checked, so a child about to be hidden has an entry too and
        // revert shows it again.
        _originalTransforms.insert_or_assign(child.name(), TransformInfo::From(rect));
        const platform::Transform* place = alternative.Find(child.name());
        const auto* placeRect =
            place != nullptr ? platform::RectTransform::Find(place->gameObject()) : nullptr;
        if (placeRect == nullptr) {
            child.SetActive(false);
            continue;
        }
        TransformInfo::From(*placeRect).ApplyTo(rect);
    }
}

void AlternativeLayout::Revert() {
    if (!_alternativeLayoutApplied)
        return;
    _alternativeLayoutApplied = false;
    const platform::Transform& original = _originalContainer->transform();
    for (const auto& [name, info] : _originalTransforms) {
        platform::Transform* child = original.Find(name);
        // A child removed or renamed since applying is skipped.
        if (child == nullptr)
            continue;
        info.ApplyTo(platform::RectTransform::Of(child->gameObject()));
        child->gameObject().SetActive(true);
    }
}
