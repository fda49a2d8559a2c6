#pragma once

#include <optional>
#include <string_view>

#include "platform/core/ObjectRef.h"
#include "platform/core/Vector3.h"
#include "platform/ui/Text.h"
#include "table/flyouts/OneTextFlyout.h"

// A one-text flyout with a second line, e.g. a title and its detail.
class TwoTextFlyout : public OneTextFlyout {
public:
    platform::ObjectRef<platform::Text> myText2;

    using FlyoutObject::StartFlyout;
    // Shows both texts and runs the flyout's timeline.
    virtual void StartFlyout(std::string_view msg1, std::string_view msg2,
                             std::optional<platform::Vector3> finalPosition);
};
