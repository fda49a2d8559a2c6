#pragma once

#include <vector>

#include "cards/SkillzRandom.h"

// A bot's planned errors for the whole match, laid out before the deal: one entry
// per trick card it will play, true where that play is a mistake. Built from the
// tournament generator (one weakness draw, then one draw per planned play for the
// shuffle), so entrants with the same random sequence meet bots that err alike.
class AIHandicap {
public:
    // Intelligences are difficulties on a scale where 10 is the strongest; the error
    // rates are percentages.
    AIHandicap(int minIntelligence, int maxIntelligence, int cardsToBePlayed, float maxErrorRate);

    // The next planned entry. Past the end of the plan: logs an error and plays
    // without a mistake. Called once per trick request.
    bool AmIGoingToCommitAMistake();

    float PossibilityOfMakingAMistake() const { return _possibilityOfMakingAMistake; }
    const std::vector<bool>& Mistakes() const { return _mistakes; }

private:
    void GenerateMistakes();

    float _possibilityOfMakingAMistake = 0.0f;
    float _maxErrorRate;
    std::vector<bool> _mistakes;
    int _currentIndex = 0;
    int _cardsToBePlayed;
    SkillzRandom _random;
};
