#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/UiEvent.h"
#include "platform/video/VideoFrame.h"

namespace platform {

class Image;
class VideoDecoder;

// Plays a video file onto an image, on game time: each picture is decoded when its time
// comes and handed to the installed VideoScreen, and the image shows it. No sound.
// - Play() opens `url` and shows the first picture at once; isPlaying() holds from then
//   until the last picture's time is over.
// - A file that cannot be opened, holds no picture or turns out damaged invokes
//   errorReceived once with the reason and stops the player; the image keeps the last
//   picture shown.
class VideoPlayer : public Component {
public:
    UiEvent<const std::string&> errorReceived;

    VideoPlayer();
    ~VideoPlayer() override;

    const std::string& url() const { return _url; }
    void SetUrl(std::string url) { _url = std::move(url); }
    // Null shows nothing (the frames are still decoded).
    void SetTargetImage(Image* image);

    void Play();
    void Stop();
    bool isPlaying() const { return _decoder != nullptr; }
    // Seconds of the video played since Play.
    double time() const { return _time; }
    // Pictures decoded since Play.
    int frameCount() const { return _frameCount; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // Decodes the picture after the last one; false when the player failed.
    bool DecodeNext();
    // Shows the pictures whose time has come; false when the player failed.
    bool ShowDue();
    void Show(const VideoFrame& frame);
    void Fail(const std::string& reason);

    std::string _url;
    ObjectRef<Image> _target;
    std::unique_ptr<VideoDecoder> _decoder;
    VideoFrame _shown;
    // Decoded, waiting for its time.
    VideoFrame _next;
    bool _hasNext = false;
    // When the last picture decoded stops showing.
    double _end = 0.0;
    double _time = 0.0;
    int _frameCount = 0;
    std::string _spriteBase;
    bool _flip = false;
};

}  // namespace platform
