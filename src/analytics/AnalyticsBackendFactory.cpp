#include "analytics/AnalyticsBackendFactory.h"

#include "analytics/AnalyticsEngineService.h"

std::unique_ptr<AnalyticsBackend> AnalyticsBackendFactory::GetAnalytics(AnalyticsBackendType type) {
    switch (type) {
    case AnalyticsBackendType::EngineAnalytics:
        return std::make_unique<AnalyticsEngineService>();
    case AnalyticsBackendType::Firebase:
        return nullptr;
    }
    return nullptr;
}
