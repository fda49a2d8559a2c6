#include "platform/video/VideoPlayer.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoScreen.h"

namespace platform {

namespace {

// Each player shows its pictures under sprite names of its own.
int NextPlayerNumber() {
    static int players = 0;
    return ++players;
}

}  // namespace

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetTargetImage(Image* image) {
    _target = image;
}

void VideoPlayer::Play() {
    Stop();
    std::string reason;
    _decoder = VideoDecoder::Open(_url, reason);
    if (_decoder == nullptr) {
        Fail(reason);
        return;
    }
    _time = 0.0;
    _frameCount = 0;
    if (!DecodeNext())
        return;
    if (!_hasNext) {
        Fail(_url + ": no picture in the file");
        return;
    }
    ShowDue();
}

void VideoPlayer::Stop() {
    _decoder.reset();
    _hasNext = false;
}

void VideoPlayer::Update() {
    if (!isPlaying())
        return;
    _time += Time::deltaTime();
    if (_hasNext && _next.time <= _time && !ShowDue())
        return;
    if (!_hasNext && _time >= _end)
        Stop();
}

void VideoPlayer::OnDestroy() {
    Stop();
}

bool VideoPlayer::DecodeNext() {
    _hasNext = _decoder->Next(_next);
    if (_hasNext) {
        ++_frameCount;
        return true;
    }
    if (!_decoder->error().empty()) {
        Fail(_url + ": " + _decoder->error());
        return false;
    }
    return true;
}

bool VideoPlayer::ShowDue() {
    // A long frame may have made several pictures due: only the last of them is shown.
    do {
        std::swap(_shown, _next);
        _end = _shown.time + _shown.duration;
        if (!DecodeNext())
            return false;
    } while (_hasNext && _next.time <= _time);
    Show(_shown);
    return true;
}

void VideoPlayer::Show(const VideoFrame& frame) {
    VideoScreen* screen = VideoScreen::Installed();
    if (screen == nullptr || !_target.IsAlive())
        return;
    if (_spriteBase.empty())
        _spriteBase = "Video " + std::to_string(NextPlayerNumber());
    // Two sprites in turn: the image's sprite name changes with every picture, so the
    // renderer, which draws only when what it is asked to draw changes, draws each one.
    _flip = !_flip;
    const std::string name = _spriteBase + (_flip ? " a" : " b");
    if (screen->Show(name, frame))
        _target->SetSprite(name);
}

void VideoPlayer::Fail(const std::string& reason) {
    Stop();
    Log::Warning("VideoPlayer: " + reason);
    errorReceived.Invoke(reason);
}

}  // namespace platform
