#pragma once

#include <functional>
#include <vector>

#include "cards/CardList.h"
#include "engine/events/TrickTurnInfo.h"
#include "platform/core/Component.h"

class BasePlayer;
class HumanPolicy;
class IEventInfo;
class RoundDescription;

// Answers the engine as the table does, with nothing to show: the deal ends with
// "OnDealingAnimationComplete"; every seat that receives passed cards reports
// "OnCardsPassingAnimationComplete" once; a played card lands and its player's
// OnDecisionMade runs; the winner highlight and the collection call their callbacks
// once; after "OnRoundResults" come "OnResetScoreTracking" and "OnNextRoundRequested".
// The human's choices ("MarkPlayableCards") go to the HumanPolicy and come back as
// "CardsSelectedCompleted".
//
// Every answer runs in a later frame's Update, never inside the dispatch that asked, so
// no call chain grows over a match. Listens from Awake to OnDestroy.
class HeadlessTable : public platform::Component {
public:
    // Must be set before the game asks the human for a decision; not owned.
    void SetHumanPolicy(HumanPolicy& policy) { _policy = &policy; }

    // The match is over ("OnGameEnded", "OnGameTimeEnded" or "OnGameAbandoned" has been
    // heard); from then on the table answers nothing.
    bool GameEnded() const { return _gameEnded; }
    // No answer waits for a frame and the human's policy owes none.
    bool IsIdle() const { return _next.empty() && !_humanAsked; }
    // Frames in a row in which the table gave no answer: the engine is waiting for
    // someone else (a bot's tree, the human's policy), or for nobody.
    int FramesWithoutAnswers() const { return _framesWithoutAnswers; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class AnswerKind {
        DealingComplete = 0,
        PassingAnimationComplete = 1,
        AskHuman = 2,
        HumanSelection = 3,
        CardLanded = 4,
        WinnerHighlighted = 5,
        CardsCollected = 6,
        NextRound = 7,
    };
    struct Answer {
        AnswerKind kind;
        const BasePlayer* player = nullptr;
        std::function<void(int)> callback;
        int index = 0;
    };

    void Queue(AnswerKind kind, const BasePlayer* player = nullptr,
               std::function<void(int)> callback = {}, int index = 0);
    void Give(Answer& answer);
    void AskHuman();
    void OnHumanAnswer(const CardList& cards);
    void CheckHumanAnswer(const CardList& cards) const;

    void OnDealt(const void* sender, const IEventInfo* info);
    void OnPassEnd(const void* sender, const IEventInfo* info);
    void OnTrickTurnStart(const void* sender, const IEventInfo* info);
    void OnMarkPlayableCards(const void* sender, const IEventInfo* info);
    void OnCardPlayed(const void* sender, const IEventInfo* info);
    void OnHighlightWinner(const void* sender, const IEventInfo* info);
    void OnPutCardsInDiscardPile(const void* sender, const IEventInfo* info);
    void OnRoundResults(const void* sender, const IEventInfo* info);
    void OnGameEnded(const void* sender, const IEventInfo* info);
    void Subscribe(bool subscribe);

    HumanPolicy* _policy = nullptr;
    // Filled while handling events; given out on the next frame.
    std::vector<Answer> _next;
    std::vector<Answer> _giving;
    // The human's open request: what the policy chooses among, kept for its whole life.
    const BasePlayer* _human = nullptr;
    CardList _humanChoices;
    // Reused for every answer, so it keeps its capacity.
    TrickTurnInfo _humanSelection;
    bool _humanIsPassing = false;
    bool _humanAsked = false;
    // Between a deal's end and the hand's first trick the human is asked to pass.
    bool _passingPhase = false;
    const RoundDescription* _round = nullptr;
    bool _gameEnded = false;
    int _framesWithoutAnswers = 0;
};
