#pragma once

#include <string>
#include <string_view>

namespace platform {

// What the game may tell analytics about the machine it runs on.
class DeviceInfo {
public:
    // Kernel name, release and machine, e.g. "Linux 6.1.0-18-amd64 x86_64".
    static std::string OperatingSystem();
    // The maker's product name of the machine, or "Desktop" when it is not known.
    static std::string DeviceModel();
    // Two-letter code of the user's language from LC_ALL, LC_MESSAGES or LANG ("en" when unset).
    static std::string SystemLanguageCode();
    // The English name of that language ("English", "French"), "Unknown" for others.
    static std::string SystemLanguage();
    // A random identifier made once per install and kept in the data folder;
    // nothing about the machine itself can be learned from it.
    static std::string DeviceUniqueIdentifier();

    // The two-letter language of a locale text such as "fr_CA.UTF-8"; "en" for "C" and "POSIX".
    static std::string LanguageCodeOfLocale(std::string_view locale);
};

}  // namespace platform
