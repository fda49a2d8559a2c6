/*
 * Runs VideoPlayer in a test scene under a hand-driven clock and checks which pictures it shows,
 * when it stops and how it reports a file it cannot play. The fixture puts the player and its
 * target Image on one object and installs a RecordingScreen as the shared VideoScreen. Play shows
 * the first picture itself; later ones come as app.Tick moves time on. Failures arrive through
 * errorReceived and gather in `errors`.
 */
#include "platform/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VideoClips.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiObject.h"
#include "platform/video/VideoScreen.h"
#include "support/SceneTest.h"

namespace {

using platform::VideoFrame;
using platform::VideoPlayer;

// Keeps the names it was asked to show and the time of each picture.
class RecordingScreen : public platform::VideoScreen {
public:
    bool Show(std::string_view name, const VideoFrame& frame) override {
        names.emplace_back(name);
        times.push_back(frame.time);
        return true;
    }
    std::vector<std::string> names;
    std::vector<double> times;
};

class VideoPlayerTest : public testsupport::SceneTest {
protected:
    VideoPlayerTest() {
        platform::GameObject& object =
            platform::CreateUiObject(scene.CreateGameObject("Canvas"), "Video");
        image = &object.AddComponent<platform::Image>();
        player = &object.AddComponent<VideoPlayer>();
        player->SetTargetImage(image);
        player->errorReceived.AddListener(
            [this](const std::string& reason) { errors.push_back(reason); });
        platform::VideoScreen::Install(&screen);
        app.Tick(kDt);
    }
    // The shared screen pointer refers to the member `screen`, so it is cleared here, before that
    // member is destroyed.
    ~VideoPlayerTest() override { platform::VideoScreen::Install(nullptr); }

    // Frames until the player stops, at most `limit`.
    int FramesUntilStopped(int limit) {
        // The limit turns a player that never stops into a failed comparison (1000 against 75)
        // instead of an endless loop.
        int frames = 0;
        while (player->isPlaying() && frames < limit) {
            app.Tick(kDt);
            ++frames;
        }
        return frames;
    }

    static constexpr float kDt = 1.0f / 60.0f;
    RecordingScreen screen;
    platform::Image* image = nullptr;
    VideoPlayer* player = nullptr;
    std::vector<std::string> errors;
};

TEST_F(VideoPlayerTest, PlaysEveryPictureOnTimeThenStops) {
    player->SetUrl(VideoClips::Splash());
    player->Play();
    ASSERT_TRUE(player->isPlaying());
    // One picture is there before any tick, so Play has decoded and shown it on its own.
    ASSERT_EQ(screen.times.size(), 1u);
    EXPECT_EQ(image->sprite(), screen.names.front());

    // 1.25 s of 1/60 s frames.
    EXPECT_EQ(FramesUntilStopped(1000), 75);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(player->frameCount(), VideoClips::kFrames);
    ASSERT_EQ(screen.times.size(), static_cast<std::size_t>(VideoClips::kFrames));
    // The image changes sprite with every picture, so each one is drawn.
    for (std::size_t i = 1; i < screen.names.size(); ++i)
        EXPECT_NE(screen.names[i], screen.names[i - 1]);
    EXPECT_EQ(image->sprite(), screen.names.back());
}

// With frames longer than the pictures', only the latest picture due is shown.
TEST_F(VideoPlayerTest, LongFramesSkipThePicturesInBetween) {
    player->SetUrl(VideoClips::Splash());
    player->Play();
    app.Tick(0.5f);
    // Half a second covers pictures 0 to 12, yet Show ran just twice: for picture 0 in Play and
    // for picture 12, due at 12/24 s.
    ASSERT_EQ(screen.times.size(), 2u);
    EXPECT_NEAR(screen.times.back(), 12.0 / 24.0, 1e-6);
    app.Tick(0.5f);
    // The ticks reach 1.0 s and then 1.5 s, past the end at 1.25 s. The last picture, due at 29/24
    // s, is still shown before the player stops, and frameCount takes in the skipped pictures too.
    app.Tick(0.5f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(screen.times.back(), 29.0 / 24.0, 1e-6);
    EXPECT_EQ(player->frameCount(), VideoClips::kFrames);
}

TEST_F(VideoPlayerTest, FileThatCannotPlayReportsOnceAndStops) {
    const std::string cases[] = {
        VideoClips::Write("placeholder", "") + ".missing.mp4",
        VideoClips::Write("text.mp4", "no video here"),
    };
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        // The listener keeps appending, so the list is emptied for each path; otherwise the count
        // of one would fail on the second.
        errors.clear();
        player->SetUrl(path);
        platform::LogCapture log;
        player->Play();
        EXPECT_FALSE(player->isPlaying());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors.front().find(path), std::string::npos);
        EXPECT_EQ(log.Texts(platform::LogLevel::Warning),
                  std::vector<std::string>{"VideoPlayer: " + errors.front()});
        // A further tick must not report the same failure again.
        app.Tick(kDt);
        EXPECT_EQ(errors.size(), 1u);
    }
    EXPECT_TRUE(screen.names.empty());
    EXPECT_TRUE(image->sprite().empty());
}

TEST_F(VideoPlayerTest, ClipDamagedHalfWayStopsAtTheDamage) {
    player->SetUrl(VideoClips::Truncated(0.8));
    player->Play();
    ASSERT_TRUE(player->isPlaying());
    // The number of ticks is not checked, as it depends on where in the clip the cut falls.
    FramesUntilStopped(1000);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_LT(player->time(), VideoClips::kSeconds);
    EXPECT_FALSE(screen.names.empty());
    // The last good picture stays on the image after the error.
    EXPECT_EQ(image->sprite(), screen.names.back());
}

TEST_F(VideoPlayerTest, WithoutAScreenPicturesAreDecodedButNotShown) {
    // Takes away the screen the fixture installed. The clip still needs 75 ticks and counts 30
    // pictures, so timing does not hang on anything being shown.
    platform::VideoScreen::Install(nullptr);
    player->SetUrl(VideoClips::Splash());
    player->Play();
    EXPECT_EQ(FramesUntilStopped(1000), 75);
    EXPECT_EQ(player->frameCount(), VideoClips::kFrames);
    EXPECT_TRUE(image->sprite().empty());
}

}  // namespace
