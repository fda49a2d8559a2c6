#pragma once

// The match's analytics counters of penalty cards, as the human's score tracking
// feeds them. The tracking-variable manager registers itself; until one does, the
// counts go nowhere.
class ITrackingVarCounters {
public:
    virtual ~ITrackingVarCounters() = default;

    // Hearts the human took.
    virtual void IncrementHeartReceiveCount(int amount) = 0;
    // Hearts an opponent took, counted apart for the golden opponent.
    virtual void IncrementHeartGiveCount(int amount, bool isGoldenOpponent) = 0;
    virtual void IncrementQueenOfSpadesReceiveCount() = 0;
    virtual void IncrementQueenOfSpadesGiveCount(bool isGoldenOpponent) = 0;
    virtual void IncrementShootTheMoonCount() = 0;

    // The registered counters, or a stand-in that counts nothing.
    static ITrackingVarCounters& Current();
    // Null unregisters. Not owned.
    static void SetCurrent(ITrackingVarCounters* counters);

protected:
    ITrackingVarCounters() = default;
    ITrackingVarCounters(const ITrackingVarCounters&) = default;
    ITrackingVarCounters& operator=(const ITrackingVarCounters&) = default;
};
