/*
 * Turns each score tutorial request into one line of text and keeps the lines in call order, so a
 * test can compare a whole run at once; a multiplier of 2 ends its line with "x2".
 */
#pragma once

#include <string>
#include <vector>

#include "rules/IScoreTutorials.h"
#include "rules/TutorialMoments.h"

// Tutorial requests as "<moment> <scoreToAdd> <finalScore> x<multiplier>".
class RecordingScoreTutorials : public IScoreTutorials {
public:
    void RequestScoreTutorial(TutorialMoments moment, int scoreToAdd, int finalCurrentScore,
                              int multiplier) override {
        requests.push_back(std::string(Utility::EnumToString(moment)) + " " +
                           std::to_string(scoreToAdd) + " " + std::to_string(finalCurrentScore) +
                           " x" + std::to_string(multiplier));
    }

    std::vector<std::string> requests;
};
