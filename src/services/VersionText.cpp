/*
 * Fills a label with the application version, a build number and a version hash. Start loads the
 * build-number resource and joins the parts, while VersionHash and BuildNumber only parse the text
 * they are given.
 */
#include "services/VersionText.h"

#include <vector>

#include "platform/core/ApplicationInfo.h"
#include "platform/core/Resources.h"

namespace {

std::vector<std::string_view> SplitAtLineFeeds(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos;
         end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // The rest is added even when empty, so there is at least one line, which makes lines[0] valid
    // for the callers.
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

std::string VersionText::VersionHash(std::string_view asset) {
    const std::vector<std::string_view> lines = SplitAtLineFeeds(asset);
    const std::string_view first = lines[0];
    const std::string_view second = lines.size() > 1 ? lines[1] : std::string_view{};
    // Lines "abc" and "42" give "a-42"; an empty asset gives "-".
    return std::string(first.substr(0, 1)) + "-" + std::string(second);
}

std::string VersionText::BuildNumber(std::string_view resource) {
    const std::vector<std::string_view> lines = SplitAtLineFeeds(resource);
    // "12" with a line feed after it counts as two lines and gives "12a"; "12" alone gives "a".
    return lines.size() == 2 ? std::string(lines[0]) + "a" : "a";
}

void VersionText::Start() {
    const std::string resource =
        platform::Resources::LoadText(kBuildNumberResource).value_or(std::string{});
    SetText("v" + platform::ApplicationInfo::Version() + " : " + BuildNumber(resource) + " : " +
            VersionHash(versionTextAsset));
    Utility::ConditionalDebugLog(DEBUG_VERSIONTEXT, "Version text : " + text());
}
