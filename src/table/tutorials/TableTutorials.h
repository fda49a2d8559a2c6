#pragma once

#include "match/IMatchTutorials.h"

// The match's tutorial requests answered by the table: the how-to-play pages by the
// HowToPlayManager, the in-game moments (those not yet seen) by the InGameFtueManager of
// the match's table, when there is one.
class TableTutorials final : public IMatchTutorials {
public:
    void RequestHowToPlay() override;
    bool IsHowToPlayRunning() const override;
    void RequestInGameMoment(TutorialMoments moment) override;
};
