/*
 * Polls until the manager has its list and no download is running, then asks for a campaign once;
 * the flag is set first, so an empty answer is not retried.
 */
#include "xpromo/xPromoRoot.h"

#include "xpromo/xPromoDownloadManager.h"
#include "xpromo/xPromoManager.h"

void xPromoRoot::Update() {
    if (_showCampaignCalled)
        return;
    xPromoManager* manager = xPromoManager::Instance();
    if (manager == nullptr || !manager->IsInitialized())
        return;
    const auto* files = manager->gameObject().GetComponent<xPromoDownloadManager>();
    if (files != nullptr && files->IsBusy())
        return;
    _showCampaignCalled = true;
    const std::string id = manager->GetNextCampaign(true);
    if (!id.empty())
        manager->ShowCampaign(id);
}
