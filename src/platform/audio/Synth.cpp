/*
 * Renders note descriptions to samples. Render sizes the mix from Length, has RenderNote add each
 * note into it, then scales the whole down if its peak is too high. Within a note, a sample passes
 * from the oscillator through the optional low-pass and high-pass to the envelope and gain. Phase,
 * filter and noise state is local to one note, so notes do not affect each other before the mix.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace platform {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A small generator of its own, so a sound renders the same every time and rendering
// never disturbs anyone else's random sequence.
class NoiseSource {
public:
    // A zero state would stay zero through every shift and xor, so seed 0 is replaced.
    explicit NoiseSource(std::uint32_t seed) : _state(seed != 0 ? seed : 0x9E3779B9u) {}

    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        // Maps the 32-bit state to [-1, 1]; a state of 2147483648 gives 0.
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t _state;
};

// Phase in cycles, [0, 1).
float Oscillator(Waveform waveform, float phase, NoiseSource& noise) {
    switch (waveform) {
        case Waveform::Sine:
            return std::sin(kTwoPi * phase);
        case Waveform::Triangle:
            // Rises from -1 at phase 0 through 0 at 0.25 to 1 at 0.5, then falls back.
            return 1.0f - 4.0f * std::abs(phase - 0.5f);
        case Waveform::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        case Waveform::Saw:
            return 2.0f * phase - 1.0f;
        case Waveform::Noise:
            return noise.Next();
    }
    return 0.0f;
}

// Coefficient of a one-pole low-pass at `cutoff` Hz.
float PoleCoefficient(float cutoff, int sampleRate) {
    // 1000 Hz at 48000 samples a second gives about 0.123, so each sample closes 12.3% of the gap
    // to the input.
    return 1.0f - std::exp(-kTwoPi * cutoff / static_cast<float>(sampleRate));
}

// Adds the note into `mix`, wrapping past the end when the sound loops.
void RenderNote(const SynthNote& note, std::uint32_t seed, int sampleRate, bool wraps,
                std::vector<float>& mix) {
    const float rate = static_cast<float>(sampleRate);
    const auto first = static_cast<std::int64_t>(std::lround(note.start * rate));
    const auto count = static_cast<std::int64_t>(std::lround(note.duration * rate));
    const float endFrequency = note.endFrequency > 0.0f ? note.endFrequency : note.frequency;
    const float sweep =
        note.frequency > 0.0f ? std::log(std::max(endFrequency, 1e-3f) / note.frequency) : 0.0f;
    const float lowPole = note.lowPass > 0.0f ? PoleCoefficient(note.lowPass, sampleRate) : 0.0f;
    const float highPole = note.highPass > 0.0f ? PoleCoefficient(note.highPass, sampleRate) : 0.0f;
    const auto size = static_cast<std::int64_t>(mix.size());

    // The sweep as one factor per sample: exponential, and cheap.
    const float glide = count > 0 ? std::exp(sweep / static_cast<float>(count)) : 1.0f;
    float frequency = note.frequency;
    NoiseSource noise(seed);
    float phase = 0.0f;
    float low = 0.0f;
    float highFloor = 0.0f;
    for (std::int64_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        float sample = Oscillator(note.waveform, phase, noise);
        if (lowPole > 0.0f) {
            low += lowPole * (sample - low);
            sample = low;
        }
        if (highPole > 0.0f) {
            // Tracks the slow part of the signal with the same low-pass step, so subtracting it
            // leaves the highs.
            highFloor += highPole * (sample - highFloor);
            sample -= highFloor;
        }
        phase += frequency / rate;
        frequency *= glide;
        phase -= std::floor(phase);

        std::int64_t at = first + i;
        // In a 1000-sample loop, index 1150 lands on 150. A one-shot can overrun through rounding:
        // a start and a duration of half a sample each round up to 1, while their sum gives a size
        // of only 1.
        if (wraps)
            at %= size;
        else if (at >= size)
            break;
        mix[static_cast<std::size_t>(at)] +=
            note.gain * Synth::EnvelopeLevel(note.envelope, note.duration, t) * sample;
    }
}

}  // namespace

float Synth::Length(const SynthSound& sound) {
    if (sound.IsLoop())
        return sound.loopLength;
    float end = 0.0f;
    for (const SynthNote& note : sound.notes)
        end = std::max(end, note.start + note.duration);
    return end;
}

std::vector<float> Synth::Render(const SynthSound& sound, int sampleRate) {
    const auto size = static_cast<std::size_t>(std::lround(Length(sound) * sampleRate));
    std::vector<float> mix(size, 0.0f);
    // The early return also keeps RenderNote from taking a remainder by zero.
    if (mix.empty())
        return mix;
    // Each note gets its own seed, so overlapping noise notes differ.
    std::uint32_t seed = 1;
    for (const SynthNote& note : sound.notes)
        RenderNote(note, seed++, sampleRate, sound.IsLoop(), mix);

    float peak = 0.0f;
    for (const float sample : mix)
        peak = std::max(peak, std::abs(sample));
    // A peak of 1.8 halves every sample; a quieter mix is not raised.
    if (peak > kPeak) {
        const float scale = kPeak / peak;
        for (float& sample : mix)
            sample *= scale;
    }
    return mix;
}

float Synth::EnvelopeLevel(const Envelope& envelope, float duration, float t) {
    if (t <= 0.0f || t >= duration)
        return 0.0f;
    float attack = std::max(envelope.attack, kMinimumRamp);
    float decay = std::max(envelope.decay, 0.0f);
    float release = std::max(envelope.release, kMinimumRamp);
    const float ramps = attack + decay + release;
    if (ramps > duration) {
        // Ramps of 0.1, 0.1 and 0.2 s in a 0.2 s note become 0.05, 0.05 and 0.1 s, so the release
        // starts as the decay ends.
        const float shrink = duration / ramps;
        attack *= shrink;
        decay *= shrink;
        release *= shrink;
    }
    const float sustain = std::clamp(envelope.sustain, 0.0f, 1.0f);
    const float releaseStart = duration - release;
    if (t >= releaseStart)
        return sustain * (duration - t) / release;
    if (t < attack)
        return t / attack;
    // With no decay this test fails, so the division by zero is not reached. With sustain 0.6,
    // halfway through the decay gives 0.8.
    if (t < attack + decay)
        return 1.0f - (1.0f - sustain) * (t - attack) / decay;
    return sustain;
}

float Synth::NoteFrequency(int midiNote) {
    return 440.0f * std::exp2(static_cast<float>(midiNote - 69) / 12.0f);
}

std::vector<SynthNote> Synth::Steps(const std::vector<int>& midiNotes, float stepSeconds,
                                    const SynthNote& voice) {
    std::vector<SynthNote> notes;
    for (std::size_t step = 0; step < midiNotes.size(); ++step) {
        // Rests still take up their step: {60, -1, 64} at 0.25 s puts notes 0 and 0.5 s after the
        // voice's start.
        if (midiNotes[step] < 0)
            continue;
        SynthNote& note = notes.emplace_back(voice);
        note.start = voice.start + static_cast<float>(step) * stepSeconds;
        note.frequency = NoteFrequency(midiNotes[step]);
        // A voice sweeping from 400 to 800 Hz makes a 220 Hz note end at 440 Hz. The ratio needs a
        // nonzero voice.frequency.
        if (voice.endFrequency > 0.0f)
            note.endFrequency = note.frequency * voice.endFrequency / voice.frequency;
    }
    return notes;
}

}  // namespace platform
