#pragma once

namespace platform {

// The progress of a scene load started with SceneManager::LoadSceneAsync. Loading
// takes a frame and stops at progress 0.9 until scene activation is allowed; the
// scene is then built, progress becomes 1 and isDone true, all in one frame.
class AsyncOperation {
public:
    float progress() const { return _progress; }
    bool isDone() const { return _isDone; }
    bool allowSceneActivation() const { return _allowSceneActivation; }
    // While false, this load and every load requested after it wait at 0.9.
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }

private:
    friend class SceneManager;

    float _progress = 0.0f;
    bool _isDone = false;
    bool _allowSceneActivation = true;
};

}  // namespace platform
