/*
 * Checks Encode and Decode against the standard vectors, over lengths around group and chunk
 * borders, and with malformed text. Decode returns an optional: text that Encode could not have
 * produced must give nullopt, not a best effort.
 */
#include "platform/crypto/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using platform::Bytes;
namespace Base64 = platform::Base64;

namespace {

Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

}  // namespace

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    // RFC 4648, section 10.
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        SCOPED_TRACE(std::string(plain));
        EXPECT_EQ(Base64::Encode(BytesOf(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), BytesOf(plain));
    }
}

TEST(Base64, EveryByteValueAndLengthRoundTrips) {
    Bytes bytes;
    // Past one internal chunk (12288 bytes), so chunk seams are crossed too.
    for (std::size_t i = 0; i < 12300; ++i)
        bytes.push_back(static_cast<std::uint8_t>(i * 37 + i / 256));
    // 12288 is 3 * 4096, so a chunk of that size ends on a whole group. The lengths on either side
    // leave a partial group just before or just after the seam.
    for (const std::size_t length : {0, 1, 2, 3, 4, 255, 256, 257, 12287, 12288, 12289, 12300}) {
        SCOPED_TRACE(length);
        const Bytes part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        const std::string text = Base64::Encode(part);
        // Each started group of three bytes becomes four characters: 1 and 3 bytes give 4, and 4
        // bytes give 8.
        EXPECT_EQ(text.size(), (length + 2) / 3 * 4);
        EXPECT_EQ(Base64::Decode(text), part);
    }
}

TEST(Base64, RejectsAnythingEncodeWouldNotWrite) {
    // The zero byte row passes its length, since a plain literal would end at the zero. In "Zm9="
    // the 9 stands for 61, binary 111101, whose last two bits belong to no byte; "Zm8=" is the
    // form Encode writes.
    const std::pair<const char*, std::string_view> rejected[] = {
        {"length not a multiple of four", "Zm9"},
        {"one character", "Z"},
        {"padding short of a group", "Zg="},
        {"character outside the alphabet", "Zm9*"},
        {"URL-safe alphabet", "-_8="},
        {"trailing line feed", "Zm9v\n"},
        {"line break inside", "Zm9v\r\nZm9v"},
        {"leading space", " Zm9vYmE="},
        {"trailing spaces", "Zm9vYg  "},
        {"padding only", "===="},
        {"three padding characters", "Z==="},
        {"padding in the middle", "Zg==Zm9v"},
        {"padding first", "=Zm9"},
        {"unused bits set before one =", "Zm9="},
        {"unused bits set before two =", "Zh=="},
        {"zero byte", std::string_view("Zm9\0", 4)},
        {"byte above 127", "Zm9\xC3"},
    };
    for (const auto& [name, text] : rejected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Base64::Decode(text), std::nullopt);
    }
}
