#pragma once

#include "platform/core/Component.h"

// Marks the object every manager lives under: when created it registers its object as
// the managers' root and keeps it out of every scene unload (it must be a root object).
class ManagerRootObject : public platform::Component {
protected:
    void Awake() override;
};
