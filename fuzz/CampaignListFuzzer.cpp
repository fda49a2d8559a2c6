// Arbitrary bytes as the campaign list: the reader must never throw or crash, refuses a
// text only with a reason, and every campaign it keeps names only files that are either
// plain names or refused before they reach the disk.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "xpromo/xPromoCampaignListData.h"
#include "xpromo/xPromoDownloadManager.h"
#include "xpromo/xPromoFileNames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto list = xPromoCampaignListData::Parse(
        std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!list) {
        if (error.empty())
            __builtin_trap();
        return 0;
    }
    if (!list->games)
        return 0;
    for (const xPromoCampaignData& campaign : *list->games) {
        for (const std::string& name : campaign.FileNames()) {
            // A path is only ever made for a safe name, and then inside the directory.
            const auto path = xPromoDownloadManager::FilePath(name);
            if (path.has_value() != xPromoFileNames::IsSafe(name))
                __builtin_trap();
        }
        (void)campaign.LinkFor(InstallerSource::eSkillzStore);
    }
    return 0;
}
