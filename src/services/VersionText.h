#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Text.h"
#include "services/UtilityLogging.h"

// A label showing which build is running: "v" + version + " : " + build number + " : " +
// version hash, filled in when it starts.
// - The version hash comes from versionTextAsset, two lines written by the build tooling:
//   the first character of line 1, "-", then line 2.
// - The build number comes from the resource "versionlog_generatedbuildnumber": line 1 +
//   "a" when it has exactly two lines (split at line feeds), otherwise "a".
class VersionText : public platform::Text {
public:
    static constexpr const char* kBuildNumberResource = "versionlog_generatedbuildnumber";
    static inline const std::string pathlocatorNameBase =
        "versionlog_generatedbuildnumber_pathlocator";

    Utility::ConditionalDebug DEBUG_VERSIONTEXT{true, "VersionText"};

    // The text of the version asset (set by the scene).
    std::string versionTextAsset;

    static std::string VersionHash(std::string_view asset);
    // From the build-number resource's text; no resource reads as "".
    static std::string BuildNumber(std::string_view resource);

protected:
    void Start() override;
};
