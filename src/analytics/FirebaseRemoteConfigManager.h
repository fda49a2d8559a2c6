#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/RemoteConfigKey.h"
#include "analytics/TriggerEvent.h"
#include "platform/net/WebRequest.h"
#include "services/SceneSingleton.h"
#include "services/UtilityLogging.h"

// The remote settings (RemoteConfigKey), fetched once per launch as one JSON object
// from the address in the setting kUrlSetting, e.g.
//   {"xpromo": "<campaign list JSON>", "xpromoDebug": "{}", "xpromoAssetsURL": "http://…"}
// (a campaign list may also be given as the JSON object itself). Until the fetch
// succeeds, and whenever it fails, the values stored by the last successful fetch serve,
// else the built-in defaults; a successful fetch stores its values for the next launch.
// OnLoad fires when the fetch has ended, or after kTimeOutSeconds at the latest: nothing
// ever waits on the network. A fetch that ends after the time-out changes nothing in
// this run. With no address set, OnLoad fires at the first frame.
// Lives under the managers' root once it wakes, so it outlasts the launch's scenes.
class FirebaseRemoteConfigManager : public SceneSingleton<FirebaseRemoteConfigManager> {
public:
    static inline Utility::ConditionalDebug DEBUG_FIREBASE_REMOTE_CONFIG{true,
                                                                         "FirebaseRemoteConfig"};
    static constexpr float kTimeOutSeconds = 6.0f;
    static constexpr const char* kUrlSetting = "HEARTS_REMOTE_CONFIG_URL";
    static constexpr std::size_t kMaxDocumentBytes = 1024 * 1024;

    // Null before the manager has woken.
    TriggerEvent* OnLoad() { return _onLoad ? &*_onLoad : nullptr; }

    // The current value: the fetched one once activated, else the local one.
    std::string GetConfigValue(RemoteConfigKey key) const;
    // The stored or built-in value this launch started with.
    std::optional<std::string> GetConfigValueOnLocal(RemoteConfigKey key) const;
    // Stores the text for the next launch, and saves the preferences.
    static void SaveOnLocal(RemoteConfigKey key, std::string_view text);

    // The values a document gives, by key; nothing (and `error` set) for a text that is
    // not a JSON object. A key that is missing, or neither a text nor an object or array,
    // is left out.
    static std::optional<std::array<std::optional<std::string>, 3>> ParseDocument(
        std::string_view text, std::string& error);

protected:
    void Initialize() override;
    void Start() override;
    void Update() override;

private:
    void FinishFetch();
    void FireOnLoad();
    void Log(std::string_view message) const;

    std::optional<TriggerEvent> _onLoad;
    // By key: the local values, then what the service serves.
    std::array<std::string, 3> _local;
    std::array<std::string, 3> _active;
    platform::WebRequestHandle _fetch;
};
