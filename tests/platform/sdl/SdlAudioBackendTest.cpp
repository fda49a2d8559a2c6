/*
 * Tests the SDL_mixer audio backend on SDL's dummy driver, with clips synthesised in memory. The
 * fixture opens one backend per test; a test acts through that backend and then mostly asks the
 * mixer itself what happened: which channel sounds, which chunk it holds and at what volume. Timed
 * changes need Step, which ticks the app and then calls Update, while the end of a clip is
 * imitated by halting its channel. The audio device is shared by the process and a second Open is
 * refused, so each backend must be gone before the next test opens its own.
 */
#include "platform/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Playlist.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "support/NamedCase.h"
#include "support/SceneTest.h"

using platform::LogCapture;
using platform::LogLevel;
using platform::Playlist;
using platform::SdlAudioBackend;
using platform::SynthClip;
using platform::SynthNote;
using platform::SynthSound;
using platform::VoiceId;
using platform::Waveform;
using Lines = std::vector<std::string>;

namespace {

// Long enough to keep sounding through any test on the real-time dummy device.
constexpr float kClipSeconds = 3.0f;

// A clip of one note lasting kClipSeconds; settings of the note that are not given here keep their
// defaults.
SynthClip Clip(std::string name, Waveform waveform, float frequency) {
    SynthNote note;
    note.waveform = waveform;
    note.duration = kClipSeconds;
    note.frequency = frequency;
    return SynthClip{std::move(name), SynthSound{{note}}};
}

// Tests use "missing" and "gone" as groups without a clip, so neither name may be added here.
std::vector<SynthClip> TestClips() {
    return {Clip("tone", Waveform::Sine, 440.0f), Clip("buzz", Waveform::Square, 220.0f),
            Clip("verse", Waveform::Triangle, 330.0f), Clip("chorus", Waveform::Saw, 262.0f)};
}

// A volume of -1 makes Mix_Volume report the current value, 0 to MIX_MAX_VOLUME (128), without
// changing it. The channel must be a real one: for -1 the mixer would answer with an average over
// all its channels.
int ChannelVolume(int channel) {
    return Mix_Volume(channel, -1);
}

class SdlAudioBackendTest : public testsupport::SceneTest {
protected:
    // The driver must be named before Open, because SDL reads the variable when its audio starts.
    // A constructor cannot hold an ASSERT, so SetUp checks the result.
    SdlAudioBackendTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        backend = SdlAudioBackend::Open(TestClips());
    }
    // The time scale is global and one test sets it to 0. Restoring it here works even when an
    // assertion ends that test early.
    ~SdlAudioBackendTest() override { platform::Time::SetTimeScale(1.0f); }

    // A fatal failure in SetUp keeps the test body from running, so the tests may use backend
    // without checking it for null.
    void SetUp() override { ASSERT_NE(backend, nullptr) << "the dummy driver always opens"; }

    // One frame: the app's tick comes first, so that Update runs after the frame's time has been
    // added.
    void Step(float seconds) {
        app.Tick(seconds);
        backend->Update();
    }

    // Compares the chunk's address, not its samples. Mix_GetChunk may still return the last chunk
    // of a channel that has stopped, so Mix_Playing has to confirm that it is sounding.
    int ControllerChunkIs(const std::string& controller, const std::string& clip) const {
        const int channel = backend->ControllerChannel(controller);
        return Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == backend->Clip(clip);
    }

    // Destroyed with the fixture, before its base class, which closes the device for the next
    // test.
    std::unique_ptr<SdlAudioBackend> backend;
};

// The length in bytes shows the rate used for rendering: seconds times rate gives frames, and a
// frame is two channels of two bytes. A rate of 44100, for example, would give 132300 frames and
// 529200 bytes.
TEST_F(SdlAudioBackendTest, EveryClipIsRenderedAtTheDeviceRate) {
    for (const SynthClip& clip : TestClips()) {
        SCOPED_TRACE(clip.name);
        ASSERT_NE(backend->Clip(clip.name), nullptr);
        // 16-bit stereo frames.
        EXPECT_EQ(backend->Clip(clip.name)->alen,
                  static_cast<Uint32>(kClipSeconds * SdlAudioBackend::kSampleRate) * 4u);
    }
    // An unknown name gives null, not an empty chunk.
    EXPECT_EQ(backend->Clip("missing"), nullptr);
}

