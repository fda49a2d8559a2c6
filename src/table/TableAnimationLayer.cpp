/*
 * Re-parents an object before reordering it, since sibling order belongs to the parent it has.
 */
#include "table/TableAnimationLayer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void TableAnimationLayer::MoveToAnimationLayer(platform::Transform& transform) {
    transform.SetParent(&gameObject().transform(), true);
    transform.SetAsLastSibling();
}
