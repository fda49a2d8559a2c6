#pragma once

#include <cstdint>

// How long the game has been installed: the first launch's date is stored, as Unix
// seconds in decimal text under kFirstInitKey, the first time a tracker is made.
class AppLifetimeTracker {
public:
    static constexpr const char* kFirstInitKey = "_appFirstInitializationDate";

    // Stores `nowUnixSeconds` as the first launch when none is stored.
    explicit AppLifetimeTracker(std::int64_t nowUnixSeconds);

    std::int64_t appFirstInitializationDate() const { return _firstInit; }
    // Whole days from the first launch to `nowUnixSeconds`.
    std::int64_t DaysSinceFirstInit(std::int64_t nowUnixSeconds) const;

    static std::int64_t NowUnixSeconds();

private:
    std::int64_t _firstInit;
};
