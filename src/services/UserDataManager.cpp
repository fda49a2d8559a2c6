/*
 * Loads one user-data record from disk and writes it back, to either an encrypted or a plain file.
 * Awake sets both paths, so it has to run before a load, a save or the key lookup. LoadLocalSave
 * moves the state through eLoading to eNormal, and SaveLocalSave writes only in eNormal, so a run
 * without a load writes nothing. Requests, pauses and quits end in SaveLocalSave, which serialises
 * the record, tries to encrypt it and hands the result to WriteSave. Loading and saving share one
 * key lookup, made in Encryptor.
 */
#include "services/UserDataManager.h"

#include "platform/core/DataFolder.h"
#include "platform/core/Files.h"
#include "services/GlobalSettings.h"
#include "services/ManagerInstance.h"
#include "services/SaveKey.h"
#include "services/UserDataText.h"
#include "services/Utility_Assert.h"

namespace {

using Registry = ManagerInstance<UserDataManager>;

const Utility::ConditionalDebug& Debug() {
    return UserData::DEBUG_USERDATA;
}

void Warn(const std::string& message) {
    Utility::DebugWarning(UserData::DEBUG_USERDATA.systemName, message);
}

}  // namespace

UserDataManager* UserDataManager::Instance() {
    return Registry::Get();
}

UserData* UserDataManager::UserDataInstance() {
    UserDataManager* manager = Instance();
    return manager != nullptr ? &manager->_theUserData : nullptr;
}

void UserDataManager::Awake() {
    // Only the instance that wins the claim goes on. A second one returns here, so the static file
    // paths, which the instances share, are not set again.
    if (!Registry::Claim(*this, {"UserDataManager recreation attempt"}))
        return;
    _state = eUserDataManagerState::eInitial;
    const std::filesystem::path folder = platform::DataFolder();
    unsecurefileName = folder / kUnsecureFileName;
    secureFileName = folder / kSecureFileName;
}

void UserDataManager::OnDestroy() {
    Registry::Release(*this);
}

void UserDataManager::LateUpdate() {
    // The flag stays set while SaveLocalSave has to bail out, so a save asked for during loading
    // is tried again each frame until the state is eNormal.
    if (_localSaveRequestedOrPostponed)
        SaveLocalSave();
}

void UserDataManager::OnApplicationPause(bool paused) {
    if (!paused)
        return;
    Utility::ConditionalDebugLog(Debug(), "Backgrounding. Call SaveLocalSave");
    SaveLocalSave();
}

void UserDataManager::OnApplicationQuit() {
    SaveLocalSave();
}

void UserDataManager::RequestLocalSave() {
    Utility::ConditionalDebugLog(UserData::DEBUG_USERDATA_AGGRESSIVE, "RequestLocalSave");
    _localSaveRequestedOrPostponed = true;
}

void UserDataManager::LoadLocalSave() {
    _state = eUserDataManagerState::eLoading;
    // Anything set before the load is newer than the file.
    const UserDataEntries changedBeforeLoad =
        _theUserData.userDataDirty() ? _theUserData.userDataHashtable() : UserDataEntries{};
    if (!StandUpFromFiles())
        Utility::ConditionalDebugLog(Debug(), "Loaded UserData ... NO serializedUserData FOUND");
    for (const auto& [key, value] : changedBeforeLoad)
        _theUserData.SetValue(key, value, true);
    _state = eUserDataManagerState::eNormal;
}

bool UserDataManager::IsPlainSaveNewer() {
    std::error_code error;
    const auto plainTime = std::filesystem::last_write_time(unsecurefileName, error);
    // A missing plain file lands here. On an error or equal times the encrypted file goes first.
    if (error)
        return false;
    const auto secureTime = std::filesystem::last_write_time(secureFileName, error);
    return !error && plainTime > secureTime;
}

