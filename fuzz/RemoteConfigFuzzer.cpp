// Arbitrary bytes as the remote configuration document: the reader must never throw or
// crash, and a document it accepts gives every value it names as a text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "analytics/FirebaseRemoteConfigManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto values = FirebaseRemoteConfigManager::ParseDocument(
        std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!values && error.empty())
        __builtin_trap();
    return 0;
}
