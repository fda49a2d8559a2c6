/*
 * Builds the game's clips as lists of synthesised notes, with no audio files involved. Small
 * builders such as Flick, Thud and Chime each return a list of notes whose start times count in
 * seconds from the beginning of the clip. Concat and Add merge such lists, Sound wraps the result
 * as a one-shot, and Tune writes a whole looping piece from chords. Clips() then pairs each result
 * with its name from SoundNames, the fixed ones in one table and the numbered series in loops at
 * the end. Nothing is kept between calls except two constant note tables.
 */
#include "services/SoundLibrary.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/audio/Synth.h"
#include "services/SoundNames.h"

using platform::Envelope;
using platform::Synth;
using platform::SynthClip;
using platform::SynthNote;
using platform::SynthSound;
using platform::Waveform;

namespace {

using Notes = std::vector<SynthNote>;
using Triad = std::array<int, 3>;

// Middle C and its neighbours, as MIDI note numbers.
constexpr int C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71;
constexpr int C5 = 72, D5 = 74, E5 = 76, G5 = 79, A5 = 81, C6 = 84;

// Each triad lists its root first: Tune takes the bass line from element 0, so reordering a chord
// changes its bass.
constexpr Triad kC = {C4, E4, G4};
constexpr Triad kAm = {57, C4, E4};
constexpr Triad kF = {53, 57, C4};
constexpr Triad kG = {55, 59, D4};
constexpr Triad kDm = {D4, F4, A4};
constexpr Triad kE = {52, 56, 59};

// The default of Voice, and so of Arpeggio; its third value is 0, so a note dies away instead of
// holding. Chord and Sweep default to kSoft, which holds.
constexpr Envelope kPluck{0.002f, 0.25f, 0.0f, 0.02f};
constexpr Envelope kSoft{0.02f, 0.1f, 0.7f, 0.1f};

// Sets only what every note needs. The end frequency and the filters keep SynthNote's defaults,
// and builders that want them set them on the returned note. Noise voices pass a frequency of 0.
SynthNote Voice(Waveform waveform, float start, float duration, float frequency, float gain,
                Envelope envelope = kPluck) {
    SynthNote note;
    note.waveform = waveform;
    note.start = start;
    note.duration = duration;
    note.frequency = frequency;
    note.gain = gain;
    note.envelope = envelope;
    return note;
}

void Add(Notes& into, const Notes& more) {
    into.insert(into.end(), more.begin(), more.end());
}

// A card's edge slapping the cloth: a few milliseconds of bright noise.
Notes Flick(float start, float gain = 0.8f) {
    SynthNote noise =
        Voice(Waveform::Noise, start, 0.04f, 0.0f, gain, {0.001f, 0.03f, 0.0f, 0.005f});
    // Cutting what lies below 2500 Hz leaves the bright part of the noise; Thud does the reverse
    // with a low-pass at 600 Hz.
    noise.highPass = 2500.0f;
    return {noise};
}

// A card landing on a pile: a falling low sine with a dull knock of noise.
Notes Thud(float start, float gain = 0.9f) {
    SynthNote body =
        Voice(Waveform::Sine, start, 0.18f, 150.0f, gain, {0.002f, 0.15f, 0.0f, 0.02f});
    // The pitch drops from 150 to 55 Hz within the 0.18 seconds, which gives the sense of weight.
    body.endFrequency = 55.0f;
    SynthNote knock =
        Voice(Waveform::Noise, start, 0.06f, 0.0f, gain * 0.5f, {0.001f, 0.05f, 0.0f, 0.005f});
    knock.lowPass = 600.0f;
    return {body, knock};
}

// A bell-like tone: the note with a quieter octave above it.
Notes Chime(float start, int midi, float duration, float gain = 0.5f) {
    const float frequency = Synth::NoteFrequency(midi);
    // The second envelope time follows the duration, so a long chime fades slowly and a short one
    // quickly. The octave shares this envelope but is cut at 60% of the length and has 30% of the
    // gain: a 0.5 second chime at gain 0.4 gets an octave of 0.3 seconds at 0.12.
    const Envelope ring{0.003f, duration, 0.0f, 0.02f};
    return {Voice(Waveform::Sine, start, duration, frequency, gain, ring),
            Voice(Waveform::Sine, start, duration * 0.6f, frequency * 2.0f, gain * 0.3f, ring)};
}

// Notes one after another, `step` seconds apart, each ringing `duration`.
Notes Arpeggio(float start, const std::vector<int>& midis, float step, float duration,
               float gain = 0.4f, Waveform waveform = Waveform::Sine) {
    // The note passed here is a pattern for timing, gain and waveform; the pitches come from
    // `midis`, so its 440 Hz is only a placeholder. Tune uses the same placeholder.
    return Synth::Steps(midis, step, Voice(waveform, start, duration, 440.0f, gain));
}

// All the notes start together and `gain` applies to each, so loudness adds up with the size of
// the chord: four notes at 0.15 can peak near 0.6. Larger chords need a smaller gain.
Notes Chord(float start, const std::vector<int>& midis, float duration, float gain,
            Waveform waveform = Waveform::Triangle, Envelope envelope = kSoft) {
    Notes notes;
    for (const int midi : midis)
        notes.push_back(
            Voice(waveform, start, duration, Synth::NoteFrequency(midi), gain, envelope));
    return notes;
}

SynthNote Sweep(Waveform waveform, float start, float duration, float from, float to, float gain,
                Envelope envelope = kSoft) {
    SynthNote note = Voice(waveform, start, duration, from, gain, envelope);
    note.endFrequency = to;
    return note;
}

Notes Beeps(int count, int midi, float step) {
    Notes notes;
    for (int i = 0; i < count; ++i) {
        // Each beep sounds for 60% of its step and leaves the rest silent, which keeps the beeps
        // apart. With a step of 0.18, two beeps start at 0 and 0.18 and last 0.108 seconds each.
        SynthNote beep = Voice(Waveform::Square, static_cast<float>(i) * step, step * 0.6f,
                               Synth::NoteFrequency(midi), 0.4f, {0.003f, 0.02f, 0.8f, 0.02f});
        beep.lowPass = 3000.0f;
        notes.push_back(beep);
    }
    return notes;
}

// Hearts landing with an opponent: a bright rising figure, one chime per heart.
Notes OpponentHearts(int hearts) {
    static const std::vector<int> figures[] = {
        {B4 + 12}, {E5, A5}, {D5, G5, B4 + 24}, {G4, C5, E5, G5}};
    Notes notes;
    // `hearts` must be 1 to 4: it picks the figure without a check. For 4 the chimes start at 0,
    // 0.07, 0.14 and 0.21, and the last ends at 0.56 seconds.
    const std::vector<int>& figure = figures[hearts - 1];
    for (std::size_t i = 0; i < figure.size(); ++i)
        Add(notes, Chime(static_cast<float>(i) * 0.07f, figure[i], 0.35f, 0.4f));
    return notes;
}

// Hearts landing with the player: a soft thud and a falling minor figure, one note per
// heart.
Notes PlayerHearts(int hearts) {
    static const std::vector<int> figures[] = {{A4}, {G4, E4}, {C5, A4, F4}, {B4, G4, E4, C4}};
    Notes notes = Thud(0.0f, 0.3f);
    // As with the opponents' figures, `hearts` must be 1 to 4. The first note waits 0.04 seconds
    // so the thud is heard first; with four hearts the last note starts at 0.31 and ends at 0.61.
    Add(notes, Arpeggio(0.04f, figures[hearts - 1], 0.09f, 0.3f, 0.35f, Waveform::Triangle));
    return notes;
}

// The outro's multiplier steps climb the major scale.
Notes Multiplier(int step) {
    // The notes are C, D, E, G, A and the next C, so F and B are skipped. `step` must be 0 to 5,
    // and a seventh multiplier name needs a seventh note here.
    const int scale[] = {C5, D5, E5, G5, A5, C6};
    Notes notes = Chime(0.0f, scale[step], 0.4f, 0.45f);
    Add(notes, Chime(0.06f, scale[step] + 12, 0.3f, 0.2f));
    return notes;
}

Notes RollUp() {
    // Ticks for as long as the count-up runs, rising as the number grows.
    Notes notes;
    constexpr int kTicks = 52;
    for (int i = 0; i < kTicks; ++i) {
        // The exponent runs from 0 to just under 1, so the pitch climbs almost one octave in equal
        // musical steps: 900 Hz at tick 0, about 1273 Hz at tick 26 and about 1776 Hz at tick 51.
        // The ticks are 0.06 seconds apart, so the last one starts at 3.06 seconds.
        const float frequency = 900.0f * std::exp2(static_cast<float>(i) / kTicks);
        notes.push_back(Voice(Waveform::Triangle, static_cast<float>(i) * 0.06f, 0.035f, frequency,
                              0.3f, {0.001f, 0.03f, 0.0f, 0.004f}));
    }
    return notes;
}

Notes Shatter() {
    SynthNote crash = Voice(Waveform::Noise, 0.0f, 0.5f, 0.0f, 0.6f, {0.001f, 0.45f, 0.0f, 0.03f});
    crash.highPass = 1500.0f;
    Notes notes = {crash};
    // The shards fall through notes 91, 87, 84, 81 and 78. The last starts at 0.22 and ends at
    // 0.47 seconds, just inside the half-second crash.
    Add(notes, Arpeggio(0.02f, {C6 + 7, C6 + 3, C6, A5, G5 - 1}, 0.05f, 0.25f, 0.25f));
    return notes;
}

Notes Whoosh(float from, float to, float duration) {
    // The outer envelope times are 60% and 40% of the duration, so together they fill it exactly
    // and the swell keeps its shape at any length.
    SynthNote air = Voice(Waveform::Noise, 0.0f, duration, 0.0f, 0.35f,
                          {duration * 0.6f, 0.0f, 1.0f, duration * 0.4f});
    air.lowPass = 2500.0f;
    air.highPass = 400.0f;
    // The sine gives the noise a direction: it rises when `to` is above `from`, as for a dialog
    // flying up, and falls for cards going to the winner.
    return {air, Sweep(Waveform::Sine, 0.0f, duration, from, to, 0.2f)};
}

// The round summary's medals ring higher for every place they appear at, and swap with
// a swish and a chime that climbs with each swap.
Notes MedalAppear(int place) {
    // Index 0 has the highest pitch and index 3 the lowest. The echo added below is seven
    // semitones up, a fifth. `place` must be 0 to 3.
    const int pitches[] = {G5, E5, C5, A4};
    Notes notes = Chime(0.0f, pitches[place], 0.3f, 0.4f);
    Add(notes, Chime(0.05f, pitches[place] + 7, 0.25f, 0.2f));
    return notes;
}

Notes MedalSwap(int swap) {
    const int pitches[] = {C5, E5, G5, C6};
    Notes notes = Whoosh(400.0f, 800.0f, 0.3f);
    // The chime enters at 0.25 seconds, before the 0.3 second whoosh has ended, so the two run
    // into each other. `swap` must be 0 to 3.
    Add(notes, Chime(0.25f, pitches[swap], 0.3f, 0.35f));
    return notes;
}

SynthSound Sound(Notes notes) {
    return SynthSound{std::move(notes)};
}

// The parts are layered, not placed end to end: every note keeps its own start time, and a part
// meant to come later must carry a later start. Flick(0.0f) with Thud(0.01f) is therefore almost a
// single hit.
SynthSound Concat(std::initializer_list<Notes> parts) {
    Notes notes;
    for (const Notes& part : parts)
        Add(notes, part);
    return Sound(std::move(notes));
}

// A looping tune: a bass note per beat, an arpeggio of each bar's chord, and, when
// `hats` is set, a ticking hi-hat off the beat. Four beats a bar.
SynthSound Tune(float beatsPerMinute, const std::vector<Triad>& bars, int arpeggioPerBeat,
                Waveform lead, bool hats) {
    // At 100 beats a minute a beat is 0.6 seconds and a bar 2.4; with two arpeggio notes per beat
    // a step is 0.3.
    const float beat = 60.0f / beatsPerMinute;
    const float bar = 4.0f * beat;
    const float step = beat / static_cast<float>(arpeggioPerBeat);
    Notes notes;
    for (std::size_t index = 0; index < bars.size(); ++index) {
        const Triad& chord = bars[index];
        const float start = static_cast<float>(index) * bar;
        SynthNote bass =
            Voice(Waveform::Triangle, start, beat * 0.9f, 440.0f, 0.3f, {0.01f, 0.1f, 0.6f, 0.08f});
        // The bass plays the root an octave down on beats one, two and four and the fifth above it
        // on beat three: 48, 48, 55, 48 for kC.
        Add(notes, Synth::Steps({chord[0] - 12, chord[0] - 12, chord[0] - 12 + 7, chord[0] - 12},
                                beat, bass));

        const int shape[] = {chord[0], chord[1], chord[2],      chord[0] + 12,
                             chord[2], chord[1], chord[0] + 12, chord[2]};
        std::vector<int> run;
        // The eight-note shape wraps around, so two notes per beat play it once a bar and four
        // play it twice. It sounds an octave above the chord: kC gives 72, 76, 79, 84, 79, 76, 84,
        // 79.
        for (int i = 0; i < 4 * arpeggioPerBeat; ++i)
            run.push_back(shape[i % 8] + 12);
        // Each note lasts 1.6 steps and so overlaps the next one, which makes the line flow.
        Add(notes, Synth::Steps(run, step,
                                Voice(lead, start, step * 1.6f, 440.0f, 0.1f,
                                      {0.005f, step, 0.3f, step * 0.5f})));

        if (hats) {
            for (int i = 0; i < 4; ++i) {
                SynthNote hat =
                    Voice(Waveform::Noise, start + (static_cast<float>(i) + 0.5f) * beat, 0.03f,
                          0.0f, 0.08f, {0.001f, 0.025f, 0.0f, 0.004f});
                hat.highPass = 6000.0f;
                notes.push_back(hat);
            }
        }
    }
    SynthSound tune{std::move(notes)};
    // The loop is set to whole bars because the last arpeggio note rings 0.6 of a step past the
    // final bar line. Four bars at 100 beats a minute loop at 9.6 seconds although that note ends
    // at 9.78; a loop as long as the notes would come in late.
    tune.loopLength = bar * static_cast<float>(bars.size());
    return tune;
}

SynthClip Named(std::string_view name, SynthSound sound) {
    return SynthClip{std::string(name), std::move(sound)};
}

}  // namespace

