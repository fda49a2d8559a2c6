#pragma once

#include <chrono>
#include <functional>
#include <thread>

// Polls `step` (a frame, or a client's Poll) until `done` holds. The loopback server
// answers from another thread, so each round yields a moment; the bound is only there
// so that a broken client fails its test instead of hanging the suite.
inline bool PollUntil(const std::function<void()>& step, const std::function<bool()>& done) {
    for (int round = 0; round < 30000; ++round) {
        step();
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}
