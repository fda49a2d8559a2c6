/*
 * Pins a panel to a fraction of its parent. Size delta and anchored position are relative to the
 * anchors, so zeroing both puts the panel's edges on the anchors themselves.
 */
#include "services/screen/DrivenPanel.h"

#include "platform/core/Vector3.h"
#include "platform/ui/RectTransform.h"

void DrivePanelToAnchors(platform::RectTransform& panel, platform::Vector2 anchorMin,
                         platform::Vector2 anchorMax) {
    panel.SetPivot({0.5f, 0.5f});
    panel.SetLocalScale(platform::Vector3::One());
    panel.SetLocalEulerAngles(platform::Vector3::Zero());
    panel.SetAnchorMin(anchorMin);
    panel.SetAnchorMax(anchorMax);
    panel.SetSizeDelta(platform::Vector2::Zero());
    panel.SetAnchoredPosition(platform::Vector2::Zero());
}
