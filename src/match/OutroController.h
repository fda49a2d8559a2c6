#pragma once

#include "match/OutroRoot.h"
#include "platform/audio/SoundHandle.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Sequence.h"
#include "platform/core/SequenceHandle.h"
#include "rules/ScoreController.h"
#include "services/UtilityLogging.h"

// The end of the match: the breakdown with its sounds, the total counting up, and the
// score handed to the tournament service once, on "done" or when the app loses focus.
// Handing it over empties the event bus, so nothing of the match is heard afterwards.
class OutroController : public platform::Component {
public:
    static inline Utility::ConditionalDebug DEBUG_OUTRO{true, "Outro"};
    static constexpr float kRollUpDelaySeconds = 2.9f;
    static constexpr float kRollUpSoundDelaySeconds = 0.3f;
    static constexpr float kRollUpSoundVolume = 0.2f;

    // The panel, from the scene; none in the simulator.
    void SetEndGamePanel(OutroRoot* panel) { EndGamePanel = panel; }

    void BeginOutro();
    void UserSelectsDone();
    // At most once per match.
    void SubmitScore();

    bool hasToSubmitScore() const { return _hasToSubmitScore; }
    // The score has gone to the tournament service (or the menu).
    bool HasSubmitted() const { return _submitted; }

protected:
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    platform::Sequence RollUpSequence();
    void BeginRollUp();
    void StopRollUp();
    void StopRollUpSound();

    platform::ObjectRef<OutroRoot> EndGamePanel;
    platform::ObjectRef<ScoreController> _scoreController;
    bool _hasToSubmitScore = false;
    bool _submitted = false;
    platform::SequenceHandle _rollUp;
    platform::SoundHandle _rollUpSound;
};
