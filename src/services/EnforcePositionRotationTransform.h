#pragma once

#include "platform/core/Vector3.h"
#include "services/EnforceTransform.h"

// An object placed by position and rotation; the unit-scale check is made while
// authoring; at run time it switches off at start.
class EnforcePositionRotationTransform : public EnforceTransform {
public:
    platform::Vector3 desiredPosition;
    platform::Vector3 desiredRotation;
};
