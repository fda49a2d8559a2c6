/*
 * Serves three settings from memory while one HTTP fetch tries to refresh them. Waking fills the
 * local and active arrays from the preferences, the start launches the fetch, and the per-frame
 * update polls it until it ends. A successful document then updates the active values, if still in
 * time, and the preferences for the next launch. Each path that ends the fetch, or skips it, goes
 * on to fire the load event.
 */
#include "analytics/FirebaseRemoteConfigManager.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/core/PlayerPrefs.h"
#include "platform/core/Transform.h"
#include "platform/net/WebClient.h"
#include "services/Manager.h"

namespace {

using platform::PlayerPrefs;

// The enumerator's number is the array index, so the order of the keys must match the order of
// kDefaults.
std::size_t Index(RemoteConfigKey key) {
    return static_cast<std::size_t>(key);
}

// The file server's address when neither a fetch nor an earlier launch gave one.
#ifndef HEARTS_PROMO_ASSETS_URL
#define HEARTS_PROMO_ASSETS_URL ""
#endif

constexpr std::array<const char*, 3> kDefaults = {"{}", "{}", HEARTS_PROMO_ASSETS_URL};

std::string UtcNowText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    // gmtime_r fills the caller's struct instead of a shared static one, so other threads cannot
    // overwrite the result.
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

}  // namespace

void FirebaseRemoteConfigManager::Log(std::string_view message) const {
    Utility::ConditionalDebugLog(DEBUG_FIREBASE_REMOTE_CONFIG, message);
}

void FirebaseRemoteConfigManager::Initialize() {
    if (platform::GameObject* root = Manager::RootObject())
        transform().SetParent(&root->transform(), false);
    // Created on waking, so listeners can attach before the start fires it.
    _onLoad.emplace(
        *this, [this] { Log("Remote config manager intialization completed successfully!"); },
        kTimeOutSeconds, [this] { Log("Remote config manager intialization timed out!"); });
    Log("Setting Default values from local");
    // Both arrays start out equal, so each key has a value to serve before the fetch ends. Only
    // _active changes afterwards; _local keeps what this launch began with.
    for (RemoteConfigKey key : kRemoteConfigKeys) {
        _local[Index(key)] = PlayerPrefs::GetString(RemoteConfigKeyName(key), kDefaults[Index(key)]);
        _active[Index(key)] = _local[Index(key)];
    }
}

void FirebaseRemoteConfigManager::Start() {
    const char* url = std::getenv(kUrlSetting);
    if (url == nullptr || url[0] == '\0') {
        Log(std::string("No remote configuration address (") + kUrlSetting +
            "): the stored values serve");
        // No fetch was started, so _fetch stays empty and Update has nothing to do.
        FireOnLoad();
        return;
    }
    platform::WebRequestOptions options;
    options.timeoutSeconds = kTimeOutSeconds;
    options.connectTimeoutSeconds = kTimeOutSeconds;
    options.maxBodyBytes = kMaxDocumentBytes;
    _fetch = platform::WebClient::Shared().Get(url, options);
}

void FirebaseRemoteConfigManager::Update() {
    if (!_fetch)
        return;
    platform::WebClient::Shared().Poll();
    if (_fetch->IsDone())
        FinishFetch();
}

void FirebaseRemoteConfigManager::FinishFetch() {
    // The response is copied out before the handle is released. Clearing the handle also makes
    // Update return early from now on, so a fetch is finished only once.
    const platform::WebResponse response = _fetch->Response();
    _fetch.reset();
    std::string error;
    const auto values =
        response.IsSuccess() ? ParseDocument(response.body, error) : std::nullopt;
    // Replaces nothing useful: ParseDocument sets the error only for a response that succeeded but
    // could not be read.
    if (!response.IsSuccess())
        error = std::string(platform::WebResultName(response.result)) + ": " + response.error;
    if (!values) {
        Utility::DebugWarning("[RemoteConfig] Fetch failed (" + error +
                              "): the stored values serve");
    } else {
        Log("Remote data loaded and ready (fetch status Success).");
        Log("Remote data loaded and ready (last fetch time " + UtcNowText() + ").");
        if (_onLoad->HasFinished())
            Log("Remote data arrived after the time-out: kept for the next launch only");
        for (RemoteConfigKey key : kRemoteConfigKeys) {
            const auto& value = (*values)[Index(key)];
            // A key the document leaves out keeps both its active and its stored value.
            if (!value)
                continue;
            // The active value may change only while the load event is still pending, since
            // listeners may already have read it afterwards. A fetch ending at 7 seconds, past the
            // limit of 6, is therefore only stored.
            if (!_onLoad->HasFinished())
                _active[Index(key)] = *value;
            SaveOnLocal(key, *value);
        }
    }
    // Comes after the loop, so listeners that read a setting find the fetched value.
    FireOnLoad();
}

void FirebaseRemoteConfigManager::FireOnLoad() {
    // A listener's failure is its own: the launch goes on.
    try {
        _onLoad->Invoke();
    } catch (const TriggerEventException& error) {
        Utility::DebugWarning(std::string("[RemoteConfig] ") + error.what());
    }
}

std::string FirebaseRemoteConfigManager::GetConfigValue(RemoteConfigKey key) const {
    const std::size_t index = Index(key);
    // A key outside the array gives an empty text here, while GetConfigValueOnLocal gives nothing.
    return index < _active.size() ? _active[index] : std::string();
}

std::optional<std::string> FirebaseRemoteConfigManager::GetConfigValueOnLocal(
    RemoteConfigKey key) const {
    const std::size_t index = Index(key);
    return index < _local.size() ? std::optional(_local[index]) : std::nullopt;
}

void FirebaseRemoteConfigManager::SaveOnLocal(RemoteConfigKey key, std::string_view text) {
    PlayerPrefs::SetString(RemoteConfigKeyName(key), text);
    PlayerPrefs::Save();
}

std::optional<std::array<std::optional<std::string>, 3>> FirebaseRemoteConfigManager::ParseDocument(
    std::string_view text, std::string& error) {
    // With exceptions turned off, a malformed text comes back as a discarded value, which has to
    // be tested before any other use.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = "the document is not JSON";
        return std::nullopt;
    }
    if (!document.is_object()) {
        error = "the document is not a JSON object";
        return std::nullopt;
    }
    std::array<std::optional<std::string>, 3> values;
    for (RemoteConfigKey key : kRemoteConfigKeys) {
        const auto found = document.find(RemoteConfigKeyName(key));
        if (found == document.end())
            continue;
        // A text is taken without its JSON quotes, and an object or array is written back as
        // compact JSON: {"a": 1} becomes {"a":1}. Numbers, booleans and null leave the key unset.
        if (found->is_string())
            values[Index(key)] = found->get<std::string>();
        else if (found->is_structured())
            values[Index(key)] = found->dump();
    }
    return values;
}
