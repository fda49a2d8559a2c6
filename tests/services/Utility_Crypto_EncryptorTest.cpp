/*
 * Checks that text encrypted with AES-256 in CBC mode comes back unchanged, and that input which
 * cannot be decrypted gives an error text instead. The message is Base64 of the 16-byte vector
 * followed by the cipher text. Tests that need a repeatable message pass the fixed vector kIv; the
 * others let Encrypt choose one.
 */
#include "services/Utility_Crypto_Encryptor.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/Base64.h"

namespace Aes = platform::Aes256Cbc;

namespace {

// Builds a repeatable test key from a number. As 31 is odd, the 256 possible numbers give 256
// different first bytes, so no two keys are the same: number 0 starts with 1, number 1 with 32.
Aes::Key KeyNumber(std::uint8_t number) {
    Aes::Key key;
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t>(number * 31 + i * 7 + 1);
    return key;
}

const Aes::Iv kIv = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
const std::string kText =
    "key_local_ftuecompleted_Initial ::: True ::: System.Boolean ;;; saveFormatVersion ::: 1 "
    "::: System.Int32";

class Utility_Crypto_EncryptorTest : public testing::Test {
protected:
    Utility_Crypto_Encryptor encryptor{KeyNumber(0)};
};

}  // namespace

TEST_F(Utility_Crypto_EncryptorTest, IsBase64OfTheVectorThenTheCipherText) {
    const std::optional<std::string> encrypted = encryptor.Encrypt(kText, kIv);
    ASSERT_TRUE(encrypted.has_value());
    const platform::Bytes message = *platform::Base64::Decode(*encrypted);
    ASSERT_GT(message.size(), kIv.size());
    EXPECT_TRUE(std::equal(kIv.begin(), kIv.end(), message.begin()));
    // Decrypts with the platform cipher directly, so the message layout is checked without relying
    // on the encryptor's own Decrypt.
    const platform::Bytes plain =
        *Aes::Decrypt(KeyNumber(0), kIv, std::span(message).subspan(kIv.size()));
    EXPECT_EQ(std::string(plain.begin(), plain.end()), kText);
}

TEST_F(Utility_Crypto_EncryptorTest, EveryEncryptionHasAFreshVectorAndDecrypts) {
    const std::string first = *encryptor.Encrypt(kText);
    const std::string second = *encryptor.Encrypt(kText);
    // Base64 holds 6 bits a character, so the 128 bits of the vector reach into the 22nd
    // character.
    EXPECT_NE(first.substr(0, 22), second.substr(0, 22)) << "the vector's Base64";
    EXPECT_EQ(encryptor.Decrypt(first).plain, kText);
    EXPECT_EQ(encryptor.Decrypt(second).plain, kText);
    EXPECT_EQ(encryptor.Decrypt(*encryptor.Encrypt("")).plain, "");
}

TEST_F(Utility_Crypto_EncryptorTest, DamagedTextGivesNothingAndSaysWhy) {
    const std::string good = *encryptor.Encrypt(kText, kIv);
    platform::Bytes lastBlockCut = *platform::Base64::Decode(good);
    // Whole blocks remain after this cut, so the length check passes and the fault shows only as
    // wrong padding.
    lastBlockCut.resize(lastBlockCut.size() - Aes::kBlockSize);
    // The vector alone is refused because no cipher text follows it. Dropping the last four
    // characters leaves valid Base64 but takes one to three bytes, so the blocks are no longer
    // whole.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Not a valid encrypted string (Parameter 'encrypted')"},
        {platform::Base64::Encode(std::span(kIv)),
         "Not a valid encrypted string (Parameter 'encrypted')"},
        {"%%%%", "it is not Base64 text"},
        {good + "\n", "it is not Base64 text"},
        {good.substr(0, good.size() - 4),
         "the cipher text is not whole 16-byte blocks (cut short?)"},
        {platform::Base64::Encode(lastBlockCut),
         "its padding is wrong: another key, or damaged data"},
    };
    for (const auto& [text, error] : cases) {
        SCOPED_TRACE(text);
        const Utility_Crypto_Encryptor::Decryption decryption = encryptor.Decrypt(text);
        EXPECT_EQ(decryption.plain, std::nullopt);
        EXPECT_EQ(decryption.error, error);
    }
}

TEST_F(Utility_Crypto_EncryptorTest, AWrongKeyNeverGivesText) {
    const std::string encrypted = *encryptor.Encrypt(kText, kIv);
    // Starts at 1 because 0 is the fixture's own key. A wrong key can leave bytes that pass for
    // padding by chance, so the test asks for some error and does not fix which one.
    for (int number = 1; number < 256; ++number) {
        SCOPED_TRACE(number);
        const Utility_Crypto_Encryptor other(KeyNumber(static_cast<std::uint8_t>(number)));
        const Utility_Crypto_Encryptor::Decryption decryption = other.Decrypt(encrypted);
        EXPECT_EQ(decryption.plain, std::nullopt);
        EXPECT_FALSE(decryption.error.empty());
    }
}

TEST_F(Utility_Crypto_EncryptorTest, OnlyWellFormedUtf8DecryptsToText) {
    // The refused texts include a lone continuation byte, overlong forms, a surrogate (ED A0 80),
    // a value above U+10FFFF (F4 90 80 80) and a sequence cut short.
    const std::pair<std::string, bool> cases[] = {
        {"ascii", true},
        {"\u2665 caf\u00e9 \U0001F0A1 \U0010FFFF", true},
        {"\x80", false},
        {"\xC0\xAF", false},
        {"\xE0\x80\xAF", false},
        {"\xED\xA0\x80", false},
        {"\xF4\x90\x80\x80", false},
        {"\xF5\x80\x80\x80", false},
        {"\xE2\x82", false},
        {"\xFF", false},
    };
    for (const auto& [text, valid] : cases) {
        SCOPED_TRACE(text);
        const Utility_Crypto_Encryptor::Decryption decryption =
            encryptor.Decrypt(*encryptor.Encrypt(text, kIv));
        EXPECT_EQ(decryption.plain.has_value(), valid);
        if (!valid) {
            EXPECT_EQ(decryption.error,
                      "it decrypts to bytes that are not UTF-8: another key, or damaged data");
        }
    }
}
