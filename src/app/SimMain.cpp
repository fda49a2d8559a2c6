// hearts-sim: the game without presentation, as fast as the CPU allows.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/SimArguments.h"
#include "app/SimRunner.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string error;
    const auto arguments = SimArguments::Parse(args, error);
    if (!arguments) {
        std::cerr << "hearts-sim: " << error << '\n' << SimArguments::Usage() << '\n';
        return 2;
    }
    if (arguments->showHelp) {
        std::cout << SimArguments::Usage() << '\n';
        return 0;
    }
    SimRunner::PrintDeal(arguments->seed, std::cout);
    return 0;
}
