#pragma once

#include <vector>

#include "platform/audio/SynthNote.h"
#include "platform/audio/SynthSound.h"

namespace platform {

// Turns described sounds into mono PCM: oscillators, noise, one-pole filters and
// envelopes, mixed and scaled down only when the mix would clip.
class Synth {
public:
    // The loudest sample Render ever writes; the rest is headroom for the mixer.
    static constexpr float kPeak = 0.9f;
    // Shortest attack and release, so that no note starts or stops with a click.
    static constexpr float kMinimumRamp = 0.002f;

    // Seconds the rendered sound lasts.
    static float Length(const SynthSound& sound);
    // Mono samples in [-kPeak, kPeak].
    static std::vector<float> Render(const SynthSound& sound, int sampleRate);

    // The envelope's level `t` seconds into a note of `duration`: 0 at both ends, 1 at the
    // end of the attack. When attack, decay and release do not fit, they shrink together.
    static float EnvelopeLevel(const Envelope& envelope, float duration, float t);
    // Hz of a MIDI note number (69 is A4, 440 Hz).
    static float NoteFrequency(int midiNote);
    // One copy of `voice` per step, `stepSeconds` apart, at the step's note; negative note
    // numbers are rests. The voice's start offsets the whole run; a sweeping voice keeps
    // its sweep's ratio on every note.
    static std::vector<SynthNote> Steps(const std::vector<int>& midiNotes, float stepSeconds,
                                        const SynthNote& voice);
};

}  // namespace platform