// Channels below kMusicChannels belong to playlists, so an effect must land on that number or
// above.
TEST_F(SdlAudioBackendTest, PlayedVoiceSoundsItsClipOnAnEffectChannel) {
    const VoiceId voice = backend->Play("tone", 1.0f, 0.0f);
    EXPECT_NE(voice, 0u);
    EXPECT_TRUE(backend->IsPlaying(voice));
    const int channel = backend->ChannelOf(voice);
    EXPECT_GE(channel, SdlAudioBackend::kMusicChannels);
    EXPECT_EQ(Mix_GetChunk(channel), backend->Clip("tone"));
}

// No Step is called here: the long fade is already running in the mixer when FadeOut returns, and
// its voice counts as playing until the fade is over. A fade of 0 halts the channel within the
// call.
TEST_F(SdlAudioBackendTest, FadeOutLetsTheMixerFadeAndAZeroFadeStopsAtOnce) {
    const VoiceId fading = backend->Play("tone", 1.0f, 0.0f);
    const VoiceId stopped = backend->Play("buzz", 1.0f, 0.0f);
    // Both channels are looked up while the voices still sound, since the checks below need the
    // channel of a voice that has ended by then.
    const int fadingChannel = backend->ChannelOf(fading);
    const int stoppedChannel = backend->ChannelOf(stopped);

    backend->FadeOut(fading, 2.0f);
    backend->FadeOut(stopped, 0.0f);

    EXPECT_TRUE(backend->IsPlaying(fading));
    EXPECT_EQ(Mix_FadingChannel(fadingChannel), MIX_FADING_OUT);
    EXPECT_FALSE(backend->IsPlaying(stopped));
    EXPECT_EQ(Mix_Playing(stoppedChannel), 0);
}

// A voice id names one playing of a clip, not a channel. When the channel passes to another voice,
// the old id must neither read as playing nor stop the newcomer.
TEST_F(SdlAudioBackendTest, VoiceWhoseChannelWasReusedReadsAsEnded) {
    const VoiceId first = backend->Play("tone", 1.0f, 0.0f);
    const int channel = backend->ChannelOf(first);
    Mix_HaltChannel(channel);  // as if its clip had run out
    const VoiceId second = backend->Play("buzz", 1.0f, 0.0f);
    // Without the reuse the checks below would prove nothing, so the test ends here if the second
    // voice went elsewhere.
    ASSERT_EQ(backend->ChannelOf(second), channel);

    EXPECT_FALSE(backend->IsPlaying(first));
    EXPECT_TRUE(backend->IsPlaying(second));
    backend->FadeOut(first, 0.0f);
    EXPECT_TRUE(backend->IsPlaying(second)) << "stopping the old voice left the new one alone";
}

// The delay is 0.5 s. After 0.25 s the voice still waits and has no channel (-1); after 0.55 s it
// has one, although a time scale of 0 holds game time still.
TEST_F(SdlAudioBackendTest, DelayedVoiceWaitsForRealTimeEvenWhenTheGameIsPaused) {
    platform::Time::SetTimeScale(0.0f);
    const VoiceId voice = backend->Play("tone", 1.0f, 0.5f);
    EXPECT_TRUE(backend->IsPlaying(voice)) << "a waiting voice counts as playing";
    EXPECT_EQ(backend->ChannelOf(voice), -1);
    Step(0.25f);
    EXPECT_EQ(backend->ChannelOf(voice), -1);
    Step(0.3f);
    EXPECT_GE(backend->ChannelOf(voice), SdlAudioBackend::kMusicChannels);
}

