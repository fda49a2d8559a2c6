#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Sequence.h"
#include "platform/core/Vector3.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

// A short-lived text of one style. Its object's canvas group (added when missing) fades
// the whole flyout. Copies are built from objectTemplate under a TextFlyoutContainer;
// StartFlyout shows the text and runs HandleFlyout, which ends by destroying the copy.
class FlyoutObject : public platform::Component {
public:
    // The style callers name; never empty.
    std::string styleName;
    platform::ObjectRef<platform::Text> myText;
    // The builder that made this object: the container instantiates it for every copy.
    platform::ObjectTemplate objectTemplate;

    // Shows `msg` and runs the flyout's timeline; it travels to `finalPosition` (world
    // space) when set.
    void StartFlyout(std::string_view msg, std::optional<platform::Vector3> finalPosition);

protected:
    void Awake() override;

    // The flyout's timeline, from fading in to its own destruction.
    virtual platform::Sequence HandleFlyout(std::optional<platform::Vector3> finalPosition) = 0;

    platform::CanvasGroup& group() const { return *_group; }
    // Leaves the container at once, so it no longer counts among its children, and goes
    // away at the end of the frame.
    void DetachAndDestroy();

private:
    platform::ObjectRef<platform::CanvasGroup> _group;
};
