#pragma once

#include "table/drag/UICardDropArea.h"

// A pass slot or the play slot.
class UICardSelectionArea : public UICardDropArea {
public:
    void AttachCard(UICard& card) override;
};
