/*
 * Puts VideoDecoder through the whole splash clip, files that hold no video, and a clip cut short.
 * Opening a path gives either a decoder or null with the reason in `error`; DecodeAll then pulls
 * pictures until Next returns false. That false stands for the normal end as well as for damage,
 * so the tests read decoder->error() after the last picture to tell the two apart.
 */
#include "platform/video/VideoDecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VideoClips.h"

namespace {

using platform::VideoDecoder;
using platform::VideoFrame;

struct Rgb {
    int r, g, b;
};

// Pixels lie row by row, four bytes each, with no padding between rows: (20, 20) in a frame 270
// wide starts at byte (20 * 270 + 20) * 4 = 21680. Nothing checks the bounds, so x and y must lie
// inside the frame.
Rgb PixelAt(const VideoFrame& frame, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * frame.width + x) * 4;
    return {frame.rgba[at], frame.rgba[at + 1], frame.rgba[at + 2]};
}

std::vector<VideoFrame> DecodeAll(VideoDecoder& decoder) {
    std::vector<VideoFrame> frames;
    VideoFrame frame;
    while (decoder.Next(frame))
        frames.push_back(frame);
    return frames;
}

TEST(VideoDecoder, SplashGivesEveryPictureInTimeOrder) {
    std::string error;
    auto decoder = VideoDecoder::Open(VideoClips::Splash(), error);
    ASSERT_NE(decoder, nullptr) << error;
    const std::vector<VideoFrame> frames = DecodeAll(*decoder);
    EXPECT_TRUE(decoder->error().empty()) << decoder->error();
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(VideoClips::kFrames));
    EXPECT_DOUBLE_EQ(frames.front().time, 0.0);
    for (std::size_t i = 1; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(frames[i].time - frames[i - 1].time, 1.0 / 24.0, 1e-6);
        EXPECT_NEAR(frames[i].duration, 1.0 / 24.0, 1e-6);
    }
    const VideoFrame& last = frames.back();
    // The last picture starts at 29/24 s and lasts 1/24 s, which ends the clip at 30/24 = 1.25 s.
    EXPECT_NEAR(last.time + last.duration, VideoClips::kSeconds, 1e-6);
    EXPECT_EQ(last.width, VideoClips::kWidth);
    EXPECT_EQ(last.height, VideoClips::kHeight);
    EXPECT_EQ(last.rgba.size(),
              static_cast<std::size_t>(VideoClips::kWidth * VideoClips::kHeight * 4));
}

// The felt is green throughout; the heart has faded in, red, by the end.
TEST(VideoDecoder, PicturesComeOutAsRgba) {
    std::string error;
    auto decoder = VideoDecoder::Open(VideoClips::Splash(), error);
    ASSERT_NE(decoder, nullptr) << error;
    const std::vector<VideoFrame> frames = DecodeAll(*decoder);
    ASSERT_FALSE(frames.empty());
    const Rgb felt = PixelAt(frames.front(), 20, 20);
    EXPECT_GT(felt.g, felt.r + 40);
    EXPECT_GT(felt.g, felt.b + 20);
    EXPECT_EQ(frames.front().rgba[3], 255);
    const Rgb heart = PixelAt(frames.back(), VideoClips::kWidth / 2, VideoClips::kHeight / 2 + 30);
    EXPECT_GT(heart.r, heart.g + 80);
    // The same spot, (135, 270), is still green in the first picture, so the red found there at
    // the end came with time.
    const Rgb heartBefore =
        PixelAt(frames.front(), VideoClips::kWidth / 2, VideoClips::kHeight / 2 + 30);
    EXPECT_GT(heartBefore.g, heartBefore.r);
}

TEST(VideoDecoder, FilesThatAreNoVideoAreRefusedWithTheReason) {
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"missing", VideoClips::Write("placeholder", "") + ".missing.mp4"},
        {"empty", VideoClips::Write("empty.mp4", "")},
        {"text", VideoClips::Write("text.mp4", "not a video at all, only some words")},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::string error;
        EXPECT_EQ(VideoDecoder::Open(row.path, error), nullptr);
        // The reason has to name the path, so that a log line alone tells which file was refused.
        EXPECT_NE(error.find(row.path), std::string::npos) << error;
    }
}

// A clip cut short gives the pictures it still holds, then says it is damaged.
TEST(VideoDecoder, CutShortClipEndsEarlyWithAnError) {
    std::string error;
    auto decoder = VideoDecoder::Open(VideoClips::Truncated(0.8), error);
    ASSERT_NE(decoder, nullptr) << error;
    // Decoding has to run before error() is read: Open succeeds on the cut clip, and the damage
    // shows only once Next reaches it.
    const std::size_t frames = DecodeAll(*decoder).size();
    EXPECT_GT(frames, 0u);
    EXPECT_LT(frames, static_cast<std::size_t>(VideoClips::kFrames));
    EXPECT_FALSE(decoder->error().empty());
}

}  // namespace
