/*
 * Checks the static audio front end against a backend that records each request as a line of text.
 * The fixture installs that backend through a scope, registers one sound group and two playlists,
 * and clears the record, so a test compares just the requests it caused. Names are looked up
 * before the backend is asked, which is why unknown ones show up as a warning and an empty record.
 * Playing time passes through app.Tick in quarter-second frames.
 */
#include "platform/audio/AudioPackage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/NullAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Time.h"
#include "support/SceneTest.h"

using platform::AudioPackage;
using platform::AudioRequest;
using platform::LogCapture;
using platform::LogLevel;
using platform::NullAudioBackend;
using platform::PlayerPrefs;
using platform::Sequence;
using Lines = std::vector<std::string>;

namespace {

// An empty component, needed only because a sequence has to be started on one.
struct Host : platform::Component {};

// Waits for the inner sequence and then notes the frame. The sequence is taken by value so that it
// lives in the coroutine, but finishedFrame is a reference and must outlive the run.
Sequence AwaitThenMark(Sequence inner, int& finishedFrame) {
    co_await inner;
    finishedFrame = platform::Time::frameCount();
}

class AudioPackageTest : public testsupport::SceneTest {
protected:
    // AudioPackage and PlayerPrefs are static state shared by the tests, so both are emptied
    // before the names are registered; otherwise a volume stored by one test would reach the next.
    AudioPackageTest() {
        PlayerPrefs::DeleteAll();
        AudioPackage::Reset();
        AudioPackage::RegisterGroup("Deal End");
        AudioPackage::RegisterPlaylist("gameplayMusic", {"gameplay 1", "gameplay 2"});
        AudioPackage::RegisterPlaylist("mainMenuMusic", {"menu 1"});
        backend.ClearRequests();
    }
    ~AudioPackageTest() override { AudioPackage::Reset(); }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            app.Tick(0.25f);
    }

    // The order matters: the scope refers to the backend, so it is declared after it and destroyed
    // before it. The destructor body, with its Reset, runs while both still exist.
    NullAudioBackend backend;
    AudioPackage::BackendScope scope{backend};
    Host& host = scene.CreateGameObject("host").AddComponent<Host>();
};

TEST_F(AudioPackageTest, KnownGroupPlaysWithItsVolumeAndDelay) {
    const platform::SoundHandle voice = AudioPackage::PlaySound("Deal End", 0.5f, 0.3f);
    EXPECT_TRUE(voice);
    EXPECT_EQ(backend.Describe(), Lines{"Play 'Deal End' volume 0.5 delay 0.3"});
    EXPECT_EQ(backend.Requests().front().voice, voice.voice());
}

// The misspelt name has to be reported by each entry point. Every call gets a fresh capture, so
// the single expected line means one warning per call, not one per name.
TEST_F(AudioPackageTest, UnknownGroupWarnsOnceAndAsksNothingOfTheBackend) {
    struct Call {
        const char* name;
        void (*request)();
    };
    const Call calls[] = {
        {"PlaySound", [] { EXPECT_FALSE(AudioPackage::PlaySound("Dael End")); }},
        {"SetGroupVolume", [] { AudioPackage::SetGroupVolume("Dael End", 0.5f); }},
        {"FadeGroupVolume", [] { AudioPackage::FadeGroupVolume("Dael End", 0.0f, 1.0f); }},
    };
    for (const Call& call : calls) {
        SCOPED_TRACE(call.name);
        LogCapture capture;
        call.request();
        EXPECT_EQ(capture.Texts(LogLevel::Warning),
                  Lines{"AudioPackage :: no sound group named 'Dael End'"});
        EXPECT_TRUE(backend.Requests().empty());
    }
}

