// Arbitrary bytes as Base64 text and as bytes to encode. Decoding is strict, so any
// text it accepts must be exactly what encoding its bytes writes; encoding then
// decoding must give the bytes back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/crypto/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<platform::Bytes> decoded = platform::Base64::Decode(text)) {
        if (platform::Base64::Encode(*decoded) != text)
            __builtin_trap();
    }
    const std::span<const std::uint8_t> bytes(data, size);
    const std::optional<platform::Bytes> back =
        platform::Base64::Decode(platform::Base64::Encode(bytes));
    if (!back || !std::equal(back->begin(), back->end(), bytes.begin(), bytes.end()))
        __builtin_trap();
    return 0;
}
