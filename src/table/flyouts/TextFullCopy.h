#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/Text.h"

// Keeps its object's text showing what another text shows, where that text is.
class TextFullCopy : public platform::Component {
public:
    platform::ObjectRef<platform::Text> textToCopy;

protected:
    void Awake() override;
    // After the tweens of the frame, so the copy shows where the original ended up.
    void LateUpdate() override;

private:
    platform::ObjectRef<platform::Text> _text;
};
