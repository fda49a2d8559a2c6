/*
 * Checks AES-256 in CBC mode against a published vector, over round trips of 0 to 48 bytes, with
 * damaged input, and in both directions against the openssl command. The hex helpers build the
 * shared key, IV and vector when the program starts, and turn results back into text for
 * comparison. Encrypt and Decrypt both return an optional, so a refused input shows up as nullopt
 * rather than as wrong bytes.
 */
#include "platform/crypto/Aes256Cbc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/DataFolder.h"
#include "platform/core/Files.h"

using platform::Bytes;
namespace Aes = platform::Aes256Cbc;

namespace {

// Takes two digits per byte, so "603d" gives 0x60 and 0x3d. A lone last digit is dropped, and an
// empty string gives no bytes. std::stoi throws when a pair does not start with a number.
Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(
            static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
    std::string hex;
    // Room for two digits and the terminating zero that snprintf writes.
    char digits[3];
    for (const std::uint8_t byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", byte);
        hex += digits;
    }
    return hex;
}

template <std::size_t N>
std::array<std::uint8_t, N> ArrayFromHex(std::string_view hex) {
    const Bytes bytes = FromHex(hex);
    std::array<std::uint8_t, N> result{};
    // Reads N bytes whatever the length of the input, so the hex text must hold at least 2 * N
    // digits.
    std::copy_n(bytes.begin(), N, result.begin());
    return result;
}

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt).
const Aes::Key kNistKey =
    ArrayFromHex<32>("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Aes::Iv kNistIv = ArrayFromHex<16>("000102030405060708090a0b0c0d0e0f");
// 64 bytes, which is exactly four blocks.
const Bytes kNistPlain = FromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const std::string kNistCipherHex =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";

}  // namespace

TEST(Aes256Cbc, MatchesTheNistVectorAndAddsAWholePaddingBlock) {
    const std::optional<Bytes> cipher = Aes::Encrypt(kNistKey, kNistIv, kNistPlain);
    ASSERT_TRUE(cipher.has_value());
    // The plain text already ends on a block boundary, so the padding takes a block of its own: 64
    // + 16 = 80 bytes.
    ASSERT_EQ(cipher->size(), kNistPlain.size() + Aes::kBlockSize);
    // The published vector has no padding, so the fifth block is left out of the comparison.
    EXPECT_EQ(ToHex(std::span(*cipher).first(kNistPlain.size())), kNistCipherHex);
    EXPECT_EQ(Aes::Decrypt(kNistKey, kNistIv, *cipher), kNistPlain);
}

TEST(Aes256Cbc, EveryLengthRoundTripsInWholeBlocks) {
    Bytes plain;
    for (std::size_t length = 0; length <= 48; ++length) {
        SCOPED_TRACE(length);
        const std::optional<Bytes> cipher = Aes::Encrypt(kNistKey, kNistIv, plain);
        ASSERT_TRUE(cipher.has_value());
        // Padding is at least one byte: lengths 0 and 15 give 16, while 16 gives 32 and 48 gives
        // 64.
        EXPECT_EQ(cipher->size(), (length / Aes::kBlockSize + 1) * Aes::kBlockSize);
        EXPECT_EQ(Aes::Decrypt(kNistKey, kNistIv, *cipher), plain);
        // Grows after the checks, so that plain holds exactly `length` bytes in each pass.
        plain.push_back(static_cast<std::uint8_t>(length * 7));
    }
}

TEST(Aes256Cbc, DamagedCipherTextOrAWrongKeyNeverGivesThePlainText) {
    const Bytes plain = FromHex("00112233445566778899");
    const Bytes cipher = *Aes::Encrypt(kNistKey, kNistIv, plain);
    Aes::Key wrongKey = kNistKey;
    wrongKey[0] ^= 1;
    Bytes flippedPadding = cipher;
    // The ten plain bytes fit in one block, so changing one cipher byte scrambles all of it,
    // padding included. Key, IV and text are fixed, so the outcome is the same on every run.
    flippedPadding.back() ^= 0x80;

    EXPECT_EQ(Aes::Decrypt(kNistKey, kNistIv, {}), std::nullopt) << "empty";
    EXPECT_EQ(Aes::Decrypt(kNistKey, kNistIv, std::span(cipher).first(15)), std::nullopt)
        << "not a whole block";
    EXPECT_EQ(Aes::Decrypt(kNistKey, kNistIv, flippedPadding), std::nullopt) << "bad padding";
    // A nullopt and a wrong text both differ from plain, so either outcome passes.
    const std::optional<Bytes> wrong = Aes::Decrypt(wrongKey, kNistIv, cipher);
    EXPECT_NE(wrong, plain) << "a wrong key mostly fails the padding, and never decrypts";
}

// The files of other tools (and of earlier releases) must stay readable both ways.
TEST(Aes256Cbc, InteroperatesWithTheOpensslCommand) {
    if (std::system("openssl version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no openssl command on this machine";
    const std::filesystem::path folder = platform::DataFolder();
    const std::string plainText = "saveFormatVersion ::: 1 ::: System.Int32 \u2665";
    const Bytes plain(plainText.begin(), plainText.end());
    // With -K and -iv openssl takes the raw values: it derives no key from a password and puts no
    // salt header before the cipher text.
    const std::string keyIv = " -K " + ToHex(kNistKey) + " -iv " + ToHex(kNistIv);

    ASSERT_TRUE(platform::Files::WriteAtomically(folder / "ours.bin", [&] {
        const Bytes cipher = *Aes::Encrypt(kNistKey, kNistIv, plain);
        return std::string(cipher.begin(), cipher.end());
    }()));
    const std::string decrypt = "openssl enc -d -aes-256-cbc" + keyIv + " -in " +
                                (folder / "ours.bin").string() + " -out " +
                                (folder / "theirs.txt").string();
    ASSERT_EQ(std::system(decrypt.c_str()), 0);
    EXPECT_EQ(platform::Files::ReadAll(folder / "theirs.txt"), plainText);

    // The input is the file that the decryption above wrote, so the two commands must run in this
    // order.
    const std::string encrypt = "openssl enc -aes-256-cbc" + keyIv + " -in " +
                                (folder / "theirs.txt").string() + " -out " +
                                (folder / "theirs.bin").string();
    ASSERT_EQ(std::system(encrypt.c_str()), 0);
    const std::string theirs = *platform::Files::ReadAll(folder / "theirs.bin");
    EXPECT_EQ(Aes::Decrypt(kNistKey, kNistIv, Bytes(theirs.begin(), theirs.end())), plain);
}
