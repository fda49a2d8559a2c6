#pragma once

#include <deque>
#include <vector>

#include "platform/core/ObjectRef.h"
#include "rules/IScoreTutorials.h"
#include "rules/TutorialMoments.h"
#include "services/SceneSingleton.h"

class InGameFtue;
class RulesController;
class ScoreController;

// Shows the in-game tutorial panels (its object's children) one at a time: a panel asked
// for while another shows waits its turn. A panel shown is remembered as seen in the user
// data at once, and "OnFtueStateUpdate" says "Active" when the first opens and "Disabled"
// when the last has closed (the clock and the score wait meanwhile). Callers ask only for
// moments the user has not seen (TutorialProgress), then fill the panel they get.
// It answers the score controller's requests, and at each match's start the debug
// switch ResetAllFTUEs brings every tutorial back.
class InGameFtueManager : public SceneSingleton<InGameFtueManager>, public IScoreTutorials {
public:
    struct Parts {
        const RulesController* rules = nullptr;
        ScoreController* scores = nullptr;
    };

    void SetParts(const Parts& parts);

    void RefreshFTUEs();
    // The moment's panel, queued (and shown when it is the only one), or null when there
    // is no panel for it.
    InGameFtue* RequestGameTuttorial(TutorialMoments moment);
    bool AnyActive() const { return !activeFtuePanels.empty(); }
    // The panel showing, or null.
    InGameFtue* ActivePanel() const;

    // IScoreTutorials.
    void RequestScoreTutorial(TutorialMoments moment, int scoreToAdd, int finalCurrentScore,
                              int multiplier) override;

protected:
    void Initialize() override;
    void Destroy() override;

private:
    InGameFtue* FindPanel(TutorialMoments moment) const;
    void Activate(InGameFtue& panel);
    void OnFtuePanelClosed(InGameFtue& panel);
    static void DispatchState(bool active);

    std::vector<InGameFtue*> inGameTutorialPanels;
    std::deque<InGameFtue*> activeFtuePanels;
    const RulesController* _rules = nullptr;
    platform::ObjectRef<ScoreController> _scores;
};
