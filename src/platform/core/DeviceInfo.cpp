/*
 * Describes the machine and its user from uname, a sysfs file and the locale variables, and keeps
 * a random identifier for the install. The language calls build on each other: SystemLanguageCode
 * picks a locale variable, LanguageCodeOfLocale cuts the code out of it, and SystemLanguage looks
 * that code up in the name table. The identifier is read back from the data folder on each call,
 * and a new one is made when the file holds no usable one.
 */
#include "platform/core/DeviceInfo.h"

#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <random>
#include <utility>

#include "platform/core/DataFolder.h"
#include "platform/core/Files.h"
#include "platform/core/Guid.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// Keys must be lower case, since LanguageCodeOfLocale returns lower case and the lookup compares
// exactly. Several codes may share a name, as nb, nn and no do.
constexpr std::pair<std::string_view, std::string_view> kLanguageNames[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"},    {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},        {"de", "German"},
    {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},       {"et", "Estonian"},
    {"eu", "Basque"},     {"fi", "Finnish"},    {"fo", "Faroese"},       {"fr", "French"},
    {"he", "Hebrew"},     {"hi", "Hindi"},      {"hu", "Hungarian"},     {"id", "Indonesian"},
    {"is", "Icelandic"},  {"it", "Italian"},    {"ja", "Japanese"},      {"ko", "Korean"},
    {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"nb", "Norwegian"},     {"nl", "Dutch"},
    {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},   {"ru", "Russian"},    {"sh", "SerboCroatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"},  {"sv", "Swedish"},    {"th", "Thai"},          {"tr", "Turkish"},
    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

constexpr const char* kDeviceIdFileName = "device_id";

std::string Trimmed(std::string text) {
    // Taken as unsigned char because std::isspace is undefined for negative values, which a plain
    // char can hold for bytes above 127.
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), isSpace));
    // base() turns the reverse position into the one just past the last non-space character. For a
    // text of spaces only, the first erase has already emptied it and this one removes nothing.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), isSpace).base(), text.end());
    return text;
}

const char* FirstSetVariable(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return nullptr;
}

// Not the engine's generator: that one may be seeded for repeatable runs, and
// two installs must never share an identifier.
Guid FreshDeviceGuid() {
    std::random_device device;
    std::array<std::uint8_t, 16> bytes{};
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(device());
    return Guid::FromRandomBytes(bytes);
}

}  // namespace

std::string DeviceInfo::OperatingSystem() {
    utsname names{};
    if (::uname(&names) != 0)
        return "Unknown";
    return std::string(names.sysname) + " " + names.release + " " + names.machine;
}

std::string DeviceInfo::DeviceModel() {
    const std::optional<std::string> productName =
        Files::ReadAll("/sys/devices/virtual/dmi/id/product_name");
    // The text is trimmed so that a line end does not become part of the model; an unreadable or
    // blank file gives "Desktop".
    std::string model = productName ? Trimmed(*productName) : std::string();
    return model.empty() ? "Desktop" : model;
}

std::string DeviceInfo::LanguageCodeOfLocale(std::string_view locale) {
    // For "fr_CA.UTF-8" the first separator is at 2, leaving "fr". With no separator the search
    // returns npos and substr keeps the whole text.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    // Also catches "C" and "POSIX", the locales of a bare system.
    if (language.size() < 2 || language.size() > 3)
        return "en";
    std::string code;
    for (char c : language) {
        if (!std::isalpha(static_cast<unsigned char>(c)))
            return "en";
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
}

std::string DeviceInfo::SystemLanguageCode() {
    // The first variable that is set and not empty wins, so LC_ALL overrides LANG. With none set,
    // the empty text below is too short for a code and becomes "en".
    const char* locale = FirstSetVariable({"LC_ALL", "LC_MESSAGES", "LANG"});
    return LanguageCodeOfLocale(locale != nullptr ? locale : "");
}

std::string DeviceInfo::SystemLanguage() {
    const std::string code = SystemLanguageCode();
    for (const auto& [languageCode, name] : kLanguageNames) {
        if (languageCode == code)
            return std::string(name);
    }
    return "Unknown";
}

std::string DeviceInfo::DeviceUniqueIdentifier() {
    // Kept for the rest of the run when the data folder cannot be written, so the
    // identifier at least stays the same until the game quits.
    static std::optional<Guid> unsavedId;
    const std::filesystem::path path = DataFolder() / kDeviceIdFileName;
    if (const std::optional<std::string> stored = Files::ReadAll(path)) {
        const std::optional<Guid> id = Guid::Parse(Trimmed(*stored));
        // A text that does not parse, or a zero identifier, counts as no identifier: the code goes
        // on and replaces the file.
        if (id && !id->IsZero())
            return id->ToString();
    }
    // Checked after the file, so a valid identifier that appears there later takes over from the
    // one held in memory.
    if (unsavedId)
        return unsavedId->ToString();
    const Guid id = FreshDeviceGuid();
    // The line end added here is trimmed off again when the file is read.
    if (!Files::WriteAtomically(path, id.ToString() + "\n")) {
        Log::Warning("DeviceInfo: cannot store the device identifier in " + path.string());
        unsavedId = id;
    }
    return id.ToString();
}

}  // namespace platform
