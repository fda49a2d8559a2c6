/*
 * Sets the second text, if there is one, and leaves the first text and the final position to
 * FlyoutObject::StartFlyout.
 */
#include "table/flyouts/TwoTextFlyout.h"

#include <string>

void TwoTextFlyout::StartFlyout(std::string_view msg1, std::string_view msg2,
                                std::optional<platform::Vector3> finalPosition) {
    if (myText2)
        myText2->SetText(std::string(msg2));
    FlyoutObject::StartFlyout(msg1, finalPosition);
}
