#pragma once

#include <string>

// One match of a run as it leaves the process that played it: the text to write, or
// the line that stopped the run and the exit status it stops with.
struct SimOutcome {
    // The match's report line or readable text; empty when nothing is written.
    std::string text;
    // A SimExitStatus; 0 while the run goes on.
    int status = 0;
    // The failure's line on standard error, with its line break.
    std::string error;
};
