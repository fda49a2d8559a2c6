/*
 * Checks the synthesiser by measuring what it renders, since exact samples would be too brittle to
 * compare. Notes are built with a small helper, gathered into a sound and rendered to a vector of
 * floats. Three measures then judge the result: the peak for level and silence, sign changes for
 * pitch, and brightness for the filters. Envelope levels, note frequencies and step patterns are
 * plain values and are checked directly.
 */
#include "platform/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

using platform::Envelope;
using platform::Synth;
using platform::SynthNote;
using platform::SynthSound;
using platform::Waveform;

namespace {

// Samples per second. The sample positions used below follow from it: 0.1 s is 800 samples.
constexpr int kRate = 8000;

// Sets just these four fields; the gain, envelope, sweep and filters keep their defaults unless a
// test changes them.
SynthNote Note(Waveform waveform, float start, float duration, float frequency = 440.0f) {
    SynthNote note;
    note.waveform = waveform;
    note.start = start;
    note.duration = duration;
    note.frequency = frequency;
    return note;
}

// The largest absolute sample in [from, to). Both bounds are cut to the size, and an empty range
// gives 0.
float Peak(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    // Iterators, not indices: link-time optimisation warns that an index loop could overflow.
    const std::size_t end = std::min(to, samples.size());
    float peak = 0.0f;
    for (auto sample = samples.begin() + static_cast<std::ptrdiff_t>(std::min(from, end));
         sample != samples.begin() + static_cast<std::ptrdiff_t>(end); ++sample)
        peak = std::max(peak, std::abs(*sample));
    return peak;
}

// Counts crossings in [from, to), where zero counts as positive. A tone crosses twice per period,
// so f hertz over t seconds give about 2 * f * t. The upper bound must not exceed the size, as it
// is not cut here.
int SignChanges(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    int changes = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        changes += (samples[i - 1] < 0.0f) != (samples[i] < 0.0f) ? 1 : 0;
    return changes;
}

// How much of a signal's energy is in sample-to-sample change: near 0 for a dull sound,
// up to 4 for the brightest.
float Brightness(const std::vector<float>& samples) {
    // A constant signal gives 0. One that alternates between 1 and -1 changes by 2 each step, so 4
    // over an energy of 1. The signal must not be silent, because its energy is the divisor.
    double energy = 0.0;
    double change = 0.0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        change += (samples[i] - samples[i - 1]) * (samples[i] - samples[i - 1]);
    }
    return static_cast<float>(change / energy);
}

TEST(Synth, EnvelopeRisesToFullThenHoldsSustainAndEndsSilent) {
    const Envelope envelope{0.1f, 0.1f, 0.5f, 0.2f};
    struct Row {
        float t;
        float level;
    };
    // For a 1 s note the level climbs to 1 at 0.1 s, falls to the sustain of 0.5 at 0.2 s, holds
    // until 0.8 s and reaches 0 at 1 s. Times outside the note give 0.
    const Row rows[] = {{0.0f, 0.0f}, {0.05f, 0.5f}, {0.1f, 1.0f}, {0.15f, 0.75f}, {0.5f, 0.5f},
                        {0.8f, 0.5f}, {0.9f, 0.25f}, {1.0f, 0.0f}, {-0.1f, 0.0f},  {1.5f, 0.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.t);
        EXPECT_NEAR(Synth::EnvelopeLevel(envelope, 1.0f, row.t), row.level, 1e-4f);
    }
}

TEST(Synth, EnvelopeTooLongForItsNoteShrinksAndStillEndsSilent) {
    // 0.4 s of ramps in a 0.2 s note: everything at half length.
    const Envelope envelope{0.1f, 0.1f, 0.5f, 0.2f};
    // Halved, the ramps last 0.05, 0.05 and 0.1 s. The full level therefore comes at 0.05 s, the
    // sustain at 0.1 s, and the release is half done at 0.15 s.
    EXPECT_NEAR(Synth::EnvelopeLevel(envelope, 0.2f, 0.05f), 1.0f, 1e-4f);
    EXPECT_NEAR(Synth::EnvelopeLevel(envelope, 0.2f, 0.1f), 0.5f, 1e-4f);
    EXPECT_NEAR(Synth::EnvelopeLevel(envelope, 0.2f, 0.15f), 0.25f, 1e-4f);
    EXPECT_NEAR(Synth::EnvelopeLevel(envelope, 0.2f, 0.1999f), 0.0f, 1e-3f);
}

