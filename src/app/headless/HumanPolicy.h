#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "cards/CardList.h"

class BasePlayer;
class HeartsAIBrain;
class MatchTimeController;
class RoundDescription;
class ScoreController;

// How the human seat decides when no one sits at the device. The headless table asks
// on a frame of its own and hands the answer to the engine on a later one.
// - An answer may come at once or on a later frame (the bot policy runs a tree).
// - `hand` and `playable` stay unchanged until the answer has come.
// - An exception thrown by a policy leaves the match's Run().
class HumanPolicy {
public:
    using Answer = std::function<void(const CardList& cards)>;

    virtual ~HumanPolicy() = default;

    // Three cards of `hand` to pass.
    virtual void ChoosePass(const BasePlayer& human, const CardList& hand, Answer answer) = 0;
    // One card of `playable` for the trick `round` describes.
    virtual void ChoosePlay(const BasePlayer& human, const CardList& playable,
                            const RoundDescription& round, Answer answer) = 0;

protected:
    HumanPolicy() = default;
    HumanPolicy(const HumanPolicy&) = default;
    HumanPolicy& operator=(const HumanPolicy&) = default;
};

// What a policy may use of the match it plays in.
struct HumanSeat {
    // The human seat's own brain, running the bots' tree; it lives as long as the match.
    HeartsAIBrain& brain;
    std::uint32_t matchSeed;
    // The match's clock and score, for a policy that shows them to someone.
    const MatchTimeController& clock;
    const ScoreController& scores;
};

// Builds the human's policy once the match's scene exists.
using HumanPolicyFactory = std::function<std::unique_ptr<HumanPolicy>(const HumanSeat& seat)>;

// The first three cards of the hand to pass, the first legal card to play.
std::unique_ptr<HumanPolicy> MakeFirstCardPolicy();
// A uniform legal choice from a generator of its own, seeded from the match seed (never
// the tournament generator, so the deals stay those of the seed).
std::unique_ptr<HumanPolicy> MakeRandomPolicy(std::uint32_t matchSeed);
// The bots' decisions through `brain` (the human seat's), without planned errors.
std::unique_ptr<HumanPolicy> MakeBotPolicy(HeartsAIBrain& brain);
