#pragma once

#include "platform/ui/Image.h"

// An image that only helps size things while authoring: it removes itself (the image
// alone, not its object) as soon as it is created.
class SizerImage_InvisibleOnRun : public platform::Image {
protected:
    void Awake() override {
        platform::Image::Awake();
        platform::Destroy(this);
    }
};