TEST(Synth, ZeroRampsStillStartAndStopWithoutAJump) {
    const Envelope instant{0.0f, 0.0f, 1.0f, 0.0f};
    // A ramp of zero is replaced by the minimum one. A quarter of the way along it the level is
    // about 0.25, just under the bound.
    EXPECT_LT(Synth::EnvelopeLevel(instant, 1.0f, Synth::kMinimumRamp / 4), 0.3f);
    EXPECT_LT(Synth::EnvelopeLevel(instant, 1.0f, 1.0f - Synth::kMinimumRamp / 4), 0.3f);
}

TEST(Synth, OneShotLastsUntilItsLastNoteEnds) {
    const SynthSound sound{{Note(Waveform::Sine, 0.0f, 0.1f), Note(Waveform::Sine, 0.2f, 0.15f),
                            Note(Waveform::Sine, 0.05f, 0.05f)}};
    // The longest reach counts, not the last entry: the second note ends at 0.2 + 0.15 = 0.35 s,
    // which is 2800 samples.
    EXPECT_FLOAT_EQ(Synth::Length(sound), 0.35f);
    EXPECT_EQ(Synth::Render(sound, kRate).size(), 2800u);
    EXPECT_TRUE(Synth::Render(SynthSound{}, kRate).empty());
}

TEST(Synth, LoopLastsItsLoopLengthAndWrapsTheTailToTheStart) {
    // The note runs from 0.9 to 1.2 s in a loop of 1 s, so it fills samples 7200 to 8000 and wraps
    // into 0 to 1600. The ranges below keep 100 samples or more away from these edges.
    SynthSound loop{{Note(Waveform::Sine, 0.9f, 0.3f)}, 1.0f};
    const std::vector<float> samples = Synth::Render(loop, kRate);
    ASSERT_EQ(samples.size(), 8000u);
    EXPECT_GT(Peak(samples, 0, 1400), 0.1f) << "the note's last 0.2 s sound at the start";
    EXPECT_EQ(Peak(samples, 1700, 7100), 0.0f);
    EXPECT_GT(Peak(samples, 7300), 0.1f);
}

TEST(Synth, EveryWaveformStartsAndEndsInSilence) {
    for (const Waveform waveform :
         {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Saw, Waveform::Noise}) {
        SCOPED_TRACE(static_cast<int>(waveform));
        SynthNote note = Note(waveform, 0.0f, 0.2f);
        // Full level with no ramps asked for, so the silence at both ends can come only from the
        // minimum ramp.
        note.envelope = Envelope{0.0f, 0.0f, 1.0f, 0.0f};
        const std::vector<float> samples = Synth::Render(SynthSound{{note}}, kRate);
        ASSERT_EQ(samples.size(), 1600u);
        EXPECT_GT(Peak(samples), 0.5f);
        EXPECT_LT(std::abs(samples.front()), 0.01f);
        // The last sample lies one step before the end of the note, where the release is not quite
        // at zero, hence the wider bound.
        EXPECT_LT(std::abs(samples.back()), 0.1f);
    }
}

TEST(Synth, LoudChordIsScaledToThePeakInsteadOfClipping) {
    SynthSound chord;
    for (const int midi : {60, 64, 67, 72})
        chord.notes.push_back(Note(Waveform::Square, 0.0f, 0.3f, Synth::NoteFrequency(midi)));
    const std::vector<float> samples = Synth::Render(chord, kRate);
    EXPECT_NEAR(Peak(samples), Synth::kPeak, 1e-4f);
}

