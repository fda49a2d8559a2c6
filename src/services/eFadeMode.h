#pragma once

// What a fullscreen fade does: fade in, fade out, or fade in, hold and fade out.
enum class eFadeMode {
    eToFull = 0,
    eToClear = 1,
    eToFullThenClear = 2,
};
