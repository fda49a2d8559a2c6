#pragma once

#include "rules/TutorialMoments.h"

// The in-game tutorials as the score controller asks for them: the table's tutorial
// manager opens the moment's panel, when it has one, and shows the change on it.
class IScoreTutorials {
public:
    virtual ~IScoreTutorials() = default;

    // `scoreToAdd` is the rule's value per card, `finalCurrentScore` the score after the
    // change and `multiplier` the number of cards. Asked only while the moment has not
    // been completed.
    virtual void RequestScoreTutorial(TutorialMoments moment, int scoreToAdd, int finalCurrentScore,
                                      int multiplier) = 0;

protected:
    IScoreTutorials() = default;
    IScoreTutorials(const IScoreTutorials&) = default;
    IScoreTutorials& operator=(const IScoreTutorials&) = default;
};
