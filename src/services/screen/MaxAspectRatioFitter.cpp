/*
 * Limits a panel's width by narrowing its horizontal anchors around the parent's centre. Refresh
 * compares the parent's rectangle with the last one fitted, so calling it every frame moves
 * nothing while the parent stays the same.
 */
#include "services/screen/MaxAspectRatioFitter.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "services/screen/DrivenPanel.h"

void MaxAspectRatioFitter::SetMaxAspectRatio(float ratio) {
    _maxAspectRatio = ratio;
    // With the remembered rectangle cleared, the next Refresh applies the new ratio even though
    // the parent has not changed.
    _lastMaxArea = {};
}

void MaxAspectRatioFitter::Refresh() {
    const platform::Transform* up = transform().parent();
    const auto* parent = up != nullptr ? platform::RectTransform::Find(up->gameObject()) : nullptr;
    if (parent == nullptr)
        return;
    const platform::Rect area = parent->rect();
    if (area.height < kMinParentHeight || area == _lastMaxArea)
        return;
    _lastMaxArea = area;
    const float width = std::min(area.width, area.height * _maxAspectRatio);
    // A 2000 x 1000 parent with a ratio of 1.5 gives a width of 1500 and a share of 0.75, so the
    // anchors run from 0.125 to 0.875.
    const float share = area.width > 0.0f ? width / area.width : 1.0f;
    DrivePanelToAnchors(platform::RectTransform::Of(gameObject()), {(1.0f - share) / 2.0f, 0.0f},
                        {(1.0f + share) / 2.0f, 1.0f});
    Utility::ConditionalDebugLog(DEBUG_MAXASPECTRATIOFITTER, gameObject().name() + " width " +
                                                                 std::to_string(width) + " of " +
                                                                 std::to_string(area.width));
}
