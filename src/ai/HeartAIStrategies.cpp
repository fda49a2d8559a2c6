/*
 * Walks a bot's passing plan and answers which strategies are enabled. CurrentPassStrat is a copy
 * of the entry under the cursor, so the cursor and that field have to change together, which Reset
 * and GetNextPassingStrat take care of.
 */
#include "ai/HeartAIStrategies.h"

#include <algorithm>
#include <cstddef>

#include "services/UtilityLogging.h"

namespace {

template <class List, class Strategy>
bool Contains(const std::shared_ptr<const List>& list, Strategy strat) {
    return list != nullptr && std::find(list->begin(), list->end(), strat) != list->end();
}

}  // namespace

bool HeartAIStrategies::RanOutOfPassStrategies() const {
    // A null plan never counts as run out, but an empty one does at once, since 0 >= 0.
    return PassingStrats != nullptr &&
           static_cast<std::size_t>(_currentPassStratIndex) >= PassingStrats->size();
}

void HeartAIStrategies::GetNextPassingStrat() {
    // Moves even past the end, which is how RanOutOfPassStrategies notices. With two entries, the
    // second call sets the cursor to 2 and CurrentPassStrat keeps the second entry.
    ++_currentPassStratIndex;
    if (PassingStrats != nullptr &&
        static_cast<std::size_t>(_currentPassStratIndex) < PassingStrats->size())
        CurrentPassStrat = (*PassingStrats)[static_cast<std::size_t>(_currentPassStratIndex)];
}

bool HeartAIStrategies::HasStrategy(TrickStrategy strat) const {
    return Contains(TrickStrategies, strat);
}

bool HeartAIStrategies::HasStrategy(PassStrategy strat) const {
    return Contains(PassingStrats, strat);
}

void HeartAIStrategies::CopyTo(HeartAIStrategies& target) const {
    target.PassHighest = PassHighest;
    target.PassDefaultCardRangeHighest = PassDefaultCardRangeHighest;
    target.PassingStrats = PassingStrats;
    target.TrickStrategies = TrickStrategies;
    // Last, because it reads the plan just assigned to the target.
    target.Reset();
}

void HeartAIStrategies::Reset() {
    _currentPassStratIndex = 0;
    if (PassingStrats == nullptr || PassingStrats->empty()) {
        Utility::DebugWarning("HeartAIStrategies",
                              "No passing strategies configured; give the bots at least one");
        return;
    }
    CurrentPassStrat = PassingStrats->front();
}