std::vector<SynthClip> SoundLibrary::Clips() {
    using S = SoundNames;
    // A new clip needs a name in SoundNames and an entry here. The three Tune entries are the ones
    // that set a loop length.
    std::vector<SynthClip> clips = {
        Named(S::UI_BUTTON_TONE, Concat({Chime(0.0f, E5 + 12, 0.12f, 0.4f)})),
        Named(S::UI_BUTTON_BACK,
              Sound({Sweep(Waveform::Triangle, 0.0f, 0.14f, 660.0f, 420.0f, 0.4f)})),
        Named(S::UI_DIALOG_FLY_UP, Sound(Whoosh(300.0f, 900.0f, 0.25f))),
        Named(S::UI_START_GAME, Concat({Arpeggio(0.0f, {C5, E5, G5, C6}, 0.07f, 0.4f),
                                        Chord(0.28f, {C4, E4, G4, C5}, 0.5f, 0.15f)})),
        Named(S::PRE_SKILLZ_ENTRY_STINGER, Concat({Chord(0.0f, {C4, E4, G4, B4, D5}, 0.9f, 0.14f,
                                                         Waveform::Sine, {0.15f, 0.2f, 0.6f, 0.4f}),
                                                   Chime(0.1f, G5, 0.6f, 0.3f)})),
        Named(S::INITIAL_DEAL, Sound([] {
                  Notes flicks;
                  // Ten flicks 0.055 seconds apart, the last at 0.495; the gain cycles through
                  // 0.5, 0.54 and 0.58 so the deal does not sound mechanical.
                  for (int i = 0; i < 10; ++i)
                      Add(flicks, Flick(static_cast<float>(i) * 0.055f, 0.5f + 0.04f * (i % 3)));
                  return flicks;
              }())),
        Named(S::DEAL_END, Concat({Flick(0.0f, 0.6f), Thud(0.01f, 0.35f)})),
        Named(S::PLAYER_PLACE_CARD, Concat({Flick(0.0f, 0.5f), Thud(0.015f, 0.8f)})),
        Named(S::SINGLE_CARD_RETURNS_TO_HAND,
              Concat({Flick(0.0f, 0.5f),
                      {Sweep(Waveform::Sine, 0.0f, 0.12f, 520.0f, 340.0f, 0.25f, kPluck)}})),
        Named(S::PASS_BUTTON, Concat({Chime(0.0f, G5, 0.25f), Chime(0.08f, D5 + 12, 0.3f)})),
        Named(S::CARD_FLIP,
              Concat({Flick(0.0f, 0.6f),
                      Flick(0.06f, 0.45f),
                      {Sweep(Waveform::Sine, 0.0f, 0.1f, 700.0f, 1100.0f, 0.12f, kPluck)}})),
        Named(S::OPPONENT_FLIP_CARD_AND_PLACE,
              Concat({Flick(0.0f, 0.5f), Flick(0.05f, 0.4f), Thud(0.08f, 0.6f)})),
        Named(S::CARDS_TO_WINNER, Concat({Whoosh(500.0f, 250.0f, 0.35f), Flick(0.3f, 0.4f)})),
        Named(S::OPPONENT_ONE_HEART_COLLECTED, Sound(OpponentHearts(1))),
        Named(S::OPPONENT_TWO_HEARTS_COLLECTED, Sound(OpponentHearts(2))),
        Named(S::OPPONENT_THREE_HEARTS_COLLECTED, Sound(OpponentHearts(3))),
        Named(S::OPPONENT_FOUR_HEARTS_COLLECTED, Sound(OpponentHearts(4))),
        Named(S::PLAYER_ONE_HEART_COLLECTED, Sound(PlayerHearts(1))),
        Named(S::PLAYER_TWO_HEARTS_COLLECTED, Sound(PlayerHearts(2))),
        Named(S::PLAYER_THREE_HEARTS_COLLECTED, Sound(PlayerHearts(3))),
        Named(S::PLAYER_FOUR_HEARTS_COLLECTED, Sound(PlayerHearts(4))),
        Named(S::QUEEN_OF_SPADES_COLLECTED,
              Concat({Thud(0.0f, 1.0f), Chord(0.02f, {45, 48, 51, 54}, 0.8f, 0.16f, Waveform::Saw,
                                              {0.01f, 0.3f, 0.4f, 0.3f})})),
        Named(S::HEART_SHATTERING, Sound(Shatter())),
        Named(S::SHOOTING_THE_MOON,
              Concat({Arpeggio(0.0f, {C4, E4, G4, C5, E5, G5, C6}, 0.06f, 0.5f, 0.3f),
                      Chord(0.42f, {C4, G4, C5, E5, G5}, 1.0f, 0.12f, Waveform::Sine,
                            {0.05f, 0.3f, 0.6f, 0.4f}),
                      Chime(0.42f, C6 + 7, 0.8f, 0.25f)})),
        Named(S::ROUND_COMPLETE_TEXT, Concat({Chord(0.0f, {F4, A4, C5}, 0.3f, 0.18f),
                                              Chord(0.3f, {G4, C5, E5}, 0.6f, 0.18f)})),
        Named(S::NUMBER_FLASH, Concat({Chime(0.0f, G5 + 12, 0.08f, 0.35f)})),
        Named(S::BONUS_RANK_APPEAR, Concat({Chime(0.0f, E5, 0.3f), Chime(0.1f, A5, 0.4f)})),
        Named(S::SUBMIT_SCORE,
              Concat({Chime(0.0f, C5, 0.2f), Chime(0.08f, G5, 0.2f), Chime(0.16f, C6, 0.45f)})),
        Named(S::DEAL_BUTTON, Concat({Chime(0.0f, D5, 0.2f), Flick(0.05f, 0.5f)})),
        Named(S::THIRTY_SECONDS_LEFT_TRANSITION, Sound(Beeps(2, E5, 0.18f))),
        Named(S::TEN_SECONDS_LEFT_TRANSITION, Sound(Beeps(3, A5, 0.14f))),
        Named(S::SCORE_DIALOG_STINGER,
              Concat({Chord(0.0f, {D4, F4, A4}, 0.2f, 0.2f, Waveform::Square,
                            {0.003f, 0.1f, 0.5f, 0.05f}),
                      Arpeggio(0.15f, {A4, D5, F4 + 24, A5}, 0.06f, 0.4f, 0.3f)})),
        Named(S::NUMBER_ROLL_UP, Sound(RollUp())),
        Named(S::NUMBER_LAND, Concat({Thud(0.0f, 0.7f), Chime(0.0f, C6, 0.4f, 0.4f)})),
        Named(S::TALLY_SHORT,
              Sound({Sweep(Waveform::Triangle, 0.0f, 0.04f, 1200.0f, 1500.0f, 0.3f, kPluck)})),
        Named(S::TALLY_LOOSE,
              Sound({Sweep(Waveform::Triangle, 0.0f, 0.05f, 520.0f, 380.0f, 0.3f, kPluck)})),
        Named(S::MAIN_MENU_MUSIC, Tune(84.0f, {kC, kAm, kF, kG}, 2, Waveform::Sine, false)),
        Named(S::GAMEPLAY_MUSIC, Tune(100.0f, {kAm, kF, kC, kG}, 2, Waveform::Triangle, true)),
        Named(S::GAMEPLAY_MUSIC_30S, Tune(132.0f, {kAm, kDm, kE, kAm}, 4, Waveform::Square, true)),
    };
    // The name lists in SoundNames set how many clips are made, and the index goes unchecked into
    // the pitch table of the builder. MEDAL_APPEARS and MEDAL_SWAPS may hold at most four names
    // and POINTS_MULTIPLIERS at most six, unless the tables grow with them.
    for (std::size_t place = 0; place < S::MEDAL_APPEARS.size(); ++place)
        clips.push_back(
            Named(S::MEDAL_APPEARS[place], Sound(MedalAppear(static_cast<int>(place)))));
    for (std::size_t swap = 0; swap < S::MEDAL_SWAPS.size(); ++swap)
        clips.push_back(Named(S::MEDAL_SWAPS[swap], Sound(MedalSwap(static_cast<int>(swap)))));
    for (std::size_t step = 0; step < S::POINTS_MULTIPLIERS.size(); ++step)
        clips.push_back(
            Named(S::POINTS_MULTIPLIERS[step], Sound(Multiplier(static_cast<int>(step)))));
    return clips;
}
