/*
 * Keeps a queue of tutorial panels whose front is the one on screen. A request looks up the panel
 * for a moment among the children found by RefreshFTUEs and appends it; it is activated at once if
 * the queue was empty, or else when the panels ahead have closed. A closing panel calls back
 * through OnFtueClosed, which drops the front and either activates the next or reports that
 * tutorials are over.
 */
#include "table/tutorials/InGameFtueManager.h"

#include <algorithm>

#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/FtueStateUpdate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "rules/ScoreController.h"
#include "rules/TutorialProgress.h"
#include "services/GlobalSettings.h"
#include "services/UserData.h"
#include "services/UserDataManager.h"
#include "table/tutorials/InGameFtue.h"

using ClosedCallback = MulticastCallback<InGameFtue&>::Callback;

// Must run before Initialize, which reads `_scores` to register this object with the score
// controller.
void InGameFtueManager::SetParts(const Parts& parts) {
    _rules = parts.rules;
    _scores = parts.scores;
}

void InGameFtueManager::Initialize() {
    if (GlobalSettings::ResetAllFTUEs) {
        if (UserData* userData = UserDataManager::UserDataInstance())
            userData->ResetAllFtueProgress();
    }
    RefreshFTUEs();
    if (ScoreController* scores = _scores.Get())
        scores->SetScoreTutorials(this);
}

void InGameFtueManager::Destroy() {
    // The score controller and the panels hold pointers to this object, so both are cut loose
    // before it goes.
    if (ScoreController* scores = _scores.Get())
        scores->SetScoreTutorials(nullptr);
    for (InGameFtue* panel : activeFtuePanels)
        panel->OnFtueClosed.Unsubscribe(
            ClosedCallback::Bind<&InGameFtueManager::OnFtuePanelClosed>(this));
    activeFtuePanels.clear();
}

void InGameFtueManager::RefreshFTUEs() {
    // Cleared first so that a repeated call does not list a panel twice. Direct children alone are
    // searched, and the queue is left as it is.
    inGameTutorialPanels.clear();
    platform::Transform& own = transform();
    for (int child = 0; child < own.childCount(); ++child) {
        if (InGameFtue* panel = own.GetChild(child).gameObject().GetComponent<InGameFtue>())
            inGameTutorialPanels.push_back(panel);
    }
}

InGameFtue* InGameFtueManager::FindPanel(TutorialMoments moment) const {
    const auto found = std::find_if(
        inGameTutorialPanels.begin(), inGameTutorialPanels.end(),
        [moment](const InGameFtue* panel) { return panel->tutorialMoment() == moment; });
    return found == inGameTutorialPanels.end() ? nullptr : *found;
}

InGameFtue* InGameFtueManager::ActivePanel() const {
    return activeFtuePanels.empty() ? nullptr : activeFtuePanels.front();
}

InGameFtue* InGameFtueManager::RequestGameTuttorial(TutorialMoments moment) {
    InGameFtue* panel = FindPanel(moment);
    if (panel == nullptr)
        return nullptr;
    // A panel already queued is not added again, but the caller still gets it and can refill it.
    // It is pushed before Activate because ActivePanel and OnFtuePanelClosed take the front to be
    // the panel showing.
    if (std::find(activeFtuePanels.begin(), activeFtuePanels.end(), panel) ==
        activeFtuePanels.end()) {
        activeFtuePanels.push_back(panel);
        if (activeFtuePanels.size() == 1)
            Activate(*panel);
    }
    return panel;
}

void InGameFtueManager::Activate(InGameFtue& panel) {
    panel.OnFtueClosed.Subscribe(ClosedCallback::Bind<&InGameFtueManager::OnFtuePanelClosed>(this));
    panel.ActivateTutorial(_rules);
    TutorialProgress::SaveCompleted(panel.tutorialMoment());
    DispatchState(true);
}

void InGameFtueManager::OnFtuePanelClosed(InGameFtue& panel) {
    // Activate subscribes on each showing, so the subscription is dropped here before the same
    // panel can be shown again.
    panel.OnFtueClosed.Unsubscribe(
        ClosedCallback::Bind<&InGameFtueManager::OnFtuePanelClosed>(this));
    if (!activeFtuePanels.empty())
        activeFtuePanels.pop_front();
    // Each activation reports ACTIVE, so two queued panels give ACTIVE, ACTIVE, DISABLED, with no
    // DISABLED between them.
    if (activeFtuePanels.empty())
        DispatchState(false);
    else
        Activate(*activeFtuePanels.front());
}

void InGameFtueManager::DispatchState(bool active) {
    FtueStateUpdate update;
    update.State = active ? FtueStateUpdate::ACTIVE : FtueStateUpdate::DISABLED;
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_FTUE_STATE_UPDATE, nullptr, &update);
}

void InGameFtueManager::RequestScoreTutorial(TutorialMoments moment, int scoreToAdd,
                                             int finalCurrentScore, int multiplier) {
    if (InGameFtue* panel = RequestGameTuttorial(moment))
        panel->SetScoresModificators(scoreToAdd, finalCurrentScore, multiplier);
}
