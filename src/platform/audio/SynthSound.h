#pragma once

#include <string>
#include <vector>

#include "platform/audio/SynthNote.h"

namespace platform {

// A sound described as notes, rendered to samples by Synth.
// - A one-shot lasts until its last note ends.
// - A loop lasts exactly `loopLength` seconds; notes ringing past the end wrap round to
//   the start, so the clip repeats without a seam.
struct SynthSound {
    std::vector<SynthNote> notes;
    // Seconds; 0 makes a one-shot.
    float loopLength = 0.0f;

    bool IsLoop() const { return loopLength > 0.0f; }
};

// A synthesised clip under the name a backend plays it by (a sound group or a playlist's
// clip).
struct SynthClip {
    std::string name;
    SynthSound sound;
};

}  // namespace platform
