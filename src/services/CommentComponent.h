#pragma once

#include <string>

#include "platform/core/Component.h"

// A note for scene authors; switches itself off when created.
class CommentComponent : public platform::Component {
public:
    std::string comment;

protected:
    void Awake() override { SetEnabled(false); }
};
