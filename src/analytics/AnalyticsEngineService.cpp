/*
 * Appends events to a local file, one JSON object per line, as they are sent. It keeps no queue:
 * an event whose append fails is not tried again, and the failure is reported just once.
 */
#include "analytics/AnalyticsEngineService.h"

#include <system_error>

#include "analytics/AnalyticsEventJson.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Files.h"
#include "services/UtilityLogging.h"

AnalyticsEngineService::AnalyticsEngineService(std::filesystem::path file)
    : _file(file.empty() ? platform::DataFolder() / kFileName : std::move(file)) {}

void AnalyticsEngineService::SendCustomEvent(std::string_view name,
                                             const std::vector<AnalyticsVar>& variables) {
    // Without an indent argument, dump writes no line breaks and escapes those inside strings, so
    // one event stays on one line. It throws on text that is not valid UTF-8.
    const std::string line = AnalyticsEventJson(name, variables).dump() + "\n";
    std::error_code error;
    // The append has to stand first: after a warning, later events are still tried and only their
    // warnings are dropped.
    if (platform::Files::AppendDurably(_file, line, error) || _warned)
        return;
    _warned = true;
    Utility::DebugWarning("[Analytics] Cannot write the events to " + _file.string() + ": " +
                          error.message());
}
