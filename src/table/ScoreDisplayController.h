#pragma once

#include "platform/audio/SoundHandle.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/Text.h"
#include "rules/ScoreController.h"
#include "services/UtilityLogging.h"

class IEventInfo;

// The running skill score at the top of the table. It walks towards the score
// controller's released score with a step that grows by one each frame (a change of 10
// shows 1, 3, 6, 10), with a tally sound while it moves, and stands still once the match
// has ended. It hides while a tutorial panel is open.
class ScoreDisplayController : public platform::Component {
public:
    Utility::ConditionalDebug DEBUG_SCORECONTROLLER{true, "ScoreController"};

    // Both must be set before the component wakes.
    void Set(ScoreController& scoreController, platform::Text& text) {
        _scoreController = &scoreController;
        displayedText = &text;
    }

    int displayedScore() const { return _displayedScore; }
    bool IsGameEnded() const { return gameEnded; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnGameEnd(const void* sender, const IEventInfo* info);
    void OnFtueStateUpdate(const void* sender, const IEventInfo* info);
    void Subscribe(bool subscribe);
    void Show() const;

    platform::ObjectRef<ScoreController> _scoreController;
    platform::ObjectRef<platform::Text> displayedText;
    int _displayedScore = 0;
    int _displayShiftClamp = 1;
    bool gameEnded = false;
    bool _subscribed = false;
    platform::SoundHandle psr;
};
