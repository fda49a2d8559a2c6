#pragma once

#include "platform/core/ObjectRef.h"
#include "platform/ui/Button.h"
#include "table/tutorials/HowToPlayRoot.h"

// The game's own pages, which also close at once by their close button.
class HowToPlayVNHRoot : public HowToPlayRoot {
public:
    void SetCloseButton(platform::Button& button) { closeButton = &button; }

protected:
    void Start() override;

private:
    platform::ObjectRef<platform::Button> closeButton;
};
