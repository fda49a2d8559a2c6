#pragma once

#include <string>

#include "platform/core/Component.h"

// Authoring check that its object keeps the name `desiredName`; it is an editor-time
// check, so at run time the component only switches itself off when created.
class EnforceName : public platform::Component {
public:
    std::string desiredName;

protected:
    void Awake() override { SetEnabled(false); }
};
