// Arbitrary bytes as the tournaments file: the parser must never throw, crash or
// hand back a tournament without a name or with a taken one.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "sdk/TournamentCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Keeps the skipped-entry lines off stderr, which would slow the fuzzer down.
    platform::LogCapture quiet;
    const TournamentCatalog catalog =
        TournamentCatalog::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    std::set<std::string> names;
    for (const Tournament& tournament : catalog.Tournaments()) {
        if (tournament.name.empty() || tournament.matchType.empty() ||
            !names.insert(tournament.name).second)
            __builtin_trap();
    }
    return 0;
}
