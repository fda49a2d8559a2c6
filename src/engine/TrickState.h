#pragma once

// How far the trick in play has got, as the bots' conditions read it.
enum class TrickState : int {
    Opening = 0,
    InTheMiddleOf = 1,
    Closing = 2,
};
