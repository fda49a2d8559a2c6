/*
 * Keeps one process-wide pointer to the registered tutorials and falls back to a static do-nothing
 * object, so callers of Current() need no null check.
 */
#include "match/IMatchTutorials.h"

namespace {

class NoTutorials final : public IMatchTutorials {
public:
    void RequestHowToPlay() override {}
    bool IsHowToPlayRunning() const override { return false; }
    void RequestInGameMoment(TutorialMoments) override {}
};

NoTutorials noTutorials;
IMatchTutorials* current = nullptr;

}  // namespace

IMatchTutorials& IMatchTutorials::Current() {
    return current != nullptr ? *current : noTutorials;
}

void IMatchTutorials::SetCurrent(IMatchTutorials* tutorials) {
    current = tutorials;
}
