/*
 * Turns the remote text into a campaign list, falling back on the last valid text kept in the
 * player preferences.
 */
#include "xpromo/CapaignDataLoader.h"

#include <string>

#include "platform/core/PlayerPrefs.h"
#include "services/UtilityLogging.h"
#include "xpromo/xPromoLog.h"

std::optional<xPromoCampaignListData> CapaignDataLoader::Load(std::string_view remoteJson) {
    using platform::PlayerPrefs;
    std::string error;
    auto list = xPromoCampaignListData::Parse(remoteJson, error);
    if (list) {
        xPromoLog::Manager("The provided remote json is valid");
        // Saved only after parsing succeeds, so a broken remote text never replaces a good stored
        // one. The raw text is kept and parsed again when needed.
        PlayerPrefs::SetString(kStoredListKey, remoteJson);
        PlayerPrefs::Save();
    } else {
        Utility::DebugWarning("[xPromo] Error reading json. Error: " + error);
        Utility::DebugWarning("[xPromo] Remote campaign data is not valid");
        list = xPromoCampaignListData::Parse(PlayerPrefs::GetString(kStoredListKey, "{}"), error);
        if (!list) {
            Utility::DebugWarning(
                "[xPromo] There are no campaigns stored locally. Exit from xPromo.");
            return std::nullopt;
        }
        xPromoLog::Manager("Campaigns were read from local json");
    }
    // Applies to both sources, so a returned list has `games` set.
    if (!list->games)
        return std::nullopt;
    return list;
}
