#pragma once

namespace platform {

// Keeps the frame loop at a steady rate from a clock the caller reads (seconds, any
// origin). Frame starts are due one period apart; a loop that falls more than a frame
// behind starts a fresh schedule instead of rushing frames to catch up. After a run of
// still frames (nothing drawn, nothing animating) the loop is idle: frames come one idle
// period apart, and the caller waits for input in between. An idle loop stays idle
// through a lone drawn frame (the clock's next second); a second one running, or an
// animation, brings back the full rate.
class FramePacer {
public:
    // Longest frame step handed to the game, so a stall (a dragged window, a debugger)
    // does not jump tweens and timers.
    static constexpr float kMaxStep = 0.1f;
    // The rate of idle frames: often enough for the clock's seconds, a bot's answer and a
    // sequence's wait to show on time, and short of kMaxStep, so no game time is lost.
    static constexpr double kIdlePeriod = 1.0 / 12.0;
    // Still frames in a row before the loop is idle: the few frames a request takes to
    // reach a bot and come back as a move run at the full rate.
    static constexpr int kStillFramesBeforeIdle = 8;

    explicit FramePacer(double framesPerSecond = 60.0);

    // Marks the start of a frame; returns the game step: the time since the previous
    // start (one period for the first), capped at kMaxStep.
    float BeginFrame(double now);
    // Marks the end of a frame: whether it drew, and whether anything is animating.
    void EndFrame(bool drew, bool animating);
    bool idle() const { return _stillFrames >= kStillFramesBeforeIdle; }
    // Seconds to wait from now until the next frame is due (an idle period after the
    // last start when idle); 0 when it is already due.
    double WaitSeconds(double now) const;

private:
    double _period;
    double _previousStart = 0.0;
    double _nextDue = 0.0;
    int _stillFrames = 0;
    bool _drewLastFrame = false;
    bool _started = false;
};

static_assert(FramePacer::kIdlePeriod < FramePacer::kMaxStep);

}  // namespace platform
