#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// Marks an object that only carries notes: it deactivates itself when created.
class CommentObject : public platform::Component {
protected:
    void Awake() override { gameObject().SetActive(false); }
};
