#pragma once

#include "platform/ui/PointerHandlers.h"
#include "table/drag/UICardDropArea.h"

// A pass slot or the play slot. A tap on it is "OnCardContainerTap".
class UICardSelectionArea : public UICardDropArea, public platform::IPointerClickHandler {
public:
    void AttachCard(UICard& card) override;

    void OnPointerClick(const platform::PointerEventData& eventData) override;
};
