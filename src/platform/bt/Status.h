#pragma once

namespace platform::bt {

// What a node reports for one tick.
enum class Status { Success = 0, Failure = 1, Running = 2 };

// "Success", "Failure" or "Running".
const char* StatusName(Status status);

}  // namespace platform::bt
