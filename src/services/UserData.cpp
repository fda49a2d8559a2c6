/*
 * Keeps typed values in one table, with a dirty flag beside it. The typed getters and setters are
 * thin fronts for Get and SetValue, which hold the rules on types and on what counts as a change.
 * Tutorial flags go one step further and pass the setter's answer to SaveIfChanged, which asks the
 * manager for a save. SitDownUserData and StandUpUserData carry the whole table to text and back.
 */
#include "services/UserData.h"

#include "services/UserDataManager.h"
#include "services/UserDataText.h"

using UserDataText::Quoted;

// T must be exactly the type that was stored, as no conversion is tried: a key written by SetInt
// and read by GetLong gives the default and a warning, even though the number would fit.
template <typename T>
T UserData::Get(std::string_view key, T defaultValue) const {
    const auto found = _userDataHashtable.find(key);
    if (found == _userDataHashtable.end())
        return defaultValue;
    if (const T* value = std::get_if<T>(&found->second))
        return *value;
    Utility::DebugWarning(DEBUG_USERDATA.systemName,
                          Quoted(key) + " holds a " +
                              std::string(UserDataText::TypeName(found->second)) +
                              " and was read as a " +
                              std::string(UserDataText::TypeName(UserDataValue(defaultValue))) +
                              "; gave the default");
    return defaultValue;
}

bool UserData::GetBool(std::string_view key, bool defaultValue) const {
    return Get(key, defaultValue);
}

std::int32_t UserData::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return Get(key, defaultValue);
}

std::int64_t UserData::GetLong(std::string_view key, std::int64_t defaultValue) const {
    return Get(key, defaultValue);
}

float UserData::GetFloat(std::string_view key, float defaultValue) const {
    return Get(key, defaultValue);
}

std::string UserData::GetString(std::string_view key, std::string_view defaultValue) const {
    // Converted to std::string so that T is the type SetString stores, not a string_view.
    return Get(key, std::string(defaultValue));
}

UserData::DateTime UserData::GetDateTime(std::string_view key, DateTime defaultValue) const {
    return Get(key, defaultValue);
}

UserData::TimeSpan UserData::GetTimeSpan(std::string_view key, TimeSpan defaultValue) const {
    return Get(key, defaultValue);
}

// The comparison runs before the write, as the old value is gone afterwards. A new key counts as a
// change, and so does the same key with another type, for instance int 1 replaced by bool true.
bool UserData::SetValue(std::string_view key, UserDataValue value, bool considerChangeForDirty) {
    auto found = _userDataHashtable.find(key);
    const bool changed = found == _userDataHashtable.end() || found->second != value;
    // Logged before the value is moved into the table; after the move its content could no longer
    // be relied on.
    if (changed)
        Utility::ConditionalDebugLog(DEBUG_USERDATA_AGGRESSIVE,
                                     "Set " + Quoted(key) + " to " +
                                         UserDataText::ValueText(value) + " (" +
                                         std::string(UserDataText::TypeName(value)) + ")");
    if (found == _userDataHashtable.end())
        _userDataHashtable.emplace(std::string(key), std::move(value));
    else
        found->second = std::move(value);
    // The value is already stored here, but the caller hears false, so passing the answer to
    // SaveIfChanged requests nothing.
    if (!considerChangeForDirty)
        return false;
    if (changed)
        _hashTableDirty = true;
    return changed;
}

bool UserData::SetBool(std::string_view key, bool value, bool considerChangeForDirty) {
    return SetValue(key, value, considerChangeForDirty);
}

bool UserData::SetInt(std::string_view key, std::int32_t value, bool considerChangeForDirty) {
    return SetValue(key, value, considerChangeForDirty);
}

bool UserData::SetLong(std::string_view key, std::int64_t value, bool considerChangeForDirty) {
    return SetValue(key, value, considerChangeForDirty);
}

bool UserData::SetFloat(std::string_view key, float value, bool considerChangeForDirty) {
    return SetValue(key, value, considerChangeForDirty);
}

bool UserData::SetString(std::string_view key, std::string_view value,
                         bool considerChangeForDirty) {
    return SetValue(key, std::string(value), considerChangeForDirty);
}

bool UserData::SetDateTime(std::string_view key, DateTime value, bool considerChangeForDirty) {
    return SetValue(key, value, considerChangeForDirty);
}

bool UserData::SetTimeSpan(std::string_view key, TimeSpan value, bool considerChangeForDirty) {
    return SetValue(key, value, considerChangeForDirty);
}

// Without a manager no save is requested, yet the dirty flag set by SetValue stays up.
void UserData::SaveIfChanged(bool changed) {
    if (!changed)
        return;
    if (UserDataManager* manager = UserDataManager::Instance())
        manager->RequestLocalSave();
}

bool UserData::DataExists(std::string_view key) const {
    return _userDataHashtable.contains(key);
}

// The version is stamped first so that it is part of the text. If the stored version differed, the
// stamp also marks the record dirty.
std::string UserData::SitDownUserData() {
    SetInt(kSaveVersionKey, highestClientSupportedSaveFormatVersion, true);
    return UserDataText::Serialize(_userDataHashtable);
}

// The old table is replaced before the version is looked at, so the version only decides what is
// logged: with 1 supported, 0 is noted, 2 brings a warning, and the pairs are kept either way.
std::size_t UserData::StandUpUserData(std::string_view text) {
    _userDataHashtable = UserDataText::Deserialize(text).entries;
    _hashTableDirty = false;
    const std::int32_t version = GetInt(kSaveVersionKey, 0);
    if (version <= 0)
        Utility::ConditionalDebugLog(DEBUG_USERDATA, "StandUpUserData : save format version " +
                                                         std::to_string(version) +
                                                         " is promoted by the next save");
    else if (version > highestClientSupportedSaveFormatVersion)
        Utility::DebugWarning(DEBUG_USERDATA.systemName,
                              "the save format version " + std::to_string(version) +
                                  " is newer than this release reads (" +
                                  std::to_string(highestClientSupportedSaveFormatVersion) +
                                  "); reading it all the same");
    // Counts the version's own pair too, when the text had one.
    return _userDataHashtable.size();
}

// A flag never stored before becomes a stored false, which counts as a change and requests a save;
// one already false requests none.
void UserData::ResetAllFtueProgress() {
    for (const char* key : kFtueKeys)
        SetFtueFlag(key, false);
}
