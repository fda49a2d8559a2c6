#include "app/SimArguments.h"

#include <charconv>

namespace {

bool ParseSeed(std::string_view text, std::uint32_t& seed) {
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, seed);
    return problem == std::errc() && stop == end && !text.empty();
}

}  // namespace

std::optional<SimArguments> SimArguments::Parse(const std::vector<std::string_view>& args,
                                                std::string& error) {
    SimArguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            parsed.showHelp = true;
        } else if (arg == "--seed") {
            if (i + 1 == args.size()) {
                error = "--seed needs a value";
                return std::nullopt;
            }
            const std::string_view value = args[++i];
            if (!ParseSeed(value, parsed.seed)) {
                error = "--seed takes a whole number from 0 to 4294967295, not '" +
                        std::string(value) + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown argument '" + std::string(arg) + "'";
            return std::nullopt;
        }
    }
    return parsed;
}

const char* SimArguments::Usage() {
    return "usage: hearts-sim [--seed N] [--help]";
}
