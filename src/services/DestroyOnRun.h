#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// Marks an authoring aid that must not exist at run time: its object is destroyed as
// soon as it is created (at the end of that frame).
class DestroyOnRun : public platform::Component {
protected:
    void Awake() override { platform::Destroy(gameObject()); }
};