bool UserDataManager::StandUpFromFiles() {
    bool anyFile = false;
    // Both are there only when a save stopped between its rename and deleting the other
    // file: the newer one holds the last save.
    const bool plainFirst = IsPlainSaveNewer();
    // With plainFirst false the list is {true, false}: the encrypted file, then the plain one. The
    // second file is reached when the first is missing, set aside, or left alone for lack of its
    // key.
    for (const bool encrypted : {!plainFirst, plainFirst}) {
        const std::filesystem::path& path = encrypted ? secureFileName : unsecurefileName;
        std::error_code error;
        if (!std::filesystem::exists(path, error))
            continue;
        anyFile = true;
        Utility::ConditionalDebugLog(Debug(), "LoadLocalSave : file exists : " + path.string());
        std::string problem;
        // This call may be the first to look up the key, so _savingOff has its value only after
        // it; the test below must not move above this line.
        const std::optional<std::string> text = ReadSaveText(path, encrypted, problem);
        // Without its key the file is not damaged: it stays as it is for the next run.
        if (!text && encrypted && _savingOff)
            continue;
        // Empty text is what UserDataText::Serialize gives for no entries, so it does not count as
        // damage: the search ends with nothing loaded, and the file keeps its name.
        if (text && text->empty())
            return false;
        if (text) {
            const std::size_t entries = _theUserData.StandUpUserData(*text);
            if (entries > 0) {
                Utility::ConditionalDebugLog(
                    Debug(), "Loaded UserData : " + std::to_string(entries) + " entries from " +
                                 path.string());
                return true;
            }
            problem = encrypted ? "it decrypts to no user data: another key, or damaged data"
                                : "it holds no user data";
        }
        SetAsideUnreadable(path, problem);
    }
    if (!anyFile)
        Utility::ConditionalDebugLog(Debug(), "LoadLocalSave : file exists : NONE");
    return false;
}

std::optional<std::string> UserDataManager::ReadSaveText(const std::filesystem::path& path,
                                                         bool encrypted, std::string& problem) {
    std::error_code error;
    const std::optional<std::string> contents = platform::Files::ReadAll(path, error);
    if (!contents) {
        problem = "it cannot be read (" + error.message() + ")";
        return std::nullopt;
    }
    if (!encrypted)
        return std::string(UserDataText::WithoutTrailingLineBreak(*contents));
    const Utility_Crypto_Encryptor* encryptor = Encryptor();
    if (encryptor == nullptr) {
        problem = "there is no save key to decrypt it with";
        return std::nullopt;
    }
    Utility_Crypto_Encryptor::Decryption decryption =
        encryptor->Decrypt(UserDataText::WithoutTrailingLineBreak(*contents));
    if (!decryption.plain) {
        problem = std::move(decryption.error);
        return std::nullopt;
    }
    return std::string(UserDataText::WithoutTrailingLineBreak(*decryption.plain));
}

void UserDataManager::SetAsideUnreadable(const std::filesystem::path& path,
                                         std::string_view problem) {
    std::error_code error;
    const std::optional<std::filesystem::path> aside =
        platform::Files::SetAside(path, kUnreadableSuffix, error);
    const std::string kept =
        aside ? "kept it as " + aside->string() : "cannot rename it (" + error.message() + ")";
    Warn("cannot load " + path.string() + ": " + std::string(problem) + "; " + kept);
}

void UserDataManager::SaveLocalSave() {
    // Cleared first, so that a request on a clean record is dropped. It is set again before the
    // two bailouts so that LateUpdate retries, and cleared once more when the save really starts,
    // so that a request made during the save survives it.
    _localSaveRequestedOrPostponed = false;
    if (!_theUserData.userDataDirty()) {
        Utility::ConditionalDebugLog(Debug(),
                                     "SaveLocalSave - Abandon saving UserData ... not dirty");
        return;
    }
    _localSaveRequestedOrPostponed = true;
    if (_state != eUserDataManagerState::eNormal) {
        Utility::ConditionalDebugLog(Debug(),
                                     "SaveLocalSave - saving UserData bailout ... state : " +
                                         std::string(Utility::EnumToString(_state)));
        return;
    }
    if (_inActOfSaving) {
        Utility::ConditionalDebugLog(Debug(),
                                     "SaveLocalSave - saving UserData bailout ... inActOfSaving");
        return;
    }
    _inActOfSaving = true;
    _localSaveRequestedOrPostponed = false;
    const std::string text = _theUserData.SitDownUserData();
    std::optional<std::string> encrypted;
    // This must come before the _savingOff test, because on the first save EncryptChecked may make
    // the key lookup that sets it. No result here means a save in the clear, unless _savingOff is
    // set.
    if (GlobalSettings::ENCRYPT_SAVE_DATA)
        encrypted = EncryptChecked(text);
    if (_savingOff)
        Utility::ConditionalDebugLog(Debug(),
                                     "SaveLocalSave - not saving: the save key cannot be read");
    else
        WriteSave(encrypted ? *encrypted : text, encrypted.has_value());
    _inActOfSaving = false;
}

