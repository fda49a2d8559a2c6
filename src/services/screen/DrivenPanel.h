#pragma once

#include "platform/core/Vector2.h"

namespace platform {
class RectTransform;
}

// Takes over a fitted panel's layout: no offsets, pivot in the middle, unit scale, no
// rotation, anchored position zero, and the given anchors, so the panel covers exactly
// that fraction of its parent.
void DrivePanelToAnchors(platform::RectTransform& panel, platform::Vector2 anchorMin,
                         platform::Vector2 anchorMax);
