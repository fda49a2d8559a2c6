/*
 * Installs and shuts down the SDL audio and haptics backends on SDL's dummy audio driver, checking
 * the outcome both through the packages and in SDL_mixer itself. The packages, the preferences and
 * the mixer are reached through static or global calls, so the fixture clears them around each
 * test. Sounds and playlists are registered before the install, which then supplies the clips of
 * the same names. Ticking the app is what moves audio time on.
 */
#include "platform/sdl/InstallSdlAudioAndHaptics.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/AudioPackage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/haptics/HapticsPackage.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlHapticsBackend.h"
#include "support/SceneTest.h"

using platform::AudioPackage;
using platform::HapticsPackage;
using platform::LogCapture;
using platform::LogLevel;
using platform::PlayerPrefs;
using platform::SdlAudioBackend;
using platform::SoundHandle;
using platform::SynthClip;
using platform::SynthNote;
using platform::SynthSound;

namespace {

// The three-second notes outlast the ticks in these tests, so a voice that is not playing was
// never started or was stopped, not finished.
std::vector<SynthClip> Clips() {
    SynthNote note;
    note.duration = 3.0f;
    return {SynthClip{"tone", SynthSound{{note}}}, SynthClip{"theme", SynthSound{{note}, 3.0f}}};
}

bool IsSdlHaptics() {
    return dynamic_cast<platform::SdlHapticsBackend*>(&HapticsPackage::Backend()) != nullptr;
}

class InstallSdlAudioAndHapticsTest : public testsupport::SceneTest {
protected:
    // The driver is set before any install because SDL reads this variable when it starts audio.
    // Clearing the preferences keeps one test's stored volumes out of the next.
    InstallSdlAudioAndHapticsTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        PlayerPrefs::DeleteAll();
        AudioPackage::Reset();
        AudioPackage::RegisterGroup("tone");
        AudioPackage::RegisterPlaylist("themes", {"theme"});
    }
    // This also runs after an install that failed, so shutting down has to cope with that state
    // too.
    ~InstallSdlAudioAndHapticsTest() override {
        platform::ShutdownSdlAudioAndHaptics();
        AudioPackage::Reset();
        PlayerPrefs::DeleteAll();
    }
};

TEST_F(InstallSdlAudioAndHapticsTest, PackagesPlayThroughSdlAndTheFrameMovesAudioOn) {
    ASSERT_TRUE(platform::InstallSdlAudioAndHaptics(app, Clips()));
    EXPECT_TRUE(IsSdlHaptics());

    // The second sound is delayed by 0.2 s, so only one channel plays until the 0.25 s tick passes
    // that point. Channel -1 makes Mix_Playing count the playing channels.
    const SoundHandle now = AudioPackage::PlaySound("tone");
    const SoundHandle later = AudioPackage::PlaySound("tone", 1.0f, 0.2f);
    EXPECT_TRUE(now.IsPlaying());
    EXPECT_EQ(Mix_Playing(-1), 1);
    app.Tick(0.25f);
    EXPECT_EQ(Mix_Playing(-1), 2) << "the delayed voice started in the frame";
    EXPECT_TRUE(later.IsPlaying());
}

TEST_F(InstallSdlAudioAndHapticsTest, StoredVolumesSurviveARestartAndReachTheMixer) {
    AudioPackage::SetMusicVolume(0.25f);
    AudioPackage::SetEffectsVolume(0.5f);
    // Saving and reloading stands in for the restart: the install below has to work from the
    // stored values.
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();

    ASSERT_TRUE(platform::InstallSdlAudioAndHaptics(app, Clips()));
    AudioPackage::CreatePlaylistController("music").StartPlaylist("themes");
    AudioPackage::PlaySound("tone");
    // The first controller plays on channel 0, the first effect on the first effect channel.
    EXPECT_EQ(Mix_Volume(0, -1), 32);
    // A volume of -1 only reads the current one. SDL_mixer's full volume is 128, so 0.25 gives the
    // 32 above and 0.5 gives 64.
    EXPECT_EQ(Mix_Volume(SdlAudioBackend::kMusicChannels, -1), 64);
    EXPECT_NE(Mix_Playing(0), 0);
    EXPECT_NE(Mix_Playing(SdlAudioBackend::kMusicChannels), 0);
}

TEST_F(InstallSdlAudioAndHapticsTest, ShutdownPutsTheSilentBackendsBackAndClosesTheDevice) {
    ASSERT_TRUE(platform::InstallSdlAudioAndHaptics(app, Clips()));
    platform::ShutdownSdlAudioAndHaptics();
    EXPECT_FALSE(AudioPackage::PlaySound("tone").IsPlaying());
    EXPECT_FALSE(IsSdlHaptics());
    // Mix_QuerySpec returns how many times the device is open, so 0 means closed.
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    app.Tick(0.1f);  // the frame hook outlives the backend harmlessly

    EXPECT_TRUE(platform::InstallSdlAudioAndHaptics(app, Clips())) << "and it installs again";
}

TEST_F(InstallSdlAudioAndHapticsTest, InstallingAgainKeepsTheFirstInstallation) {
    ASSERT_TRUE(platform::InstallSdlAudioAndHaptics(app, Clips()));
    const SoundHandle voice = AudioPackage::PlaySound("tone");
    // The empty clip list is not taken up: the call reports success and the voice from the first
    // install plays on.
    EXPECT_TRUE(platform::InstallSdlAudioAndHaptics(app, {}));
    EXPECT_TRUE(voice.IsPlaying());
}

TEST_F(InstallSdlAudioAndHapticsTest, WithoutAudioTheGameRunsSilentlyWithHaptics) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture capture;
    const bool installed = platform::InstallSdlAudioAndHaptics(app, Clips());
    // The working driver is put back at once, so the last install in this test could succeed if it
    // tried afresh. Its false shows that the first answer is kept.
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    EXPECT_FALSE(installed);
    EXPECT_EQ(capture.Texts(LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(IsSdlHaptics());
    const SoundHandle voice = AudioPackage::PlaySound("tone");
    EXPECT_TRUE(voice) << "the package still hands out handles";
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_TRUE(AudioPackage::CreatePlaylistController("music").StartPlaylist("themes"));
    app.Tick(0.1f);
    EXPECT_FALSE(platform::InstallSdlAudioAndHaptics(app, Clips()))
        << "the answer stays the same until shut down";
}

}  // namespace