std::optional<std::string> UserDataManager::EncryptChecked(const std::string& plain) {
    const Utility_Crypto_Encryptor* encryptor = Encryptor();
    if (encryptor == nullptr) {
        if (!_savingOff)
            Warn("no save key: saving in the clear this time");
        return std::nullopt;
    }
    if (GlobalSettings::ALLOW_DEBUG_LOGS && DEBUG_USERDATA_ENCRYPTION.enableDebug)
        LogEncryptionSelfTest(plain);
    std::optional<std::string> encrypted = encryptor->Encrypt(plain);
    // An empty optional never equals a string, so a failed decryption counts as a mismatch too.
    // Reading the text back before it is written keeps a save that could not be loaded from
    // replacing a good one.
    if (!encrypted || encryptor->Decrypt(*encrypted).plain != plain) {
        const std::string message =
            "Encrypt - Decrypt cycle corrupted data - save in the clear this time";
        Utility_Assert::Fail(message);
        Warn(message);
        return std::nullopt;
    }
    return encrypted;
}

// A key must be there, as the encryptor is dereferenced untested; EncryptChecked calls this after
// its own null test. The text is encrypted twice and decrypted twice, so RET equals IN when both
// rounds work. A failed step goes on with empty text.
void UserDataManager::LogEncryptionSelfTest(const std::string& plain) {
    const Utility_Crypto_Encryptor& encryptor = *Encryptor();
    const std::string once = encryptor.Encrypt(plain).value_or("");
    const std::string twice = encryptor.Encrypt(once).value_or("");
    const std::string back =
        encryptor.Decrypt(encryptor.Decrypt(twice).plain.value_or("")).plain.value_or("");
    Utility::ConditionalDebugLog(DEBUG_USERDATA_ENCRYPTION, "IN   : " + plain);
    Utility::ConditionalDebugLog(DEBUG_USERDATA_ENCRYPTION, "OUT1 : " + once);
    Utility::ConditionalDebugLog(DEBUG_USERDATA_ENCRYPTION, "OUT2 : " + twice);
    Utility::ConditionalDebugLog(DEBUG_USERDATA_ENCRYPTION, "RET  : " + back);
}

void UserDataManager::WriteSave(const std::string& contents, bool encrypted) {
    const std::filesystem::path& target = encrypted ? secureFileName : unsecurefileName;
    const std::filesystem::path& other = encrypted ? unsecurefileName : secureFileName;
    std::error_code failure;
    // On failure neither the removal nor DataSaved is reached: the other file stays, and the
    // record is still dirty for the next SaveLocalSave.
    if (!platform::Files::WriteAtomically(target, contents, failure)) {
        const std::string message =
            "SaveLocalSave opening file for writing failed: " + target.string() + " (" +
            failure.message() + ")";
        Utility::DebugWarning(message);
        Utility_Assert::Fail(message);
        return;
    }
    // Only now: until the rename, the other file may be the only readable save.
    std::error_code error;
    // A missing file is no error for remove. A real failure only warns, as the new save is already
    // in place, and the record still counts as saved.
    std::filesystem::remove(other, error);
    if (error)
        Warn("cannot delete " + other.string() + " (" + error.message() +
             "); the next launch may load it instead of " + target.string());
    _theUserData.DataSaved();
    Utility::ConditionalDebugLog(Debug(), "SaveLocalSave - saved UserData : " + target.string());
}

const Utility_Crypto_Encryptor* UserDataManager::Encryptor() {
    // The lookup happens once per manager, and its outcome stands even without a key. A key gives
    // an encryptor, an unreadable key gives null with _savingOff set, and no key at all gives
    // null, which lets saves go out in the clear.
    if (!_keyLookedUp) {
        _keyLookedUp = true;
        const SaveKey::Lookup lookup = SaveKey::Get(secureFileName.parent_path());
        _savingOff = lookup.unreadable;
        if (lookup.key)
            _encryptor.emplace(*lookup.key);
    }
    return _encryptor ? &*_encryptor : nullptr;
}
