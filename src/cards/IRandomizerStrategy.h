#pragma once

// Where a shuffle takes its draws from.
class IRandomizerStrategy {
public:
    virtual ~IRandomizerStrategy() = default;
    // An integer in [min, max).
    virtual int NextInt(int min, int max) = 0;
};
