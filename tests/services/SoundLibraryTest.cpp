/*
 * Checks the synthesised sounds against the names the game registers and against limits on length,
 * loudness and likeness. The clips are rendered once for the whole suite and kept by name; the
 * tests then only read them. Effects must be short and begin and end near silence, while music
 * must loop without a jump.
 */
#include "services/SoundLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioPackage.h"
#include "platform/audio/Synth.h"
#include "services/SoundNames.h"

using platform::AudioPackage;
using platform::Synth;
using platform::SynthClip;

namespace {

// One rate for all clips, so that Difference can compare them sample by sample.
constexpr int kRate = 11025;

class SoundLibraryTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const SynthClip& clip : SoundLibrary::Clips()) {
            // emplace keeps the first clip of a given name and drops later ones. Duplicates are
            // caught by the test that reads the library's own list instead of this map.
            clips().emplace(clip.name, clip);
            rendered().emplace(clip.name, Synth::Render(clip.sound, kRate));
        }
    }

    static std::map<std::string, SynthClip>& clips() {
        static std::map<std::string, SynthClip> byName;
        return byName;
    }
    static std::map<std::string, std::vector<float>>& rendered() {
        static std::map<std::string, std::vector<float>> byName;
        return byName;
    }
};

// 0 for the same signal, about 1 for unrelated ones, 2 for opposite ones.
double Difference(const std::vector<float>& a, const std::vector<float>& b) {
    // Sums the squared gap and divides by the energy of both signals; the shorter one is padded
    // with silence. Opposite signals give (2x)² / 2x² = 2, and unrelated ones about 1 because
    // their products cancel out. Two silent signals give 0/0, a NaN, which fails a greater-than
    // check.
    double apart = 0.0;
    double energy = 0.0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const double x = i < a.size() ? a[i] : 0.0;
        const double y = i < b.size() ? b[i] : 0.0;
        apart += (x - y) * (x - y);
        energy += x * x + y * y;
    }
    return apart / energy;
}

TEST_F(SoundLibraryTest, EveryGroupAndEveryPlaylistClipHasExactlyOneSound) {
    AudioPackage::Reset();
    SoundNames::RegisterWithAudioPackage();
    // Multisets, so a name provided twice fails as surely as a missing or an extra one.
    std::multiset<std::string> wanted(SoundNames::ALL_GROUPS.begin(), SoundNames::ALL_GROUPS.end());
    for (const auto playlist : SoundNames::ALL_PLAYLISTS) {
        for (const std::string& clip : AudioPackage::FindPlaylist(playlist)->clips)
            wanted.insert(clip);
    }
    // The names have been copied by now, and the registration must not reach other tests.
    AudioPackage::Reset();

    std::multiset<std::string> provided;
    for (const SynthClip& clip : SoundLibrary::Clips())
        provided.insert(clip.name);
    EXPECT_EQ(provided, wanted);
}

TEST_F(SoundLibraryTest, EffectsAreShortOneShotsThatStartAndEndInSilence) {
    for (const auto group : SoundNames::ALL_GROUPS) {
        SCOPED_TRACE(std::string(group));
        const SynthClip& clip = clips().at(std::string(group));
        const std::vector<float>& samples = rendered().at(clip.name);
        EXPECT_FALSE(clip.sound.IsLoop());
        EXPECT_GE(Synth::Length(clip.sound), 0.03f);
        EXPECT_LE(Synth::Length(clip.sound), 3.5f);
        // Stops the test here, because front() and back() need at least one sample.
        ASSERT_FALSE(samples.empty());
        // A sound that began or ended far from zero would be heard as a click.
        EXPECT_LT(std::abs(samples.front()), 0.02f);
        EXPECT_LT(std::abs(samples.back()), 0.02f);
        // The loudest sample may be negative, so samples are compared by absolute value.
        const float peak =
            std::abs(*std::max_element(samples.begin(), samples.end(),
                                       [](float x, float y) { return std::abs(x) < std::abs(y); }));
        EXPECT_GT(peak, 0.1f) << "audible";
    }
}

TEST_F(SoundLibraryTest, RollUpSoundsForTheWholeCountUp) {
    // The outro stops it 2.9 s after it starts; it must not fall silent before.
    EXPECT_GE(Synth::Length(clips().at(std::string(SoundNames::NUMBER_ROLL_UP)).sound), 2.9f);
}

TEST_F(SoundLibraryTest, MusicLoopsForSeveralSecondsWithoutASeam) {
    for (const auto playlist : SoundNames::ALL_PLAYLISTS) {
        SCOPED_TRACE(std::string(playlist));
        const SynthClip& clip = clips().at(std::string(playlist));
        const std::vector<float>& samples = rendered().at(clip.name);
        EXPECT_TRUE(clip.sound.IsLoop());
        EXPECT_GE(Synth::Length(clip.sound), 4.0f);
        EXPECT_LE(Synth::Length(clip.sound), 20.0f);
        ASSERT_GE(samples.size(), 2u);
        // The loop's last sample runs on into its first.
        EXPECT_LT(std::abs(samples.back() - samples.front()), 0.1f);
    }
}

TEST_F(SoundLibraryTest, NoTwoSoundsAreAlike) {
    for (auto first = rendered().begin(); first != rendered().end(); ++first) {
        // Starts after the first sound, so each pair is compared once and none with itself.
        for (auto second = std::next(first); second != rendered().end(); ++second) {
            SCOPED_TRACE(first->first + " / " + second->first);
            // A copy at half volume scores 0.25 / 1.25, about 0.2, right at the limit: a mere
            // change of volume hardly counts as another sound.
            EXPECT_GT(Difference(first->second, second->second), 0.2);
        }
    }
}

}  // namespace
