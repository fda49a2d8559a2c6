/*
 * Pulls pictures out of a video file one call at a time through FFmpeg. Open fills a Streams
 * object with the demuxer, the decoder and the timing values of one video stream, and hands it to
 * the decoder it returns. Each Next drains the codec first and feeds it another packet only when
 * it has nothing ready; Convert then turns the picture into RGBA and gives it a time. All state
 * between calls lives in Streams, including the last time, which keeps the times from running
 * backwards.
 */
#include "platform/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

namespace platform {

namespace {

// When the container names no frame rate.
constexpr double kDefaultFrameSeconds = 1.0 / 30.0;

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace

// Owns every FFmpeg handle. The pointers start null and the free functions accept null, so Open
// can return early at any stage and the destructor releases just what exists.
struct VideoDecoder::Streams {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* picture = nullptr;
    int stream = -1;
    double secondsPerTick = 0.0;
    std::int64_t startTicks = 0;
    double frameSeconds = kDefaultFrameSeconds;
    // The last frame's time; a frame without a timestamp follows it.
    double lastTime = -1.0;
    // The decoder has been told that no more packets come.
    bool flushing = false;

    Streams() = default;
    // A copy would free the same handles twice.
    Streams(const Streams&) = delete;
    Streams& operator=(const Streams&) = delete;
    ~Streams() {
        sws_freeContext(scaler);
        av_frame_free(&picture);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
};

VideoDecoder::VideoDecoder(std::unique_ptr<Streams> streams) : _streams(std::move(streams)) {}

// Defaulted here rather than in the header because unique_ptr needs the complete Streams type to
// delete it.
VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& path, std::string& error) {
    // Our own messages say what went wrong; FFmpeg's would only repeat it on stderr.
    av_log_set_level(AV_LOG_QUIET);
    auto streams = std::make_unique<Streams>();
    int result = avformat_open_input(&streams->format, path.c_str(), nullptr, nullptr);
    if (result >= 0)
        result = avformat_find_stream_info(streams->format, nullptr);
    if (result < 0) {
        error = path + ": " + AvError(result);
        return nullptr;
    }
    const AVCodec* decoder = nullptr;
    streams->stream = av_find_best_stream(streams->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (streams->stream < 0 || decoder == nullptr) {
        error = path + ": no video stream that can be decoded";
        return nullptr;
    }
    AVStream* video = streams->format->streams[streams->stream];
    streams->codec = avcodec_alloc_context3(decoder);
    result = avcodec_parameters_to_context(streams->codec, video->codecpar);
    // One thread: frame threads hold pictures back, and the clips are small.
    streams->codec->thread_count = 1;
    if (result >= 0)
        result = avcodec_open2(streams->codec, decoder, nullptr);
    if (result < 0) {
        error = path + ": " + AvError(result);
        return nullptr;
    }
    streams->packet = av_packet_alloc();
    streams->picture = av_frame_alloc();
    streams->secondsPerTick = av_q2d(video->time_base);
    // Subtracted from each timestamp, so a stream whose first tick is 500 still starts at 0
    // seconds.
    streams->startTicks = video->start_time == AV_NOPTS_VALUE ? 0 : video->start_time;
    const AVRational rate = av_guess_frame_rate(streams->format, video, nullptr);
    // A rate of 25/1 gives 0.04 seconds per frame; an unknown rate keeps the default.
    if (rate.num > 0 && rate.den > 0)
        streams->frameSeconds = av_q2d(av_inv_q(rate));
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(streams)));
}

bool VideoDecoder::Next(VideoFrame& frame) {
    Streams& s = *_streams;
    for (;;) {
        // Asked before any packet is sent, since one packet may yield several pictures or none.
        int result = avcodec_receive_frame(s.codec, s.picture);
        if (result == 0) {
            Convert(frame);
            return true;
        }
        if (result == AVERROR_EOF)
            return false;
        // EAGAIN means the decoder wants more input. After the flush there is none to give, so it
        // then counts as a failure like any other code.
        if (result != AVERROR(EAGAIN) || s.flushing) {
            _error = AvError(result);
            return false;
        }
        result = av_read_frame(s.format, s.packet);
        if (result == AVERROR_EOF) {
            // Hands over the pictures the decoder still holds.
            s.flushing = true;
            result = avcodec_send_packet(s.codec, nullptr);
        } else if (result >= 0) {
            // Packets of other streams are dropped, but they too must be unreferenced below before
            // the next read.
            if (s.packet->stream_index == s.stream)
                result = avcodec_send_packet(s.codec, s.packet);
            av_packet_unref(s.packet);
        }
        if (result < 0) {
            _error = AvError(result);
            return false;
        }
    }
}

void VideoDecoder::Convert(VideoFrame& frame) {
    Streams& s = *_streams;
    const AVFrame& picture = *s.picture;
    // Reuses the scaler while size and pixel format stay the same and replaces it when they change
    // in mid-stream.
    s.scaler = sws_getCachedContext(
        s.scaler, picture.width, picture.height, static_cast<AVPixelFormat>(picture.format),
        picture.width, picture.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    frame.width = picture.width;
    frame.height = picture.height;
    // The cast comes first so that the product is computed in size_t. Rows are packed without
    // padding: 1920 × 1080 takes 8,294,400 bytes.
    frame.rgba.resize(static_cast<std::size_t>(picture.width) * picture.height * 4);
    std::uint8_t* planes[4] = {frame.rgba.data(), nullptr, nullptr, nullptr};
    const int strides[4] = {picture.width * 4, 0, 0, 0};
    sws_scale(s.scaler, picture.data, picture.linesize, 0, picture.height, planes, strides);

    const std::int64_t ticks = picture.best_effort_timestamp;
    // With ticks of 1/1000 s and a start of 500, tick 540 gives 0.04. A first frame without a
    // timestamp gets -1.0 plus one frame length, which the clamp below raises to 0.
    const double stamped = ticks == AV_NOPTS_VALUE
                               ? s.lastTime + s.frameSeconds
                               : static_cast<double>(ticks - s.startTicks) * s.secondsPerTick;
    // Never before the previous frame, whatever the container says.
    frame.time = std::max({stamped, s.lastTime, 0.0});
    frame.duration = s.frameSeconds;
    s.lastTime = frame.time;
    av_frame_unref(s.picture);
}

}  // namespace platform
