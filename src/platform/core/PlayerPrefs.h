#pragma once

#include <string>
#include <string_view>

namespace platform {

// The engine's stored preferences: typed values under text keys, kept in
// "prefs.json" in the data folder. Loaded on first use; changes stay in memory
// until Save(), which the application also calls before it quits.
// A key holds one type at a time: reading it as another type gives the default. A
// stored number out of its type's range (1e300 for a float) reads as the default, with
// a warning, and is saved back as it was until the key is set or deleted.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes every value to disk; false, with a warning naming the reason, when the file
    // cannot be written.
    static bool Save();
    // Forgets the values in memory (unsaved changes too); the next use reads the file again.
    static void Reload();
};

}  // namespace platform
