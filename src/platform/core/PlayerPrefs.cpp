#include "platform/core/PlayerPrefs.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "platform/core/DataFolder.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// The file keeps one section per type: {"int": {...}, "float": {...}, "string": {...}}.
constexpr const char* kIntSection = "int";
constexpr const char* kFloatSection = "float";
constexpr const char* kStringSection = "string";

// A default-constructed store means "not read yet", which is how Reload asks for a fresh load.
struct Store {
    bool loaded = false;
    Values values;
    // Numbers out of their type's range, by section and key, exactly as read: they read
    // as the default but are saved back, until set or deleted.
    nlohmann::json outOfRange = nlohmann::json::object();
};

Store& TheStore() {
    static Store store;
    return store;
}

std::filesystem::path PrefsPath() {
    return DataFolder() / "prefs.json";
}

// The unsigned case comes first because is_number_integer is true for unsigned numbers too, and a
// huge one would turn negative as int64. In the int section 3000000000 exceeds 2147483647 and is
// out of range; in the float section 1e39 is, since float ends near 3.4e38.
bool IsOutOfRange(const std::string& section, const nlohmann::json& entry) {
    if (section == kIntSection && entry.is_number_unsigned())
        return entry.get<std::uint64_t>() > std::numeric_limits<int>::max();
    if (section == kIntSection && entry.is_number_integer()) {
        const auto number = entry.get<std::int64_t>();
        return number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max();
    }
    if (section == kFloatSection && entry.is_number())
        return std::abs(entry.get<double>()) > std::numeric_limits<float>::max();
    return false;
}

// Entries of the wrong JSON type are skipped rather than failing the whole file.
std::optional<Value> ToValue(const std::string& section, const nlohmann::json& entry) {
    // Needs IsOutOfRange to have answered false, as get<int> narrows without any check. A 2.0 in
    // the int section is not an integer to the parser and is skipped.
    if (section == kIntSection && entry.is_number_integer())
        return Value{entry.get<int>()};
    if (section == kFloatSection && entry.is_number())
        return Value{entry.get<float>()};
    if (section == kStringSection && entry.is_string())
        return Value{entry.get<std::string>()};
    return std::nullopt;
}

// False when the file is not a document of sections.
bool Parse(const std::string& text, const std::filesystem::path& path, Store& store) {
    // With exceptions turned off, malformed text gives a discarded value instead of throwing.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return false;
    // All sections are checked before any entry is stored, so a rejected document leaves the store
    // untouched.
    for (const auto& [section, entries] : document.items()) {
        if (!entries.is_object())
            return false;
    }
    for (const auto& [section, entries] : document.items()) {
        for (const auto& [key, entry] : entries.items()) {
            if (IsOutOfRange(section, entry)) {
                Log::Warning("PlayerPrefs: the " + section + " \"" + key + "\" in " +
                             path.string() + " is out of range (" + entry.dump() +
                             "); it reads as the default and is saved as it is");
                store.outOfRange[section][key] = entry;
            } else if (std::optional<Value> value = ToValue(section, entry)) {
                // The sections share one map, so a key present in several keeps the last one read.
                // The document iterates in sorted order: float, int, string.
                store.values.insert_or_assign(key, std::move(*value));
            }
        }
    }
    return true;
}

// A file that cannot be read is put aside, so the player's data is not
// overwritten by the next save and can still be looked at.
void SetAsideUnreadable(const std::filesystem::path& path) {
    std::error_code error;
    const std::optional<std::filesystem::path> aside = Files::SetAside(path, ".unreadable", error);
    const std::string kept = aside ? "; kept it as " + aside->string()
                                   : " (and cannot rename it: " + error.message() + ")";
    Log::Warning("PlayerPrefs: cannot read " + path.string() + kept +
                 " and started with no stored preferences");
}

Values& LoadedValues() {
    Store& store = TheStore();
    if (store.loaded)
        return store.values;
    store = Store{};
    // Set before reading, so a missing or unreadable file is tried once and not on every access.
    store.loaded = true;
    const std::filesystem::path path = PrefsPath();
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return store.values;
    const std::optional<std::string> text = Files::ReadAll(path);
    if (!text || !Parse(*text, path, store)) {
        // Empty but marked as loaded: the game goes on with defaults.
        store = Store{};
        store.loaded = true;
        SetAsideUnreadable(path);
    }
    return store.values;
}

// Null when the key is missing or holds another type; nothing is converted, so GetFloat on a key
// set with SetInt gives the default. The pointer is good until that entry is changed or the store
// is reloaded.
template <typename T>
const T* Find(std::string_view key) {
    Values& values = LoadedValues();
    const auto it = values.find(key);
    if (it == values.end())
        return nullptr;
    return std::get_if<T>(&it->second);
}

// A key set or deleted no longer keeps what was read for it.
void ForgetOutOfRange(std::string_view key) {
    for (auto& [section, entries] : TheStore().outOfRange.items())
        entries.erase(std::string(key));
}

// Loading comes first, so a later load cannot replace the new value. The key's former value goes
// even when it had another type.
void Set(std::string_view key, Value value) {
    LoadedValues().insert_or_assign(std::string(key), std::move(value));
    ForgetOutOfRange(key);
}

// Writes all three sections even when empty, then puts the out-of-range numbers back under their
// own section, so an int entry of 3000000000 is saved unchanged. A float is widened to double, so
// 0.1f appears with extra digits but reads back as the same float.
nlohmann::json ToDocument(const Values& values, const nlohmann::json& outOfRange) {
    nlohmann::json document = {{kIntSection, nlohmann::json::object()},
                               {kFloatSection, nlohmann::json::object()},
                               {kStringSection, nlohmann::json::object()}};
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value))
            document[kIntSection][key] = *number;
        else if (const float* real = std::get_if<float>(&value))
            document[kFloatSection][key] = *real;
        else
            document[kStringSection][key] = std::get<std::string>(value);
    }
    for (const auto& [section, entries] : outOfRange.items()) {
        for (const auto& [key, entry] : entries.items())
            document[section][key] = entry;
    }
    return document;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

// True for a value of any type, but false for an out-of-range number, which is not among the
// values.
bool PlayerPrefs::HasKey(std::string_view key) {
    return LoadedValues().contains(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    // Loads the file even if nothing was read yet; otherwise the next access would bring the
    // deleted key back.
    Values& values = LoadedValues();
    const auto it = values.find(key);
    if (it != values.end())
        values.erase(it);
    ForgetOutOfRange(key);
}

// Clears the memory and leaves the file as it is until Save.
void PlayerPrefs::DeleteAll() {
    LoadedValues().clear();
    TheStore().outOfRange = nlohmann::json::object();
}

bool PlayerPrefs::Save() {
    const std::filesystem::path path = PrefsPath();
    // dump() replaces invalid UTF-8 instead of throwing, so any string can be saved.
    const Values& values = LoadedValues();
    // LoadedValues has already run above, so outOfRange is filled by now.
    const std::string text = ToDocument(values, TheStore().outOfRange)
                                 .dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    std::error_code error;
    if (Files::WriteAtomically(path, text, error))
        return true;
    Log::Warning("PlayerPrefs: cannot write " + path.string() + " (" + error.message() + ")");
    // The values stay in memory, so a later Save can try again.
    return false;
}

// Changes made since the last Save are lost, and the next access reads the file again.
void PlayerPrefs::Reload() {
    TheStore() = Store{};
}

}  // namespace platform
