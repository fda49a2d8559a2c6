/*
 * Checks how long the silent backend regards a voice as playing, although it makes no sound. A
 * voice is started, perhaps faded, and then asked about after each quarter-second tick of the
 * application. The rows show that it ends at the earlier of two times: delay plus clip length, or
 * the end of its fade.
 */
#include "platform/audio/NullAudioBackend.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/core/Application.h"
#include "support/NamedCase.h"

using platform::NullAudioBackend;
using platform::VoiceId;

namespace {

using testsupport::PrintTo;

// PrintTo is brought into this namespace above because GoogleTest finds it by argument-dependent
// lookup on the row's type when it prints a parameter.
struct VoiceCase {
    const char* name;
    float delay;
    float clipLength;
    // A fade-out asked for right after the play.
    std::optional<float> fade;
    // Whether the voice plays after each quarter-second frame.
    std::vector<bool> playingAfterFrame;
};

class NullAudioBackendVoiceTest : public testing::TestWithParam<VoiceCase> {
protected:
    platform::Application app;
    NullAudioBackend backend;
};

TEST_P(NullAudioBackendVoiceTest, VoiceSoundsForItsDelayAndClip) {
    const VoiceCase& row = GetParam();
    backend.SetClipLength("Card Flip", row.clipLength);
    const VoiceId voice = backend.Play("Card Flip", 1.0f, row.delay);
    if (row.fade)
        backend.FadeOut(voice, *row.fade);
    for (std::size_t frame = 0; frame < row.playingAfterFrame.size(); ++frame) {
        app.Tick(0.25f);
        EXPECT_EQ(backend.IsPlaying(voice), row.playingAfterFrame[frame]) << "frame " << frame + 1;
    }
}

// The end itself no longer counts as playing: 0.25 s of delay and 0.5 s of clip give true, true
// and then false at 0.75 s. Row names become test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    NullAudioBackend, NullAudioBackendVoiceTest,
    testing::Values(VoiceCase{"ClipOnly", 0.0f, 0.5f, std::nullopt, {true, false}},
                    VoiceCase{"DelayThenClip", 0.25f, 0.5f, std::nullopt, {true, true, false}},
                    VoiceCase{"DelayAloneKeepsItPending", 0.5f, 0.0f, std::nullopt, {true, false}},
                    VoiceCase{"FadeCutsALongClipShort", 0.0f, 5.0f, 0.25f, {false}},
                    VoiceCase{
                        "FadeLongerThanTheClipChangesNothing", 0.0f, 0.5f, 2.0f, {true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NullAudioBackend, GroupsWithoutALengthEndAtOnceAndIdsAreNeverReused) {
    platform::Application app;
    NullAudioBackend backend;
    const VoiceId first = backend.Play("Card Flip", 1.0f, 0.0f);
    const VoiceId second = backend.Play("Card Flip", 1.0f, 0.0f);
    EXPECT_FALSE(backend.IsPlaying(first));
    // Zero is kept for no voice, so a real id must differ from it.
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    EXPECT_FALSE(backend.IsPlaying(0));
}

}  // namespace
