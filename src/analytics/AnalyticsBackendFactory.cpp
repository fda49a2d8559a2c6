/*
 * Creates the backend for a type and passes its ownership to the caller, who must expect null.
 */
#include "analytics/AnalyticsBackendFactory.h"

#include "analytics/AnalyticsEngineService.h"
#include "analytics/AnalyticsHttpCollector.h"

std::unique_ptr<AnalyticsBackend> AnalyticsBackendFactory::GetAnalytics(AnalyticsBackendType type) {
    switch (type) {
    case AnalyticsBackendType::EngineAnalytics:
        return std::make_unique<AnalyticsEngineService>();
    case AnalyticsBackendType::Firebase: {
        std::string url = AnalyticsHttpCollector::UrlFromSettings();
        // Without an address there is nowhere to post, so no collector is made.
        if (url.empty())
            return nullptr;
        // The empty options make the collector's constructor choose its own queue file, clock and
        // web client.
        return std::make_unique<AnalyticsHttpCollector>(
            AnalyticsHttpCollector::Options{std::move(url), {}, {}, nullptr});
    }
    }
    return nullptr;
}
