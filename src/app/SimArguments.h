#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The command line of hearts-sim.
struct SimArguments {
    std::uint32_t seed = 1;
    bool showHelp = false;

    // Parses the arguments after the program name. On a bad argument returns
    // nothing and says why in error.
    static std::optional<SimArguments> Parse(const std::vector<std::string_view>& args,
                                             std::string& error);
    static const char* Usage();
};
