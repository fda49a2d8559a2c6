#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/crypto/Aes256Cbc.h"

// The key of the encrypted save. It is a setting, never part of the program:
// - HEARTS_SAVE_KEY, the key as 44 characters of Base64 (the value earlier releases
//   used, where their saves must stay readable);
// - otherwise this installation's own key, made once from secure random bytes and kept
//   in "save.key" in the data folder, readable by the owner only.
// The key itself is never logged.
class SaveKey {
public:
    static constexpr const char* kEnvironmentVariable = "HEARTS_SAVE_KEY";
    static constexpr const char* kFileName = "save.key";

    struct Lookup {
        // Nothing, with an error logged, when no key can be kept: saving in the clear
        // then beats a save that the next run cannot read.
        std::optional<platform::Aes256Cbc::Key> key;
        // The key file is there but cannot be read (no permission, an I/O error): it is
        // left alone, and nothing may be saved or set aside this run, or the saves made
        // with that key would be lost.
        bool unreadable = false;
    };

    // HEARTS_SAVE_KEY when it holds a key (an error is logged when it is set but does
    // not); else the key kept in `folder`. A new key is made when there is none, with
    // exclusive create, so a second copy of the game starting at the same time reads the
    // first one's key; a file whose content is not a key is set aside as
    // "save.key.unreadable" and replaced.
    static Lookup Get(const std::filesystem::path& folder);

    // The key that exactly 44 characters of Base64 stand for.
    static std::optional<platform::Aes256Cbc::Key> FromText(std::string_view text);
};
