#pragma once

#include <functional>
#include <optional>

#include "app/SimOutcome.h"
#include "app/SimSummary.h"

// Plays a run's matches on forked worker processes, so every core counts while the
// engine stays single-threaded: the application, the bus and the tournament service are
// process-wide, and each worker has its own. Worker w plays the matches w, w + N, ...
// and sends each outcome back over a pipe; the parent hands them on in match order, so
// the lines are those of one process, byte for byte.
class SimWorkers {
public:
    // In a worker: match `index` played, its totals added to the worker's `summary`.
    using Play = std::function<SimOutcome(int index, SimSummary& summary)>;
    // In the parent, in match order; false stops the run.
    using Take = std::function<bool(const SimOutcome& outcome)>;

    // The workers for `jobs`: 0 means one per core; never more than the matches.
    static int Count(int jobs, int matches);

    // Plays matches 0 ... count - 1 on `workers` processes. Returns the summary over all
    // of them, or nothing when `take` stopped the run (the workers are then ended).
    // Throws std::runtime_error when a worker cannot start or dies.
    static std::optional<SimSummary> Run(int workers, int count, const Play& play,
                                         const Take& take);
};
