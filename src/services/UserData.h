#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "services/UserDataValue.h"
#include "services/UtilityLogging.h"
#include "services/Utility_Timers.h"

// The player's typed key/value pairs kept between launches (today: which first-time
// tutorial steps have been seen, and the save format version), and their one-line text
// form. UserDataManager owns the one record and writes it to disk.
//
// Setters take `considerChangeForDirty`: when true they answer whether the value
// changed (and a change marks the record dirty); when false they answer false and leave
// the dirty flag alone. The value is stored either way.
class UserData {
public:
    using DateTime = Utility_Timers::DateTime;
    using TimeSpan = Utility_Timers::TimeSpan;

    static inline Utility::ConditionalDebug DEBUG_USERDATA{true, "UserData"};
    // The chatty per-change lines.
    static inline Utility::ConditionalDebug DEBUG_USERDATA_AGGRESSIVE{false, "UserData"};

    static constexpr int highestClientSupportedSaveFormatVersion = 1;
    static constexpr const char* kSaveVersionKey = "saveFormatVersion";

    static constexpr const char* kFtueInitialKey = "key_local_ftuecompleted_Initial";
    static constexpr const char* kFtueFirstTwoOfClubsKey =
        "key_local_ftuecompleted_FirstTwoOfClubs";
    static constexpr const char* kFtueFirstTimeOpponentReceivesHeartKey =
        "key_local_ftuecompleted_FirstTimeOpponentReceivesHeart";
    static constexpr const char* kFtueFirstTimeOpponentReceivesQueenKey =
        "key_local_ftuecompleted_FirstTimeOpponentReceivesQueen";
    static constexpr const char* kFtueFirstTimeHeartTakenKey =
        "key_local_ftuecompleted_FirstTimeHeartTaken";
    static constexpr const char* kFtueFirstTimeQueenTakenKey =
        "key_local_ftuecompleted_FirstTimeQueenTaken";
    static constexpr const char* kFtueFirstTimeGoldenPlayerKey =
        "key_local_ftuecompleted_FirstTimeGoldenPlayer";
    static constexpr const char* kFtueFirstTimeRankBonusKey =
        "key_local_ftuecompleted_FirstTimeRankBonus";
    static constexpr const char* kFtueFirstTimerHits30SecondsKey =
        "key_local_ftuecompleted_FirstTimerHits30Seconds";
    static constexpr std::array<const char*, 9> kFtueKeys = {
        kFtueInitialKey,
        kFtueFirstTwoOfClubsKey,
        kFtueFirstTimeOpponentReceivesHeartKey,
        kFtueFirstTimeOpponentReceivesQueenKey,
        kFtueFirstTimeHeartTakenKey,
        kFtueFirstTimeQueenTakenKey,
        kFtueFirstTimeGoldenPlayerKey,
        kFtueFirstTimeRankBonusKey,
        kFtueFirstTimerHits30SecondsKey,
    };

    // The stored value, or the default when the key is missing. A key stored with
    // another type is a programming error: the default, with a warning.
    bool GetBool(std::string_view key, bool defaultValue) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    DateTime GetDateTime(std::string_view key, DateTime defaultValue) const;
    TimeSpan GetTimeSpan(std::string_view key, TimeSpan defaultValue) const;

    bool SetBool(std::string_view key, bool value, bool considerChangeForDirty);
    bool SetInt(std::string_view key, std::int32_t value, bool considerChangeForDirty);
    bool SetLong(std::string_view key, std::int64_t value, bool considerChangeForDirty);
    bool SetFloat(std::string_view key, float value, bool considerChangeForDirty);
    bool SetString(std::string_view key, std::string_view value, bool considerChangeForDirty);
    bool SetDateTime(std::string_view key, DateTime value, bool considerChangeForDirty);
    bool SetTimeSpan(std::string_view key, TimeSpan value, bool considerChangeForDirty);
    bool SetValue(std::string_view key, UserDataValue value, bool considerChangeForDirty);

