#pragma once

#include <cstdint>
#include <string>

#include "app/MatchRecord.h"
#include "app/MatchRecorder.h"
#include "app/headless/HumanPolicy.h"
#include "engine/EventCallback.h"

class AgentProcess;
class IEventInfo;
class MatchTimeController;

// Plays the human's seat through an agent process: each decision goes out as one JSON
// line with what the seat sees (its cards and the legal ones, the trick so far, this
// hand's finished tricks, the points, the clock), and the agent's line comes back as
// the choice. An answer that is not a legal choice, or a line that is not an answer,
// stops the match with AgentProcess::Failure naming the hand, the trick and the
// decision. What the engine does not hand a decision (the tricks, the points, whom the
// pass goes to) is heard on the bus.
class AgentPolicy : public HumanPolicy {
public:
    // `agent` and what `seat` names must outlive the policy; made before the game is.
    AgentPolicy(AgentProcess& agent, const HumanSeat& seat);
    ~AgentPolicy() override;
    AgentPolicy(const AgentPolicy&) = delete;
    AgentPolicy& operator=(const AgentPolicy&) = delete;

    void ChoosePass(const BasePlayer& human, const CardList& hand, Answer answer) override;
    void ChoosePlay(const BasePlayer& human, const CardList& playable,
                    const RoundDescription& round, Answer answer) override;

    // The agent's message at the end of a match: its report line under "report".
    static std::string EndMessage(const std::string& reportLine);

private:
    void OnPassTurnStart(const void* sender, const IEventInfo* info);
    // The decision's message; `round` is null for a pass.
    std::string Decision(const BasePlayer& human, const CardList& legal,
                         const RoundDescription* round) const;
    // Sends the decision and returns the agent's answer as one JSON object.
    std::string Ask(const std::string& decision) const;

    AgentProcess& _agent;
    const MatchTimeController& _clock;
    std::uint32_t _seed;
    // This hand's tricks and the players in seat order.
    MatchRecord _heard;
    MatchRecorder _recorder;
    const BasePlayer* _passTo = nullptr;
};
