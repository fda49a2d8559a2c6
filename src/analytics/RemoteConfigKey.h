#pragma once

#include <array>
#include <string_view>

// The remote settings; each is read under the same name from the document and from the
// stored preferences.
enum class RemoteConfigKey { xPromo = 0, xPromoDebug = 1, xPromoAssetsURL = 2 };

inline constexpr std::array<RemoteConfigKey, 3> kRemoteConfigKeys = {
    RemoteConfigKey::xPromo, RemoteConfigKey::xPromoDebug, RemoteConfigKey::xPromoAssetsURL};

constexpr std::string_view RemoteConfigKeyName(RemoteConfigKey key) {
    switch (key) {
    case RemoteConfigKey::xPromo: return "xpromo";
    case RemoteConfigKey::xPromoDebug: return "xpromoDebug";
    case RemoteConfigKey::xPromoAssetsURL: return "xpromoAssetsURL";
    }
    return "";
}
