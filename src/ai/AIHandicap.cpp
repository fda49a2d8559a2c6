#include "ai/AIHandicap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "cards/ListShuffler.h"
#include "platform/core/Log.h"

AIHandicap::AIHandicap(int minIntelligence, int maxIntelligence, int cardsToBePlayed,
                       float maxErrorRate)
    : _maxErrorRate(maxErrorRate), _cardsToBePlayed(std::max(cardsToBePlayed, 0)) {
    // Upper bound excluded: equal intelligences give 10 - max whatever the draw,
    // yet the draw is still taken so every bot consumes the same count.
    const int weakness = _random.NextInt(10 - maxIntelligence, 10 - minIntelligence);
    const float fraction = std::clamp(static_cast<float>(weakness) / 10.0f, 0.0f, 1.0f);
    _possibilityOfMakingAMistake = _maxErrorRate * fraction;
    GenerateMistakes();
    ListShuffler::Shuffle(_mistakes);
}

bool AIHandicap::AmIGoingToCommitAMistake() {
    const int index = _currentIndex++;
    if (static_cast<std::size_t>(index) >= _mistakes.size()) {
        platform::Log::Error("[AI] Ran out of mistake buffer");
        return false;
    }
    return _mistakes[static_cast<std::size_t>(index)];
}

void AIHandicap::GenerateMistakes() {
    // Single precision on purpose: the count must come out the same for every entrant.
    const float plays = static_cast<float>(_cardsToBePlayed);
    const int count = static_cast<int>(std::floor(_possibilityOfMakingAMistake / 100.0f * plays));
    // Sized once: the plan is a few dozen entries, laid out for every bot of every match.
    _mistakes.assign(static_cast<std::size_t>(_cardsToBePlayed), false);
    std::fill_n(_mistakes.begin(), std::clamp(count, 0, _cardsToBePlayed), true);
}
