#pragma once

#include <vector>

#include "match/IMatchTutorials.h"

// The match's tutorials, registered while alive: the how-to-play pages stay open until
// the test closes them, and every moment asked for is kept.
class RecordingMatchTutorials : public IMatchTutorials {
public:
    RecordingMatchTutorials() { SetCurrent(this); }
    ~RecordingMatchTutorials() override { SetCurrent(nullptr); }
    RecordingMatchTutorials(const RecordingMatchTutorials&) = delete;
    RecordingMatchTutorials& operator=(const RecordingMatchTutorials&) = delete;

    void RequestHowToPlay() override {
        ++howToPlayRequests;
        howToPlayOpen = true;
    }
    bool IsHowToPlayRunning() const override { return howToPlayOpen; }
    void RequestInGameMoment(TutorialMoments moment) override { moments.push_back(moment); }

    int howToPlayRequests = 0;
    bool howToPlayOpen = false;
    std::vector<TutorialMoments> moments;
};
