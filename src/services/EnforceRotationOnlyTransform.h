#pragma once

#include "platform/core/Vector3.h"
#include "services/EnforceTransform.h"

// An object placed only by its rotation (`desiredRotation`); the zero-position and
// unit-scale checks are made while authoring; at run time it switches off at start.
class EnforceRotationOnlyTransform : public EnforceTransform {
public:
    platform::Vector3 desiredRotation;
};
