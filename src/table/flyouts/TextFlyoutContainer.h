#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Vector3.h"
#include "table/flyouts/FlyoutObject.h"

// Holds one flyout template per style, parked off-screen in the template holder, and
// makes the copies that TextFlyoutManager asks for, as its own children. When it wakes it
// offers its styles to the manager (taking them over from earlier containers); when it
// is destroyed it withdraws them.
class TextFlyoutContainer : public platform::Component {
public:
    // Flyouts made so far, by every container; the copies are named after it.
    static inline int flyoutcount = 0;

    // Its layout rectangle holds the templates.
    platform::ObjectRef<platform::GameObject> supportedFlyoutTemplateHolder;
    // At least one, each of its own style.
    std::vector<platform::ObjectRef<FlyoutObject>> supportedFlyoutTemplates;

    // Makes a copy of the style's template and starts it; a style without a template is
    // ignored. Positions are in world space; the initial one keeps the copy's depth. A
    // second text needs a two-text template: a one-text template shows the first only, with
    // a warning.
    void RequestTextFlyout(std::string_view style, std::string_view msg,
                           std::optional<platform::Vector3> initialPosition,
                           std::optional<platform::Vector3> finalPosition,
                           std::optional<std::string_view> msg2);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    FlyoutObject* FindTemplate(std::string_view style) const;
    void OffscreenTemplateHolder();
};
