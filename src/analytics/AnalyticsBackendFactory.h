#pragma once

#include <memory>

#include "analytics/AnalyticsBackend.h"
#include "analytics/AnalyticsBackendType.h"

class AnalyticsBackendFactory {
public:
    // Nothing for a type without a backend, and for the collector when no address is set
    // (AnalyticsHttpCollector::kUrlSetting).
    static std::unique_ptr<AnalyticsBackend> GetAnalytics(AnalyticsBackendType type);
};
