#pragma once

namespace platform {

// Keeps the frame loop at a steady rate from a clock the caller reads (seconds, any
// origin). Frame starts are due one period apart; a loop that falls more than a frame
// behind starts a fresh schedule instead of rushing frames to catch up.
class FramePacer {
public:
    // Longest frame step handed to the game, so a stall (a dragged window, a debugger)
    // does not jump tweens and timers.
    static constexpr float kMaxStep = 0.1f;

    explicit FramePacer(double framesPerSecond = 60.0);

    // Marks the start of a frame; returns the game step: the time since the previous
    // start (one period for the first), capped at kMaxStep.
    float BeginFrame(double now);
    // Seconds to wait from now until the next frame is due; 0 when it is already due.
    double WaitSeconds(double now) const;

private:
    double _period;
    double _previousStart = 0.0;
    double _nextDue = 0.0;
    bool _started = false;
};

}  // namespace platform
