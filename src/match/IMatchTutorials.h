#pragma once

#include "rules/TutorialMoments.h"

// The tutorials as the match flow asks for them: the how-to-play pages the intro shows
// on a first match, and the in-game moments the clock reaches. The tutorial manager
// registers itself; until one does, the pages end at once and no moment opens.
class IMatchTutorials {
public:
    virtual ~IMatchTutorials() = default;

    // Opens the how-to-play pages.
    virtual void RequestHowToPlay() = 0;
    // The pages are still open.
    virtual bool IsHowToPlayRunning() const = 0;
    // Opens the moment's panel unless the user has completed it.
    virtual void RequestInGameMoment(TutorialMoments moment) = 0;

    // The registered tutorials, or a stand-in that shows nothing.
    static IMatchTutorials& Current();
    // Null unregisters. Not owned.
    static void SetCurrent(IMatchTutorials* tutorials);

protected:
    IMatchTutorials() = default;
    IMatchTutorials(const IMatchTutorials&) = default;
    IMatchTutorials& operator=(const IMatchTutorials&) = default;
};
