/*
 * Finds the key that saves are encrypted with: first from the environment variable, then from the
 * key file in the given folder, and failing that by making one and writing it there. A lookup ends
 * in one of three ways: a key, no key with saves going in the clear, or no key with the flag that
 * stops saving for this run. The last is kept for a key file that exists but cannot be read. Each
 * failure is logged where it occurs.
 */
#include "services/SaveKey.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/SecureRandom.h"
#include "services/UserDataText.h"

namespace Aes = platform::Aes256Cbc;

namespace {

// Base64 writes 4 characters for every 3 bytes or part of 3, so 32 bytes make 11 groups, 44
// characters including one "=" of padding.
constexpr std::size_t kKeyTextLength = 44;

const char* const kInTheClear = "; saving in the clear";

std::optional<Aes::Key> KeyIn(const std::string& text) {
    return SaveKey::FromText(UserDataText::WithoutTrailingLineBreak(text));
}

// A file that is there but cannot be read may hold the key of every save: hands off.
SaveKey::Lookup Unreadable(const std::filesystem::path& file, const std::error_code& error) {
    platform::Log::Error("SaveKey: cannot read " + file.string() + " (" + error.message() +
                         "); left it as it is, and nothing is saved this run");
    // The flag sets this apart from the empty result, after which saves go in the clear.
    return {std::nullopt, true};
}

// Made with exclusive create: when another copy of the game made one first, its key is
// the installation's.
SaveKey::Lookup MakeAndKeep(const std::filesystem::path& file) {
    Aes::Key key;
    if (!platform::SecureRandom::Fill(key)) {
        platform::Log::Error(std::string("SaveKey: no secure random bytes for a new save key") +
                             kInTheClear);
        return {};
    }
    constexpr auto kOwnerOnly =
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    std::error_code error;
    // The key is returned only once it is on disk. One that was used but not kept would leave this
    // run's saves unreadable at the next start.
    if (platform::Files::CreateExclusively(file, platform::Base64::Encode(key), error, kOwnerOnly))
        return {key};
    if (error != std::errc::file_exists) {
        platform::Log::Error("SaveKey: cannot write " + file.string() + " (" + error.message() +
                             ")" + kInTheClear);
        return {};
    }
    // Reached when two runs both found no file and the other created it first. Reading that file
    // gives both the same key.
    const std::optional<std::string> text = platform::Files::ReadAll(file, error);
    if (!text)
        return Unreadable(file, error);
    if (std::optional<Aes::Key> theirs = KeyIn(*text))
        return {theirs};
    platform::Log::Error("SaveKey: " + file.string() +
                         " was made at the same time by another run and does not hold a key" +
                         kInTheClear);
    return {};
}

SaveKey::Lookup InstallationKey(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / SaveKey::kFileName;
    std::error_code error;
    const std::optional<std::string> text = platform::Files::ReadAll(file, error);
    // Has to come before the general failure below, since there is no text in either case and only
    // a missing file may lead to a new key.
    if (!text && error == std::errc::no_such_file_or_directory)
        return MakeAndKeep(file);
    if (!text)
        return Unreadable(file, error);
    if (std::optional<Aes::Key> key = KeyIn(*text))
        return {key};
    // Moving the file keeps its contents and also frees the name, which the exclusive create in
    // MakeAndKeep needs.
    const std::optional<std::filesystem::path> aside =
        platform::Files::SetAside(file, ".unreadable", error);
    if (!aside) {
        platform::Log::Error("SaveKey: " + file.string() +
                             " does not hold a key and cannot be set aside (" + error.message() +
                             ")" + kInTheClear);
        return {};
    }
    platform::Log::Error("SaveKey: " + file.string() + " does not hold a key; kept it as " +
                         aside->string() +
                         " and made a new one (saves made with the old key will not be readable)");
    return MakeAndKeep(file);
}

}  // namespace

std::optional<Aes::Key> SaveKey::FromText(std::string_view text) {
    if (text.size() != kKeyTextLength)
        return std::nullopt;
    const std::optional<platform::Bytes> bytes = platform::Base64::Decode(text);
    // The text length alone does not settle the size: 44 characters without padding decode to 33
    // bytes, and with two "=" to 31.
    if (!bytes || bytes->size() != Aes::kKeySize)
        return std::nullopt;
    Aes::Key key;
    std::copy(bytes->begin(), bytes->end(), key.begin());
    return key;
}

SaveKey::Lookup SaveKey::Get(const std::filesystem::path& folder) {
    // A valid setting wins over the key file, which is then neither read nor created.
    const char* setting = std::getenv(kEnvironmentVariable);
    // An empty setting counts as none.
    if (setting != nullptr && *setting != '\0') {
        // Unlike the file's text, the setting is not stripped of a trailing line break, so one
        // would make it 45 characters and no key.
        if (std::optional<Aes::Key> key = FromText(setting))
            return {key};
        platform::Log::Error(std::string(kEnvironmentVariable) +
                             " is set but is not a key (44 characters of Base64 for 32 bytes);"
                             " using this installation's key instead");
    }
    return InstallationKey(folder);
}
