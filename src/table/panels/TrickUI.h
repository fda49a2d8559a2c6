#pragma once

#include "platform/core/ObjectRef.h"
#include "table/panels/CardPlayUI.h"

class AlternativeLayout;
class RulesController;
class UICardDropArea;

// The human's playing panel: the first card chosen (tapped, or dropped on the play slot)
// is played at once.
class TrickUI : public CardPlayUI {
public:
    // The scene objects of the panel, set before it is first shown; the layout may be
    // left out.
    struct Parts {
        UICardDropArea* playerCardSelectionArea = nullptr;
        // The panel's arrangement for three players.
        AlternativeLayout* layoutFor3Players = nullptr;
        const RulesController* rules = nullptr;
    };

    void SetParts(const Parts& parts);

protected:
    // Frees the play slot of the last trick's card and arranges the panel for the
    // number of players.
    void OnEnable() override;

    void ProcessSelectedCard(UICard& view) override;
    void ProcessPreSelectedCard(const CardSelectionInfo& info) override;
    void HooverCard(UICardDropArea& area, UICard& view) override;

private:
    platform::ObjectRef<UICardDropArea> playerCardSelectionArea;
    platform::ObjectRef<AlternativeLayout> LayoutFor3Players;
    const RulesController* _rules = nullptr;
};