TEST_F(AudioPackageTest, HandleReportsTheVoiceUntilItsFadeHasRun) {
    backend.SetClipLength("Deal End", 2.0f);
    const platform::SoundHandle voice = AudioPackage::PlaySound("Deal End");
    Step(2);
    EXPECT_TRUE(voice.IsPlaying());
    // The clip would last 2 s and only 0.5 s have passed, so the voice can end in the next frame
    // only because of the fade.
    voice.FadeOut(0.25f);
    EXPECT_TRUE(voice.IsPlaying()) << "still fading";
    Step(1);
    EXPECT_FALSE(voice.IsPlaying());
    // Entry 0 is the Play request; the fade is the second.
    EXPECT_EQ(backend.Describe()[1],
              "FadeOut voice " + std::to_string(voice.voice()) + " over 0.25");
}

TEST_F(AudioPackageTest, NullHandleNeverPlaysAndFadesNothing) {
    const platform::SoundHandle none;
    none.FadeOut(0.05f);
    EXPECT_FALSE(none.IsPlaying());
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(AudioPackageTest, PlayAndWaitFinishesWhenTheClipHasPlayed) {
    struct Case {
        const char* name;
        const char* group;
        float clipLength;
        int framesToFinish;
    };
    // A 1 s clip takes four frames of 0.25 s. The rows with 0 must finish inside StartSequence,
    // before any frame has run.
    const Case cases[] = {
        {"OneSecondClipInQuarterSteps", "Deal End", 1.0f, 4},
        {"ZeroLengthEndsAtOnce", "Deal End", 0.0f, 0},
        {"UnknownGroupEndsAtOnce", "Dael End", 1.0f, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        backend.SetClipLength("Deal End", row.clipLength);
        const int startFrame = platform::Time::frameCount();
        // Stays at -1 if the sequence never finishes, which makes the difference below negative
        // and fails the row.
        int finishedFrame = -1;
        host.StartSequence(AwaitThenMark(
            AudioPackage::PlaySoundAndWaitUntilFinished(row.group, 0.5f), finishedFrame));
        // The two spare frames let a late finish be recorded, so the failure shows by how much it
        // was late. They also let the coroutine end before the local it writes to goes away.
        Step(row.framesToFinish + 2);
        EXPECT_EQ(finishedFrame - startFrame, row.framesToFinish);
    }
    // Two entries for three rows: the unknown group never reached the backend.
    EXPECT_EQ(backend.PlayedGroups(), (Lines{"Deal End", "Deal End"}));
}

TEST_F(AudioPackageTest, ControllerStartsStopsAndKeepsItsLastPlaylist) {
    platform::PlaylistController& controller =
        AudioPackage::CreatePlaylistController("PlaylistController Persistent");
    EXPECT_EQ(AudioPackage::FindPlaylistController("PlaylistController Persistent"), &controller);
    // Creating a controller under a name already in use returns the existing object, so the
    // addresses are compared.
    EXPECT_EQ(&AudioPackage::CreatePlaylistController("PlaylistController Persistent"),
              &controller);

    EXPECT_TRUE(controller.StartPlaylist("gameplayMusic"));
    EXPECT_TRUE(controller.IsPlaying());
    EXPECT_EQ(controller.PlaylistName(), "gameplayMusic");
    controller.StopPlaylist();
    EXPECT_FALSE(controller.IsPlaying());
    // Stopping keeps the name, so a caller can still tell which playlist ran last.
    EXPECT_EQ(controller.PlaylistName(), "gameplayMusic");
    EXPECT_EQ(backend.Describe(),
              (Lines{"StartPlaylist 'PlaylistController Persistent' 'gameplayMusic'",
                     "StopPlaylist 'PlaylistController Persistent'"}));
}

TEST_F(AudioPackageTest, UnknownPlaylistWarnsAndLeavesTheControllerPlaying) {
    platform::PlaylistController& controller = AudioPackage::CreatePlaylistController("Music");
    ASSERT_TRUE(controller.StartPlaylist("mainMenuMusic"));
    backend.ClearRequests();
    LogCapture capture;
    // Differs from the registered name in the case of one letter only, which is enough to miss it.
    EXPECT_FALSE(controller.StartPlaylist("gameplaymusic"));
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              Lines{"AudioPackage :: Music has no playlist named 'gameplaymusic' to start"});
    EXPECT_TRUE(controller.IsPlaying());
    EXPECT_EQ(controller.PlaylistName(), "mainMenuMusic");
    EXPECT_TRUE(backend.Requests().empty());
    EXPECT_EQ(AudioPackage::FindPlaylist("gameplaymusic"), nullptr) << "names match exactly";
}

TEST_F(AudioPackageTest, StopEverythingEndsVoicesAndPlaylists) {
    backend.SetClipLength("Deal End", 5.0f);
    const platform::SoundHandle voice = AudioPackage::PlaySound("Deal End");
    platform::PlaylistController& controller = AudioPackage::CreatePlaylistController("Music");
    controller.StartPlaylist("gameplayMusic");
    backend.ClearRequests();

    AudioPackage::StopEverything();
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_FALSE(controller.IsPlaying());
    // One request ends everything; the voice and the controller are not stopped one by one.
    EXPECT_EQ(backend.Describe(), Lines{"StopAll"});
}

TEST_F(AudioPackageTest, VolumesAndMuteAreStoredAndGivenToEveryNewBackend) {
    EXPECT_FALSE(AudioPackage::MusicVolume().has_value());
    EXPECT_FALSE(AudioPackage::EffectsVolume().has_value());
    AudioPackage::SetMusicVolume(0.25f);
    // Above the range on purpose: 1.5 is cut to 1 before it is stored and before the backend hears
    // of it.
    AudioPackage::SetEffectsVolume(1.5f);
    AudioPackage::SetMusicMuted(true);
    EXPECT_EQ(backend.Describe(),
              (Lines{"SetMusicVolume 0.25", "SetEffectsVolume 1", "SetMusicMuted true"}));

    ASSERT_TRUE(PlayerPrefs::Save());
    // Reading back after a save and a reload shows that the settings come from the stored
    // preferences.
    PlayerPrefs::Reload();
    EXPECT_EQ(AudioPackage::MusicVolume(), 0.25f);
    EXPECT_EQ(AudioPackage::EffectsVolume(), 1.0f);
    EXPECT_TRUE(AudioPackage::IsMusicMuted());

    NullAudioBackend next;
    // Installing a backend hands it the stored settings at once, so it needs no setter calls of
    // its own to match the previous one.
    AudioPackage::BackendScope nextScope(next);
    EXPECT_EQ(next.Describe(),
              (Lines{"SetMusicVolume 0.25", "SetEffectsVolume 1", "SetMusicMuted true"}));
}

TEST_F(AudioPackageTest, VolumeThatIsNotANumberIsIgnored) {
    AudioPackage::SetMusicVolume(0.5f);
    backend.ClearRequests();
    LogCapture capture;
    // The value is dropped before anything is stored or sent: the 0.5 set earlier stays, and the
    // backend gets no request.
    AudioPackage::SetMusicVolume(std::nanf(""));
    EXPECT_EQ(
        capture.Texts(LogLevel::Warning),
        Lines{"AudioPackage :: ignored a volume that is not a number for audio_music_volume"});
    EXPECT_EQ(AudioPackage::MusicVolume(), 0.5f);
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(AudioPackageTest, ScopesPutThePreviousBackendBack) {
    {
        NullAudioBackend inner;
        // Declared after the inner backend, so it is destroyed first and the outer backend is
        // current again before the inner one is gone.
        AudioPackage::BackendScope innerScope(inner);
        AudioPackage::PlaySound("Deal End");
        EXPECT_EQ(inner.PlayedGroups(), Lines{"Deal End"});
    }
    AudioPackage::PlaySound("Deal End");
    EXPECT_EQ(backend.PlayedGroups(), Lines{"Deal End"});
}

}  // namespace
