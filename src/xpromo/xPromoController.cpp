/*
 * Connects the banner manager to analytics, to remote configuration and to the menu's layout.
 * Start registers the show, tap and hide listeners first, then waits for the configuration's load
 * event, which leads to InitializeManager. From then on the manager's events drive MoveContent and
 * RestoreContent, with `canMove` keeping the two in step.
 */
#include "xpromo/xPromoController.h"

#include "analytics/AnalyticEvnNames.h"
#include "analytics/FirebaseRemoteConfigManager.h"
#include "analytics/IAnalyticsEvents.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/ZellUILocalization.h"
#include "xpromo/xPromoDownloadManager.h"
#include "xpromo/xPromoLog.h"
#include "xpromo/xPromoManager.h"

namespace {

// A menu opened without the launch (tests, tools) has no remote configuration.
FirebaseRemoteConfigManager* RemoteConfig() {
    return FirebaseRemoteConfigManager::IsAvailable() ? FirebaseRemoteConfigManager::Instance()
                                                      : nullptr;
}

}  // namespace

void xPromoController::Start() {
    xPromoLog::Manager("Initialize X PROMO");
    xPromoManager* manager = xPromoManager::Instance();
    if (manager == nullptr)
        return;
    _manager = manager;
    manager->OnShow.AddListener(
        [] { IAnalyticsEvents::Current().SendEvent(AnalyticEvnNames::EvnxPromoShow); });
    manager->OnTap.AddListener(
        [] { IAnalyticsEvents::Current().SendEvent(AnalyticEvnNames::EvnxPromoTap); });
    manager->OnShow.AddListener([this] { MoveContent(); });
    manager->OnHide.AddListener([this] { RestoreContent(); });

    FirebaseRemoteConfigManager* remote = RemoteConfig();
    if (remote == nullptr || remote->OnLoad() == nullptr) {
        xPromoLog::Manager("No remote configuration: no banners this run");
        return;
    }
    // The manager is looked up again when the event fires, because it may be gone by then.
    remote->OnLoad()->AddListener([this] {
        if (xPromoManager* loaded = _manager.Get())
            InitializeManager(*loaded);
    });
}

void xPromoController::InitializeManager(xPromoManager& manager) {
    FirebaseRemoteConfigManager* remote = RemoteConfig();
    if (remote == nullptr)
        return;
    // The file server's address is set before Init, so it is already in place when the campaign
    // list is handed over.
    if (auto* files = manager.gameObject().GetComponent<xPromoDownloadManager>())
        files->baseUrl = remote->GetConfigValue(RemoteConfigKey::xPromoAssetsURL);
    const std::string json = remote->GetConfigValue(RemoteConfigKey::xPromo);
    xPromoLog::Manager("Initialize Xpromo Manager with json:");
    xPromoLog::Manager(json);
    manager.Init(json, ZellUILocalization::Instance().GetCurrentLanguageIsoCode());
}

void xPromoController::MoveContent() {
    platform::GameObject* object = GameContentTransform.Get();
    // A second show without a hide between changes nothing. The flag is cleared only after this
    // check, so a missing panel does not use up the move.
    if (object == nullptr || !canMove)
        return;
    canMove = false;
    platform::RectTransform* content = &platform::RectTransform::Of(*object);
    // Raises only the bottom edge: with a displacement of 120 it sits 120 above its anchor. The
    // left edge keeps its value.
    content->SetOffsetMin({content->offsetMin().x, VerticalDisplacementOnPromo});
    content->SetOffsetMax({0.0f, 0.0f});
}

void xPromoController::RestoreContent() {
    platform::GameObject* object = GameContentTransform.Get();
    // Set before the null check, so a hide allows the next move even when the panel is gone.
    canMove = true;
    if (object == nullptr)
        return;
    platform::RectTransform* content = &platform::RectTransform::Of(*object);
    // The bottom edge returns to 0 and not to a remembered value, so the panel's resting offset
    // has to be 0.
    content->SetOffsetMin({content->offsetMin().x, 0.0f});
    xPromoLog::Manager("OFFSET MIN IN METHOD restore " + std::to_string(content->offsetMin().y));
}
