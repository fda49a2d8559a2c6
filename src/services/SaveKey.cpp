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

constexpr std::size_t kKeyTextLength = 44;

std::optional<Aes::Key> MakeAndKeep(const std::filesystem::path& file) {
    Aes::Key key;
    if (!platform::SecureRandom::Fill(key)) {
        platform::Log::Error(
            "SaveKey: no secure random bytes for a new save key; saving in the clear");
        return std::nullopt;
    }
    constexpr auto kOwnerOnly =
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    if (!platform::Files::WriteAtomically(file, platform::Base64::Encode(key), kOwnerOnly)) {
        platform::Log::Error("SaveKey: cannot write " + file.string() + "; saving in the clear");
        return std::nullopt;
    }
    return key;
}

std::optional<Aes::Key> InstallationKey(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / SaveKey::kFileName;
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return MakeAndKeep(file);
    const std::optional<std::string> text = platform::Files::ReadAll(file);
    if (text) {
        if (std::optional<Aes::Key> key =
                SaveKey::FromText(UserDataText::WithoutTrailingLineBreak(*text)))
            return key;
    }
    const std::optional<std::filesystem::path> aside =
        platform::Files::SetAside(file, ".unreadable", error);
    if (!aside) {
        platform::Log::Error("SaveKey: " + file.string() +
                             " does not hold a key and cannot be set aside (" + error.message() +
                             "); saving in the clear");
        return std::nullopt;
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
    if (!bytes || bytes->size() != Aes::kKeySize)
        return std::nullopt;
    Aes::Key key;
    std::copy(bytes->begin(), bytes->end(), key.begin());
    return key;
}

std::optional<Aes::Key> SaveKey::Get(const std::filesystem::path& folder) {
    const char* setting = std::getenv(kEnvironmentVariable);
    // An empty setting counts as none.
    if (setting != nullptr && *setting != '\0') {
        if (std::optional<Aes::Key> key = FromText(setting))
            return key;
        platform::Log::Error(std::string(kEnvironmentVariable) +
                             " is set but is not a key (44 characters of Base64 for 32 bytes);"
                             " using this installation's key instead");
    }
    return InstallationKey(folder);
}