    // Asks the user-data manager (when there is one) for a save at the end of the frame.
    void SaveIfChanged(bool changed);

    bool DataExists(std::string_view key) const;
    const UserDataEntries& userDataHashtable() const { return _userDataHashtable; }
    // Something changed since the last successful save.
    bool userDataDirty() const { return _hashTableDirty; }
    void SetUserDataDirty() { _hashTableDirty = true; }
    void DataSaved() { _hashTableDirty = false; }

    // Stamps the current save format version and gives the text to save.
    std::string SitDownUserData();
    // Replaces every pair by those of `text` and answers how many it read; the record
    // then matches what is stored, so it is not dirty. A save version of 0 or less (or
    // none) is promoted by the next save; there is no other migration.
    std::size_t StandUpUserData(std::string_view text);

    // The tutorial steps the player has seen; setting one saves when it changed.
    bool completedFTUI_Initial() const { return GetBool(kFtueInitialKey, false); }
    void SetCompletedFTUI_Initial(bool value) { SetFtueFlag(kFtueInitialKey, value); }
    bool completedFTUI_FirstTwoOfClubs() const { return GetBool(kFtueFirstTwoOfClubsKey, false); }
    void SetCompletedFTUI_FirstTwoOfClubs(bool value) {
        SetFtueFlag(kFtueFirstTwoOfClubsKey, value);
    }
    bool completedFTUI_FirstTimeOpponentReceivesHeart() const {
        return GetBool(kFtueFirstTimeOpponentReceivesHeartKey, false);
    }
    void SetCompletedFTUI_FirstTimeOpponentReceivesHeart(bool value) {
        SetFtueFlag(kFtueFirstTimeOpponentReceivesHeartKey, value);
    }
    bool completedFTUI_FirstTimeOpponentReceivesQueen() const {
        return GetBool(kFtueFirstTimeOpponentReceivesQueenKey, false);
    }
    void SetCompletedFTUI_FirstTimeOpponentReceivesQueen(bool value) {
        SetFtueFlag(kFtueFirstTimeOpponentReceivesQueenKey, value);
    }
    bool completedFTUI_FirstTimeHeartTaken() const {
        return GetBool(kFtueFirstTimeHeartTakenKey, false);
    }
    void SetCompletedFTUI_FirstTimeHeartTaken(bool value) {
        SetFtueFlag(kFtueFirstTimeHeartTakenKey, value);
    }
    bool completedFTUI_FirstTimeQueenTaken() const {
        return GetBool(kFtueFirstTimeQueenTakenKey, false);
    }
    void SetCompletedFTUI_FirstTimeQueenTaken(bool value) {
        SetFtueFlag(kFtueFirstTimeQueenTakenKey, value);
    }
    bool completedFTUI_FirstTimeGoldenPlayer() const {
        return GetBool(kFtueFirstTimeGoldenPlayerKey, false);
    }
    void SetCompletedFTUI_FirstTimeGoldenPlayer(bool value) {
        SetFtueFlag(kFtueFirstTimeGoldenPlayerKey, value);
    }
    bool completedFTUI_FirstTimeRankBonus() const {
        return GetBool(kFtueFirstTimeRankBonusKey, false);
    }
    void SetCompletedFTUI_FirstTimeRankBonus(bool value) {
        SetFtueFlag(kFtueFirstTimeRankBonusKey, value);
    }
    bool completedFTUI_FirstTimerHits30Seconds() const {
        return GetBool(kFtueFirstTimerHits30SecondsKey, false);
    }
    void SetCompletedFTUI_FirstTimerHits30Seconds(bool value) {
        SetFtueFlag(kFtueFirstTimerHits30SecondsKey, value);
    }
    // Marks every tutorial step as not seen.
    void ResetAllFtueProgress();

private:
    template <typename T>
    T Get(std::string_view key, T defaultValue) const;
    void SetFtueFlag(const char* key, bool value) { SaveIfChanged(SetBool(key, value, true)); }

    UserDataEntries _userDataHashtable;
    bool _hashTableDirty = false;
};