TEST(Synth, QuietSoundKeepsItsOwnLevel) {
    SynthNote note = Note(Waveform::Square, 0.0f, 0.3f);
    note.gain = 0.25f;
    note.envelope.sustain = 1.0f;
    // Scaling only ever lowers a sound that is too loud; a peak of 0.25 is not raised to kPeak.
    EXPECT_NEAR(Peak(Synth::Render(SynthSound{{note}}, kRate)), 0.25f, 1e-3f);
}

TEST(Synth, SineSoundsAtItsFrequency) {
    const std::vector<float> samples =
        Synth::Render(SynthSound{{Note(Waveform::Sine, 0, 1)}}, kRate);
    EXPECT_NEAR(SignChanges(samples, 0, samples.size()), 880, 4);
}

TEST(Synth, SweepGlidesFromItsStartToItsEndFrequency) {
    SynthNote note = Note(Waveform::Sine, 0.0f, 1.0f, 200.0f);
    note.endFrequency = 800.0f;
    const std::vector<float> samples = Synth::Render(SynthSound{{note}}, kRate);
    // Exponential glide: about 200 Hz over the first tenth, 800 Hz over the last.
    EXPECT_NEAR(SignChanges(samples, 0, 800), 2 * 200 * 0.1 * 1.07, 6);
    EXPECT_NEAR(SignChanges(samples, 7200, 8000), 2 * 800 * 0.1 * 0.93, 8);
}

TEST(Synth, NoiseRendersTheSameEveryTime) {
    const SynthSound burst{{Note(Waveform::Noise, 0.0f, 0.1f)}};
    // Two renders must match sample for sample, so the noise may not carry any state from one
    // render to the next.
    EXPECT_EQ(Synth::Render(burst, kRate), Synth::Render(burst, kRate));
}

TEST(Synth, FiltersDullOrBrightenNoise) {
    SynthNote plain = Note(Waveform::Noise, 0.0f, 0.5f);
    plain.envelope.sustain = 1.0f;
    // All three notes share waveform, length and envelope, so the filter alone accounts for a
    // difference in brightness.
    SynthNote dull = plain;
    dull.lowPass = 300.0f;
    SynthNote bright = plain;
    bright.highPass = 3000.0f;
    const float plainBrightness = Brightness(Synth::Render(SynthSound{{plain}}, kRate));
    EXPECT_LT(Brightness(Synth::Render(SynthSound{{dull}}, kRate)), plainBrightness / 4);
    EXPECT_GT(Brightness(Synth::Render(SynthSound{{bright}}, kRate)), plainBrightness * 1.2f);
}

TEST(Synth, NoteNumbersFollowEqualTemperament) {
    EXPECT_FLOAT_EQ(Synth::NoteFrequency(69), 440.0f);
    EXPECT_FLOAT_EQ(Synth::NoteFrequency(81), 880.0f);
    // Each number is a factor of 2^(1/12): 440 * 2^(-9/12) is about 261.63.
    EXPECT_NEAR(Synth::NoteFrequency(60), 261.63f, 0.01f);
}

TEST(Synth, StepsPlaceOneNotePerStepAndSkipRests) {
    SynthNote voice = Note(Waveform::Triangle, 1.0f, 0.2f, 100.0f);
    voice.endFrequency = 50.0f;
    const std::vector<SynthNote> notes = Synth::Steps({69, -1, 81}, 0.25f, voice);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_FLOAT_EQ(notes[0].start, 1.0f);
    // The rest makes no note but still takes its step, so the third entry starts at 1 + 2 * 0.25
    // s.
    EXPECT_FLOAT_EQ(notes[1].start, 1.5f);
    EXPECT_FLOAT_EQ(notes[1].frequency, 880.0f);
    // The sweep is kept as a ratio: 50 / 100 of the new 880 Hz gives 440.
    EXPECT_FLOAT_EQ(notes[1].endFrequency, 440.0f) << "the voice's halving sweep";
    EXPECT_FLOAT_EQ(notes[1].duration, 0.2f);
    EXPECT_EQ(notes[1].waveform, Waveform::Triangle);
}

}  // namespace
