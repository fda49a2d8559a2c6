// hearts-sim: the game without presentation, as fast as the CPU allows.
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/SimArguments.h"
#include "app/SimInputError.h"
#include "app/SimOutput.h"
#include "app/SimRunner.h"
#include "platform/core/Log.h"

// Building the runner reads and checks the input, so a SimInputError there exits with BadInput
// before a match is played. Run() stays outside the try because it reports its own failures and
// returns the status.
int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // Optional so that the runner can be built inside the try and still be alive after it.
    std::optional<SimRunner> runner;
    try {
        SimArguments arguments = SimArguments::Parse(args);
        if (arguments.showHelp) {
            SimOutput help(std::cout, "standard output");
            // Finish() counts too: help text that fails only when flushed must still exit with
            // Failed.
            if (help.Write([](std::ostream& out) { out << SimArguments::Usage() << '\n'; }) &&
                help.Finish())
                return static_cast<int>(SimExitStatus::Done);
            std::cerr << "hearts-sim: " << help.Problem() << '\n';
            return static_cast<int>(SimExitStatus::Failed);
        }
        // A simulation run prints its matches; the engine's chatter only when asked.
        if (!arguments.verbose)
            platform::Log::SetMinimumLevel(platform::LogLevel::Warning);
        runner.emplace(std::move(arguments));
    } catch (const SimInputError& problem) {
        std::cerr << "hearts-sim: " << problem.what() << '\n';
        return static_cast<int>(SimExitStatus::BadInput);
    }
    return static_cast<int>(runner->Run(std::cin, std::cout, std::cerr));
}
