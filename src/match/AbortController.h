#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Sequence.h"
#include "platform/core/SequenceHandle.h"
#include "platform/ui/Text.h"

class MatchController;
class MatchTimeController;
class PauseController;
class ScoreController;

// The abort dialog: what the player scores by leaving now (the score, the time bonus a
// quit earns, their sum), "stay" and "quit". Confirming announces "OnGameAbandoned",
// which ends the match; it can be confirmed once.
class AbortController : public platform::Component {
public:
    static constexpr const char* AbortInputBlockStr = "AbortController";

    struct View {
        platform::GameObject* body = nullptr;
        platform::Text* scoreText = nullptr;
        platform::Text* baseValueText = nullptr;
        platform::Text* timeBonusText = nullptr;
    };
    // The dialog's own parts, from its scene; none in the simulator.
    void SetView(const View& view);
    void Connect(MatchController* match, ScoreController* score, MatchTimeController* clock,
                 PauseController* pause);

    // Opens the dialog unless it is shown; `hasToPauseTime` holds the clock meanwhile.
    void RequestActivate(bool hasToPauseTime);
    // "Stay".
    void UserSelectsGo();
    // "Quit", confirmed.
    void UserSelectsQuit();

    bool IsShown() const { return _shown; }
    // The numbers are on screen and the dialog takes an answer.
    bool IsBodyShown() const { return _bodyShown; }
    bool IsTransitioning() const;
    bool userHasRequestedAbort() const { return _userHasRequestedAbort; }

private:
    platform::Sequence OpeningSequence();
    platform::Sequence ClosingSequence();
    void ShowBody(bool shown);
    void FillNumbers() const;

    bool _userHasRequestedAbort = false;
    bool _hasToPauseTime = false;
    bool _shown = false;
    bool _bodyShown = false;
    platform::ObjectRef<platform::GameObject> _body;
    platform::ObjectRef<platform::Text> _scoreText;
    platform::ObjectRef<platform::Text> _baseValueText;
    platform::ObjectRef<platform::Text> _timeBonusText;
    // Siblings on the match's object, which carries the dialog once it is taken over.
    MatchController* _match = nullptr;
    ScoreController* _score = nullptr;
    MatchTimeController* _clock = nullptr;
    PauseController* _pause = nullptr;
    platform::SequenceHandle _openingSequence;
    platform::SequenceHandle _closingSequence;
};
