#pragma once

#include "platform/core/Component.h"

// Marks an image of the table that takes the location's card tint when it starts.
class TintedByLocationImage : public platform::Component {
protected:
    void Start() override;
};

// Marks a text of the table that takes the location's text tint when it starts.
class TintedByLocationText : public platform::Component {
protected:
    void Start() override;
};