// A waiting voice has nothing to fade, so even a fade longer than 0 ends it at once. The step of 1
// s goes well past the 0.5 s delay to show that it does not start later; channel -1 makes
// Mix_Playing count every sounding channel.
TEST_F(SdlAudioBackendTest, FadingOutAWaitingVoiceCancelsIt) {
    const VoiceId voice = backend->Play("tone", 1.0f, 0.5f);
    backend->FadeOut(voice, 0.05f);
    EXPECT_FALSE(backend->IsPlaying(voice));
    Step(1.0f);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// The caller still gets a nonzero id, which simply reads as not playing. The second Play of the
// same group adds no warning.
TEST_F(SdlAudioBackendTest, GroupWithoutAClipWarnsOnceAndPlaysNothing) {
    LogCapture capture;
    const VoiceId voice = backend->Play("missing", 1.0f, 0.0f);
    backend->Play("missing", 1.0f, 0.0f);
    EXPECT_NE(voice, 0u);
    EXPECT_FALSE(backend->IsPlaying(voice));
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              Lines{"SdlAudio :: no clip for the sound group 'missing'"});
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// Three volume factors and the mixer volume they should give: their product times 128, capped at
// 128. Three halves make 0.125, which is 16.
struct VolumeCase {
    const char* name;
    float voice;
    float group;
    float effects;
    int mixer;
};
using testsupport::PrintTo;

class SdlAudioBackendVolume : public SdlAudioBackendTest,
                              public testing::WithParamInterface<VolumeCase> {};

// One voice starts before the group and effects volumes are set and one after, so both the update
// of sounding channels and the volume given to a new one are checked.
TEST_P(SdlAudioBackendVolume, ReachesVoicesPlayingAndToCome) {
    const VolumeCase& row = GetParam();
    const VoiceId before = backend->Play("tone", row.voice, 0.0f);
    backend->SetGroupVolume("tone", row.group);
    backend->SetEffectsVolume(row.effects);
    const VoiceId after = backend->Play("tone", row.voice, 0.0f);
    EXPECT_EQ(ChannelVolume(backend->ChannelOf(before)), row.mixer);
    EXPECT_EQ(ChannelVolume(backend->ChannelOf(after)), row.mixer);
}

// The factors are chosen so that each product is a whole mixer step, leaving no rounding to argue
// about: 0.75 x 128 is 96. A voice of 4.0 would reach 512 and stays at 128.
INSTANTIATE_TEST_SUITE_P(, SdlAudioBackendVolume,
                         testing::Values(VolumeCase{"Full", 1.0f, 1.0f, 1.0f, MIX_MAX_VOLUME},
                                         VolumeCase{"QuietVoice", 0.5f, 1.0f, 1.0f, 64},
                                         VolumeCase{"QuietGroup", 1.0f, 0.25f, 1.0f, 32},
                                         VolumeCase{"QuietEffects", 1.0f, 1.0f, 0.75f, 96},
                                         VolumeCase{"AllThreeMultiply", 0.5f, 0.5f, 0.5f, 16},
                                         VolumeCase{"SilencedGroup", 1.0f, 0.0f, 1.0f, 0},
                                         VolumeCase{"LoudVoiceIsCapped", 4.0f, 1.0f, 1.0f,
                                                    MIX_MAX_VOLUME}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fade runs from 1 to 0 in one second and moves only when a frame is stepped. Halfway the
// volume is about 64, with one step allowed for rounding; at 1.1 s the fade is past its end and
// must rest at 0.
TEST_F(SdlAudioBackendTest, GroupFadeMovesWithTheFramesAndLeavesOtherGroupsAlone) {
    const int tone = backend->ChannelOf(backend->Play("tone", 1.0f, 0.0f));
    const int buzz = backend->ChannelOf(backend->Play("buzz", 1.0f, 0.0f));
    backend->FadeGroupVolume("tone", 0.0f, 1.0f);
    EXPECT_EQ(ChannelVolume(tone), MIX_MAX_VOLUME);
    Step(0.5f);
    EXPECT_NEAR(ChannelVolume(tone), 64, 1);
    Step(0.6f);
    EXPECT_EQ(ChannelVolume(tone), 0);
    EXPECT_EQ(ChannelVolume(buzz), MIX_MAX_VOLUME);

    backend->FadeGroupVolume("tone", 1.0f, 0.0f);
    EXPECT_EQ(ChannelVolume(tone), MIX_MAX_VOLUME) << "a zero-length fade sets the volume";
}

// Halting the channel stands for the clip's end; the Step after it lets Update notice the silence
// and start the next clip. The channel is read once because the playlist keeps it throughout.
TEST_F(SdlAudioBackendTest, PlaylistPlaysItsClipsInOrderAndLoops) {
    backend->StartPlaylist("music", Playlist{"list", {"verse", "chorus"}});
    const int channel = backend->ControllerChannel("music");
    ASSERT_GE(channel, 0);
    EXPECT_LT(channel, SdlAudioBackend::kMusicChannels);
    const char* expected[] = {"verse", "chorus", "verse", "chorus"};
    for (const char* clip : expected) {
        SCOPED_TRACE(clip);
        EXPECT_TRUE(ControllerChunkIs("music", clip));
        Mix_HaltChannel(channel);  // the clip ends
        Step(0.02f);
    }
}

// The start passes over "missing". When "chorus" ends, the search passes "gone", wraps round,
// passes "missing" again and comes back to "chorus".
TEST_F(SdlAudioBackendTest, PlaylistSkipsClipsWithoutSound) {
    backend->StartPlaylist("music", Playlist{"list", {"missing", "chorus", "gone"}});
    EXPECT_TRUE(ControllerChunkIs("music", "chorus"));
    Mix_HaltChannel(backend->ControllerChannel("music"));
    Step(0.02f);
    EXPECT_TRUE(ControllerChunkIs("music", "chorus"));
}

// Neither a list of unknown clips nor an empty one may search for ever or warn on every frame. The
// second start is for the same controller, so the one warning covers both.
TEST_F(SdlAudioBackendTest, PlaylistWithNothingToPlayWarnsOnceAndStaysSilent) {
    LogCapture capture;
    backend->StartPlaylist("music", Playlist{"list", {"missing"}});
    Step(0.02f);
    backend->StartPlaylist("music", Playlist{"list", {}});
    Step(0.02f);
    EXPECT_EQ(capture.Texts(LogLevel::Warning), Lines{"SdlAudio :: nothing to play for 'music'"});
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// Moving on to "chorus" first makes the restart visible; a playlist that kept its position would
// not be back at "verse".
TEST_F(SdlAudioBackendTest, StartingAPlaylistAgainRestartsItFromItsFirstClip) {
    backend->StartPlaylist("music", Playlist{"list", {"verse", "chorus"}});
    Mix_HaltChannel(backend->ControllerChannel("music"));
    Step(0.02f);
    ASSERT_TRUE(ControllerChunkIs("music", "chorus"));
    backend->StartPlaylist("music", Playlist{"other", {"verse", "chorus"}});
    EXPECT_TRUE(ControllerChunkIs("music", "verse"));
}

// A stopped playlist leaves its channel silent just as a finished clip does, so the Step checks
// that Update does not start it again. The effect voice tells the two calls apart: StopPlaylist
// leaves it playing, StopAll ends it.
TEST_F(SdlAudioBackendTest, StoppedPlaylistStaysStopped) {
    struct Stop {
        const char* name;
        void (*stop)(SdlAudioBackend&);
    };
    const Stop stops[] = {
        {"StopPlaylist", [](SdlAudioBackend& audio) { audio.StopPlaylist("music"); }},
        {"StopAll", [](SdlAudioBackend& audio) { audio.StopAll(); }},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.name);
        backend->StartPlaylist("music", Playlist{"list", {"verse"}});
        const VoiceId voice = backend->Play("tone", 1.0f, 0.0f);
        stop.stop(*backend);
        Step(0.02f);
        EXPECT_EQ(Mix_Playing(backend->ControllerChannel("music")), 0);
        EXPECT_EQ(backend->IsPlaying(voice), std::string(stop.name) == "StopPlaylist");
        // Clears the effect that StopPlaylist leaves sounding before the next row starts.
        backend->StopAll();
    }
}

// Muting hides the music volume without losing it: 0.5 gives 64, muted gives 0, and unmuting
// brings 64 back. Changing the effects volume in between must not bring the muted music back
// early.
TEST_F(SdlAudioBackendTest, MusicVolumeAndMuteReachOnlyThePlaylists) {
    backend->StartPlaylist("music", Playlist{"list", {"verse"}});
    const int music = backend->ControllerChannel("music");
    const int effect = backend->ChannelOf(backend->Play("tone", 1.0f, 0.0f));

    backend->SetMusicVolume(0.5f);
    EXPECT_EQ(ChannelVolume(music), 64);
    EXPECT_EQ(ChannelVolume(effect), MIX_MAX_VOLUME);
    backend->SetMusicMuted(true);
    EXPECT_EQ(ChannelVolume(music), 0);
    backend->SetEffectsVolume(0.25f);
    EXPECT_EQ(ChannelVolume(music), 0);
    EXPECT_EQ(ChannelVolume(effect), 32);
    backend->SetMusicMuted(false);
    EXPECT_EQ(ChannelVolume(music), 64);

    backend->StartPlaylist("music", Playlist{"list", {"chorus"}});
    EXPECT_EQ(ChannelVolume(music), 64) << "a new playlist keeps the music volume";
}

// This relies on there being exactly two music channels. A controller holds on to its channel, so
// the third gets -1 and a warning.
TEST_F(SdlAudioBackendTest, EachControllerHasItsOwnMusicChannelUntilTheyRunOut) {
    backend->StartPlaylist("first", Playlist{"list", {"verse"}});
    backend->StartPlaylist("second", Playlist{"list", {"chorus"}});
    EXPECT_NE(backend->ControllerChannel("first"), backend->ControllerChannel("second"));
    EXPECT_TRUE(ControllerChunkIs("first", "verse"));
    EXPECT_TRUE(ControllerChunkIs("second", "chorus"));

    LogCapture capture;
    backend->StartPlaylist("third", Playlist{"list", {"verse"}});
    EXPECT_EQ(backend->ControllerChannel("third"), -1);
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              Lines{"SdlAudio :: no music channel left for 'third'"});
}

// One effect more than there are effect channels is played, so one has to give way. The music
// started before them all and would be the first to go if its channel were counted too.
TEST_F(SdlAudioBackendTest, BusyMixerDropsTheOldestEffectAndNeverTakesTheMusic) {
    backend->StartPlaylist("music", Playlist{"list", {"verse"}});
    const VoiceId oldest = backend->Play("tone", 1.0f, 0.0f);
    VoiceId newest = 0;
    for (int i = 0; i < SdlAudioBackend::kEffectChannels; ++i)
        newest = backend->Play("buzz", 1.0f, 0.0f);
    EXPECT_FALSE(backend->IsPlaying(oldest));
    EXPECT_TRUE(backend->IsPlaying(newest));
    EXPECT_TRUE(ControllerChunkIs("music", "verse"));
}

// The fixture's backend already holds the device. Mix_QuerySpec returns how often audio is open,
// so 0 would mean that the refused attempt had closed it.
TEST_F(SdlAudioBackendTest, SecondOpenWhileOneIsOpenIsRefused) {
    LogCapture capture;
    EXPECT_EQ(SdlAudioBackend::Open(TestClips()), nullptr);
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              Lines{"SdlAudio :: audio is open already; the game plays without sound"});
    EXPECT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the open device stays open";
}

// Uses no fixture, because that would open a working device first. The driver is set back before
// the checks, so that a failing ASSERT cannot leave the bad name to later tests. Only the start of
// the warning is compared, up to the bracket where the reason begins.
TEST(SdlAudioBackend, NoUsableDriverWarnsOnceAndOpensNothing) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture capture;
    const std::unique_ptr<SdlAudioBackend> backend = SdlAudioBackend::Open(TestClips());
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    EXPECT_EQ(backend, nullptr);
    const Lines warnings = capture.Texts(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("SdlAudio :: no audio driver (", 0), 0u) << warnings[0];
    EXPECT_NE(SdlAudioBackend::Open(TestClips()), nullptr)
        << "a later attempt with a working driver opens";
}

// SDL_Quit shuts the audio down while the backend still has a voice playing, so the backend's own
// closing then finds SDL gone. The last Open shows that no stale state blocks a new start.
TEST(SdlAudioBackend, ClosingAfterSdlHasQuitIsHarmless) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<SdlAudioBackend> backend = SdlAudioBackend::Open(TestClips());
    ASSERT_NE(backend, nullptr);
    backend->Play("tone", 1.0f, 0.0f);
    SDL_Quit();  // as a window's teardown may do before the audio goes
    backend.reset();
    EXPECT_NE(SdlAudioBackend::Open(TestClips()), nullptr) << "and audio opens again";
}

}  // namespace
