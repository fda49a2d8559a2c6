#pragma once

#include "platform/core/Component.h"

// Base of the authoring checks that pin parts of an object's transform. The checks are
// made when the component is created where the transform matters at run time; every
// check switches itself off by its first frame.
class EnforceTransform : public platform::Component {
protected:
    EnforceTransform() = default;

    void Start() override { SetEnabled(false); }
};
