#pragma once

#include "rules/TutorialMoments.h"

// Which in-game tutorial moments the user has seen, as the user data remembers them.
namespace TutorialProgress {

// Without user data there is nowhere to remember a moment, so every one counts as seen:
// no panel opens that would open again next time.
bool IsCompleted(TutorialMoments moment);
// Remembers the moment as seen (the user data saves itself); `None` and a missing user
// data change nothing.
void SaveCompleted(TutorialMoments moment);

}  // namespace TutorialProgress
