#pragma once

namespace platform {

// The frame clock. Application::Tick advances it once per frame with the frame's real
// duration; game time is that duration scaled by timeScale, so a time scale of 0 (the
// pause menu) freezes game time while real time keeps running.
class Time {
public:
    // Game time of the current frame: the real frame duration times timeScale.
    static float deltaTime() { return _deltaTime; }
    // Real duration of the current frame, whatever the time scale.
    static float unscaledDeltaTime() { return _unscaledDeltaTime; }
    // Game time since start-up.
    static float time() { return static_cast<float>(_time); }
    // Real time since start-up (the sum of every frame's real duration).
    static float realtimeSinceStartup() { return static_cast<float>(_realtime); }
    // Frames stepped so far; the first frame is 1.
    static int frameCount() { return _frameCount; }
    static float timeScale() { return _timeScale; }
    // Negative scales are taken as 0.
    static void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }

private:
    friend class Application;
    static void Reset();
    static void BeginFrame(float realDeltaTime);

    static inline float _deltaTime = 0.0f;
    static inline float _unscaledDeltaTime = 0.0f;
    // Accumulated in double so long runs do not lose small frames.
    static inline double _time = 0.0;
    static inline double _realtime = 0.0;
    static inline int _frameCount = 0;
    static inline float _timeScale = 1.0f;
};

}  // namespace platform
