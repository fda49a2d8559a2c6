#pragma once

#include <string>

#include "cards/CardList.h"
#include "engine/BasePlayer.h"

class HumanPlayerScoreTraking;
class ScoreController;

// The player at the device. It asks the table to enable the cards it may choose
// ("MarkPlayableCards") and hears the table's confirmation ("CardsSelectedCompleted");
// its tracker turns the hand's events into the skill score of `scoreController`.
class HumanPlayer : public BasePlayer {
public:
    // `scoreController` is kept as a weak reference by the tracker.
    HumanPlayer(const RulesController& rulesController, std::string name,
                ScoreController& scoreController);
    ~HumanPlayer() override;

    // The cards the human may choose in the current trick (the hand itself when every
    // card of it may be played).
    const CardList& SelectableCards() const { return _selectableCards.List(); }
    HumanPlayerScoreTraking& HumanScoreTracking();
    const HumanPlayerScoreTraking& HumanScoreTracking() const;

    // The whole hand is offered for the pass.
    void RequestThreeCards() override;
    // `cards` are offered; the two-of-clubs tutorial is asked for on the hand's first
    // trick while the user has not seen it.
    void HandleTrickCards(const CardList& cards, const RoundDescription& roundDescription) override;

private:
    void MarkPlayableCards(const CardList& cards, bool showTwoClubsFtue);

    PlayableCards _selectableCards{CardList{}};
};
