// Arbitrary bytes as a translation file. Reading must never crash or hang, must never keep
// a text without an id or an empty one (a label would go blank), and must warn once for
// each id it keeps a second time.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "services/localization/ZellUITranslationsReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::LogCapture capture;
    const ZellUITranslations file = ZellUITranslationsReader::Read(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzz/ScreenTexts");
    std::set<std::string> ids;
    for (const ZellUITranslation& translation : file.Translations) {
        if (translation.Id.empty() || translation.Text.empty())
            __builtin_trap();
        ids.insert(translation.Id);
    }
    std::size_t duplicateWarnings = 0;
    for (const std::string& line : capture.Texts(platform::LogLevel::Warning))
        duplicateWarnings += line.ends_with("); the later text is used") ? 1 : 0;
    if (duplicateWarnings != file.Translations.size() - ids.size())
        __builtin_trap();
    return 0;
}
