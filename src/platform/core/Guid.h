#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A 128-bit identifier. The default value is the all-zero "no identifier";
// new ones are random (version 4). Text form: lowercase 8-4-4-4-12 hex digits.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    // A random identifier drawn from the engine's generator.
    static Guid NewGuid();
    // Stamps the version and variant bits onto 16 random bytes.
    static Guid FromRandomBytes(std::array<std::uint8_t, 16> randomBytes);
    // Reads the 8-4-4-4-12 text form (either case); nothing for any other text.
    static std::optional<Guid> Parse(std::string_view text);

    std::string ToString() const;
    constexpr bool IsZero() const { return *this == Guid{}; }

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
};

}  // namespace platform
