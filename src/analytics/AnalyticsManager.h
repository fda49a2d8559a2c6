#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "analytics/AnalyticEvnType.h"
#include "analytics/AnalyticsBackend.h"
#include "analytics/AnalyticsBackendType.h"
#include "analytics/IAnalyticsEvents.h"
#include "services/Manager.h"
#include "services/UtilityLogging.h"

// The game's one way to report analytics: builds an event from its type, evaluates its
// variables and hands them to every backend in order. One instance, under the managers'
// root; while it is the instance it is IAnalyticsEvents::Current(). It registers and
// sends the install event as soon as it wakes, so that event opens every run's record
// and a match scene built in the same frame (a run that skips the launch) is heard.
class AnalyticsManager : public Manager, public IAnalyticsEvents {
public:
    static inline Utility::ConditionalDebug DEBUG_ANALYTICS_MANAGER{false, "Analytics Manager"};

    // The backends to create, in order, then `extraBackends` (tests, tools).
    explicit AnalyticsManager(std::vector<AnalyticsBackendType> usingAnalytics =
                                  {AnalyticsBackendType::EngineAnalytics,
                                   AnalyticsBackendType::Firebase},
                              std::vector<std::unique_ptr<AnalyticsBackend>> extraBackends = {});

    // The registered manager, or null.
    static AnalyticsManager* Instance();

    void SendEvent(AnalyticEvnType type);
    // By the type's name, as IAnalyticsEvents senders give it.
    void SendEvent(std::string_view typeName) override;

    // Every player counts for the cross-promotion's reports.
    bool IsTestUser() const { return false; }
    bool IsSkillzInitialized() const { return true; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AddBackend(std::unique_ptr<AnalyticsBackend> backend);

    std::vector<AnalyticsBackendType> usingAnalytics;
    std::vector<std::unique_ptr<AnalyticsBackend>> _extraBackends;
    std::vector<std::unique_ptr<AnalyticsBackend>> _analyticsBackendObjs;
};
