#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "app/ReplayReport.h"
#include "app/headless/HumanPolicy.h"

// Plays the human's seat with the decisions of an earlier report, so a match can be
// checked from its seed and the human's moves alone. A recorded decision that is not
// legal where it comes (or a decision the report lacks) stops the match with
// IllegalDecision, naming the hand and the trick.
class ReplayPolicy : public HumanPolicy {
public:
    class IllegalDecision : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // `hands` must outlive the policy.
    explicit ReplayPolicy(const std::vector<ReplayReport::Hand>& hands);

    void ChoosePass(const BasePlayer& human, const CardList& hand, Answer answer) override;
    void ChoosePlay(const BasePlayer& human, const CardList& playable,
                    const RoundDescription& round, Answer answer) override;

private:
    // The hand's recorded decisions; throws IllegalDecision when the report has none.
    const ReplayReport::Hand& RecordedHand(int handIndex, const std::string& where) const;

    const std::vector<ReplayReport::Hand>& _hands;
    // Every hand opens with its pass.
    int _passesMade = 0;
    int _playHand = -1;
    std::size_t _playsInHand = 0;
};
