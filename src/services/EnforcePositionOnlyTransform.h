#pragma once

#include "platform/core/Vector3.h"
#include "services/EnforceTransform.h"
#include "services/Utility_Transform.h"

// An object placed only by its position (`desiredPosition` while authoring): asserts zero
// rotation and unit scale when created; switches off at start.
class EnforcePositionOnlyTransform : public EnforceTransform {
public:
    platform::Vector3 desiredPosition;

protected:
    void Awake() override { Utility_Transform::AssertPositionOnlyTransform(transform()); }
};
