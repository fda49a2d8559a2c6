/*
 * Builds the chosen backends on waking, then fans each event out to them. A send by name is
 * resolved to a type and joins the send by type, where the event's id and evaluated variables go
 * to the backends in the order they were added. The backends must be in place before the instance
 * is claimed, because the install event goes out in that same call.
 */
#include "analytics/AnalyticsManager.h"

#include <exception>
#include <string>

#include "analytics/AnalyticEvnFactory.h"
#include "analytics/AnalyticsBackendFactory.h"
#include "services/ManagerInstance.h"

namespace {
using Registry = ManagerInstance<AnalyticsManager>;
}

AnalyticsManager::AnalyticsManager(std::vector<AnalyticsBackendType> backends,
                                   std::vector<std::unique_ptr<AnalyticsBackend>> extraBackends)
    : usingAnalytics(std::move(backends)), _extraBackends(std::move(extraBackends)) {}

AnalyticsManager* AnalyticsManager::Instance() {
    return Registry::Get();
}

void AnalyticsManager::Awake() {
    for (AnalyticsBackendType type : usingAnalytics) {
        if (auto backend = AnalyticsBackendFactory::GetAnalytics(type))
            AddBackend(std::move(backend));
    }
    for (auto& backend : _extraBackends)
        AddBackend(std::move(backend));
    _extraBackends.clear();

    // A refused claim ends here, so a second manager neither replaces the current sink nor sends
    // another install event.
    if (!Registry::Claim(*this, {"AnalyticsManager recreation attempt", false}))
        return;
    IAnalyticsEvents::SetCurrent(this);
    SendEvent(AnalyticEvnType::EvnInstallDAU);
}

void AnalyticsManager::AddBackend(std::unique_ptr<AnalyticsBackend> backend) {
    backend->Init();
    _analyticsBackendObjs.push_back(std::move(backend));
}

void AnalyticsManager::Update() {
    for (auto& backend : _analyticsBackendObjs)
        backend->Update();
}

void AnalyticsManager::OnDestroy() {
    // A manager that never became the sink must not unregister the one that did.
    if (&IAnalyticsEvents::Current() == this)
        IAnalyticsEvents::SetCurrent(nullptr);
    Registry::Release(*this);
}

void AnalyticsManager::SendEvent(std::string_view typeName) {
    if (const auto type = AnalyticEvnFactory::TypeOfName(typeName)) {
        SendEvent(*type);
        return;
    }
    Utility::DebugWarning("[Analytics] Event " + std::string(typeName) + " is not yet implemented");
}

void AnalyticsManager::SendEvent(AnalyticEvnType type) {
    const auto event = AnalyticEvnFactory::GetEvent(type);
    if (!event)
        return;
    // Without data the event is dropped before it reaches a backend.
    const auto variables = event->GetEventData();
    if (!variables)
        return;
    for (auto& backend : _analyticsBackendObjs) {
        // A failing backend costs its own event, never the others' or the game.
        try {
            backend->SendCustomEvent(event->eventId, *variables);
        } catch (const std::exception& error) {
            Utility::DebugWarning("[Analytics] Backend failed to send " + event->eventId + ": " +
                                  error.what());
        }
    }
}
