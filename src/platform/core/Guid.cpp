/*
 * Makes random identifiers and converts them between 16 bytes and 36 characters of text. Parse and
 * ToString walk the bytes in the same order and share one dash rule, so Parse reads back whatever
 * ToString writes.
 */
#include "platform/core/Guid.h"

#include "platform/core/Random.h"

namespace platform {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

// Byte indices after which the text form puts a dash.
constexpr bool DashFollows(std::size_t byteIndex) {
    // Bytes 0 to 3 give the first 8 digits, then three pairs give 4 each and the last six bytes
    // give 12.
    return byteIndex == 3 || byteIndex == 5 || byteIndex == 7 || byteIndex == 9;
}

std::optional<std::uint8_t> HexValue(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<std::uint8_t>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<std::uint8_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<std::uint8_t>(c - 'A' + 10);
    return std::nullopt;
}

}  // namespace

Guid Guid::NewGuid() {
    std::array<std::uint8_t, 16> randomBytes{};
    for (std::uint8_t& byte : randomBytes)
        byte = static_cast<std::uint8_t>(Random::Range(0, 256));
    return FromRandomBytes(randomBytes);
}

Guid Guid::FromRandomBytes(std::array<std::uint8_t, 16> randomBytes) {
    Guid guid{randomBytes};
    // Keeps the low four bits: 0xAB becomes 0x4B.
    guid.bytes[6] = static_cast<std::uint8_t>((guid.bytes[6] & 0x0F) | 0x40);  // version 4
    // Keeps the low six bits: 0xFF becomes 0xBF.
    guid.bytes[8] = static_cast<std::uint8_t>((guid.bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    constexpr std::size_t kTextLength = 36;
    // 32 digits and 4 dashes make 36, so this one check keeps every index below inside the text.
    if (text.size() != kTextLength)
        return std::nullopt;
    Guid guid;
    std::size_t pos = 0;
    for (std::size_t i = 0; i < guid.bytes.size(); ++i) {
        const std::optional<std::uint8_t> high = HexValue(text[pos]);
        const std::optional<std::uint8_t> low = HexValue(text[pos + 1]);
        if (!high || !low)
            return std::nullopt;
        // The digits "4f" give (4 << 4) | 15, which is 0x4F.
        guid.bytes[i] = static_cast<std::uint8_t>((*high << 4) | *low);
        pos += 2;
        if (DashFollows(i)) {
            if (text[pos] != '-')
                return std::nullopt;
            ++pos;
        }
    }
    return guid;
}

std::string Guid::ToString() const {
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text += kHexDigits[bytes[i] >> 4];
        text += kHexDigits[bytes[i] & 0x0F];
        if (DashFollows(i))
            text += '-';
    }
    return text;
}

}  // namespace platform
