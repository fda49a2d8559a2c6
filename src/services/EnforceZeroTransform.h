#pragma once

#include "services/EnforceTransform.h"
#include "services/Utility_Transform.h"

// Asserts zero position, zero rotation and unit scale when created, then switches off.
class EnforceZeroTransform : public EnforceTransform {
protected:
    void Awake() override {
        Utility_Transform::AssertZeroTransform(transform());
        SetEnabled(false);
    }
};
