#include "xpromo/xPromoController.h"

#include "analytics/AnalyticEvnNames.h"
#include "analytics/FirebaseRemoteConfigManager.h"
#include "analytics/IAnalyticsEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/ZellUILocalization.h"
#include "xpromo/xPromoDownloadManager.h"
#include "xpromo/xPromoManager.h"

void xPromoController::Start() {
    platform::Log::Info("Initialize X PROMO");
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

    FirebaseRemoteConfigManager* remote = FirebaseRemoteConfigManager::Instance();
    if (remote == nullptr || remote->OnLoad() == nullptr) {
        platform::Log::Warning("[xPromo] No remote configuration: no banners this run");
        return;
    }
    remote->OnLoad()->AddListener([this] {
        if (xPromoManager* loaded = _manager.Get())
            InitializeManager(*loaded);
    });
}

void xPromoController::InitializeManager(xPromoManager& manager) {
    FirebaseRemoteConfigManager* remote = FirebaseRemoteConfigManager::Instance();
    if (remote == nullptr)
        return;
    if (auto* files = manager.gameObject().GetComponent<xPromoDownloadManager>())
        files->baseUrl = remote->GetConfigValue(RemoteConfigKey::xPromoAssetsURL);
    const std::string json = remote->GetConfigValue(RemoteConfigKey::xPromo);
    platform::Log::Info("Initialize Xpromo Manager with json:");
    platform::Log::Info(json);
    manager.Init(json, ZellUILocalization::Instance().GetCurrentLanguageIsoCode());
}

void xPromoController::MoveContent() {
    platform::GameObject* object = GameContentTransform.Get();
    if (object == nullptr || !canMove)
        return;
    canMove = false;
    platform::RectTransform* content = &platform::RectTransform::Of(*object);
    content->SetOffsetMin({content->offsetMin().x, VerticalDisplacementOnPromo});
    content->SetOffsetMax({0.0f, 0.0f});
}

void xPromoController::RestoreContent() {
    platform::GameObject* object = GameContentTransform.Get();
    canMove = true;
    if (object == nullptr)
        return;
    platform::RectTransform* content = &platform::RectTransform::Of(*object);
    content->SetOffsetMin({content->offsetMin().x, 0.0f});
    platform::Log::Info("OFFSET MIN IN METHOD restore " + std::to_string(content->offsetMin().y));
}
