#pragma once

#include "platform/core/ObjectRef.h"
#include "table/seats/UIPlayer.h"

class IEventInfo;
class UICardDeselectArea;
struct TrickTurnInfo;

// The human's seat: its cards show their faces, arrive disabled and greyed until the
// engine marks the playable ones, and are greyed again once a choice is made.
class UIHumanPlayer : public UIPlayer {
public:
    UICardDeselectArea* DeselectionArea() const { return _deselectionArea.Get(); }
    void SetDeselectArea(UICardDeselectArea& area);
    int MaxCardSelection() const { return _maxCardSelection; }
    // Only 1 (playing) and 3 (passing) are taken.
    void SetMaxCardSelection(int value);

    platform::Vector3 ScoreFlyoutSource() const override;
    void SetUp(const BasePlayer& player, UIController& controller) override;
    // Enables exactly the cards of info.SelectedCards and fans the hand again; when the
    // record asks for the two-of-clubs tutorial, its arrow points at the two once the fan
    // has settled.
    void SetSelectableCards(const TrickTurnInfo& info);
    void AnimateCard(UICard& view) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool SetCardsButton() const override { return true; }
    void EnableCardBack(UICard& view) override;

private:
    void OnCardsSelectedCompleted(const void* sender, const IEventInfo* info);
    void WaitForFanToPointAtTwoOfClubs(bool wait);
    void PointAtTwoOfClubs();

    platform::ObjectRef<UICardDeselectArea> _deselectionArea;
    int _maxCardSelection = 3;
    bool _waitingForFan = false;
};
