#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "services/Manager.h"
#include "services/UserData.h"
#include "services/UtilityEnum.h"
#include "services/UtilityLogging.h"
#include "services/Utility_Crypto_Encryptor.h"

enum class eUserDataManagerState {
    eInitial = 0,
    eLoading = 1,
    eNormal = 2,
};

template <>
struct EnumNames<eUserDataManagerState> {
    static constexpr std::pair<eUserDataManagerState, std::string_view> entries[] = {
        {eUserDataManagerState::eInitial, "eInitial"},
        {eUserDataManagerState::eLoading, "eLoading"},
        {eUserDataManagerState::eNormal, "eNormal"},
    };
};

// Keeps the one UserData record on disk, in the data folder: "AdvancedPlayerPrefs.txt"
// when encrypted (GlobalSettings::ENCRYPT_SAVE_DATA), "PlayerPrefs.txt" when not.
// - LoadLocalSave() reads it once at launch; a file that cannot be read, decrypted or
//   parsed is set aside (renamed with ".unreadable") and the player starts from
//   defaults, so no save ever overwrites it.
// - Changes only ask for a save; it is written at the end of the frame, so a frame's
//   changes make one write. Saves wait until the load has finished.
// - A save goes to a temporary file that is flushed and renamed over the target, and
//   only then is the other file deleted: a crash at any moment leaves a readable save,
//   and when both files are left the newer one is loaded.
// - When the save key is there but cannot be read, nothing is saved or set aside for
//   the rest of the run, so the saves made with that key stay readable.
// The application calls OnApplicationPause / OnApplicationQuit, which save at once.
class UserDataManager : public Manager {
public:
    static inline Utility::ConditionalDebug DEBUG_USERDATA_ENCRYPTION{false, "UserDataEncryption"};

    static constexpr const char* kUnsecureFileName = "PlayerPrefs.txt";
    static constexpr const char* kSecureFileName = "AdvancedPlayerPrefs.txt";
    static constexpr const char* kUnreadableSuffix = ".unreadable";
    // Set when the first manager wakes up.
    static inline std::filesystem::path unsecurefileName;
    static inline std::filesystem::path secureFileName;

    // The registered manager, or null.
    static UserDataManager* Instance();
    // The registered manager's record, or null.
    static UserData* UserDataInstance();

    UserData& theUserData() { return _theUserData; }
    eUserDataManagerState state() const { return _state; }
    bool StartedInitialLoad() const { return _state != eUserDataManagerState::eInitial; }
    bool FinishedInitialLoad() const { return _state == eUserDataManagerState::eNormal; }

    // Reads the save now. Changes made before it are kept over the loaded values.
    void LoadLocalSave();
    // Asks for a save at the end of this frame.
    void RequestLocalSave();
    // Saves now when the record is dirty; postponed to the next frame while loading.
    void SaveLocalSave();

    // The application entering (true) or leaving (false) the background.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Loads the first of the two files that gives user data, the newer first; answers
    // whether one did.
    bool StandUpFromFiles();
    static bool IsPlainSaveNewer();
    // The file's user-data text, or nothing with the reason it is unreadable.
    std::optional<std::string> ReadSaveText(const std::filesystem::path& path, bool encrypted,
                                            std::string& problem);
    void SetAsideUnreadable(const std::filesystem::path& path, std::string_view problem);
    // The encrypted text, checked to decrypt to `plain`; nothing (logged) when not.
    std::optional<std::string> EncryptChecked(const std::string& plain);
    void LogEncryptionSelfTest(const std::string& plain);
    void WriteSave(const std::string& contents, bool encrypted);
    // Null when there is no key to encrypt with (logged when it was looked up).
    const Utility_Crypto_Encryptor* Encryptor();

    UserData _theUserData;
    eUserDataManagerState _state = eUserDataManagerState::eInitial;
    bool _inActOfSaving = false;
    bool _localSaveRequestedOrPostponed = false;
    bool _keyLookedUp = false;
    bool _savingOff = false;
    std::optional<Utility_Crypto_Encryptor> _encryptor;
};
