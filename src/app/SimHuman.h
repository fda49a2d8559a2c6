#pragma once

// Who plays the human's seat in the simulator; `hearts --autoplay` takes the first three.
enum class SimHuman : int {
    Bot = 0,
    Random = 1,
    First = 2,
    Replay = 3,
    // An agent process: --human exec:COMMAND.
    Agent = 4,
};
