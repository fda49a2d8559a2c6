#pragma once

#include <memory>
#include <string>

#include "platform/video/VideoFrame.h"

namespace platform {

// Reads the pictures of a video file in order, as RGBA frames with their times, through
// FFmpeg's demuxers, decoders and scaler. Sound streams are skipped.
class VideoDecoder {
public:
    // Null, with `error` saying why, when the file cannot be opened or has no video
    // stream that can be decoded.
    static std::unique_ptr<VideoDecoder> Open(const std::string& path, std::string& error);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Decodes the next picture into `frame`; false at the end of the video or when the
    // file turns out damaged (then error() says what went wrong).
    bool Next(VideoFrame& frame);
    // Empty unless Next failed on a damaged file.
    const std::string& error() const { return _error; }

private:
    struct Streams;

    explicit VideoDecoder(std::unique_ptr<Streams> streams);
    // Converts the decoded picture and stamps its time.
    void Convert(VideoFrame& frame);

    std::unique_ptr<Streams> _streams;
    std::string _error;
};

}  // namespace platform
