/*
 * Passes the match's tutorial requests on to the two managers, and does nothing when the one
 * needed is absent.
 */
#include "table/tutorials/TableTutorials.h"

#include "rules/TutorialProgress.h"
#include "table/tutorials/HowToPlayManager.h"
#include "table/tutorials/InGameFtueManager.h"

void TableTutorials::RequestHowToPlay() {
    if (HowToPlayManager* manager = HowToPlayManager::Instance())
        manager->RequestHowToPlay();
}

bool TableTutorials::IsHowToPlayRunning() const {
    const HowToPlayManager* manager = HowToPlayManager::Instance();
    return manager != nullptr && manager->isDisplayed();
}

void TableTutorials::RequestInGameMoment(TutorialMoments moment) {
    // IsAvailable is asked first because the result of Instance is used below without a null
    // check. A moment already completed never reaches the queue.
    if (TutorialProgress::IsCompleted(moment) || !InGameFtueManager::IsAvailable())
        return;
    InGameFtueManager::Instance()->RequestGameTuttorial(moment);
}
