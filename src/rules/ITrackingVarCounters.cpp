/*
 * Holds the registered analytics counters and falls back to an object with empty methods, so score
 * tracking can count without asking whether anyone listens.
 */
#include "rules/ITrackingVarCounters.h"

namespace {

class NoTrackingVarCounters final : public ITrackingVarCounters {
public:
    void IncrementHeartReceiveCount(int) override {}
    void IncrementHeartGiveCount(int, bool) override {}
    void IncrementQueenOfSpadesReceiveCount() override {}
    void IncrementQueenOfSpadesGiveCount(bool) override {}
    void IncrementShootTheMoonCount() override {}
};

NoTrackingVarCounters noCounters;
ITrackingVarCounters* current = nullptr;

}  // namespace

// Looked up per call, so counts made before a registration are not delivered later.
ITrackingVarCounters& ITrackingVarCounters::Current() {
    return current != nullptr ? *current : noCounters;
}

void ITrackingVarCounters::SetCurrent(ITrackingVarCounters* counters) {
    current = counters;
}
