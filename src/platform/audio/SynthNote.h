#pragma once

namespace platform {

enum class Waveform {
    Sine = 0,
    Triangle = 1,
    Square = 2,
    Saw = 3,
    // White noise: the frequency is ignored; shape it with the filters.
    Noise = 4,
};

// Attack, decay and release in seconds, sustain as a level in [0, 1]. The release always
// ends with the note, so every note fades to silence inside its own duration.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.6f;
    float release = 0.05f;
};

// One sounding note of a synthesised sound.
struct SynthNote {
    Waveform waveform = Waveform::Sine;
    // Seconds from the start of the sound.
    float start = 0.0f;
    // Seconds, release included.
    float duration = 0.1f;
    // Hz at the start of the note.
    float frequency = 440.0f;
    // Hz at the end of an exponential sweep; 0 holds the start frequency.
    float endFrequency = 0.0f;
    float gain = 1.0f;
    Envelope envelope;
    // One-pole filter cut-offs in Hz; 0 leaves the note unfiltered.
    float lowPass = 0.0f;
    float highPass = 0.0f;
};

}  // namespace platform
