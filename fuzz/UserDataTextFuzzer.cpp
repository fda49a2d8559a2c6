// Arbitrary bytes as the user-data text, read the way a save is loaded. Reading must
// never crash or hang, and what it keeps must save and read back to the same text with
// nothing skipped (else a save followed by a load would lose or change data).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "services/UserData.h"
#include "services/UserDataText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Bad pieces are warned about; keep them off the terminal.
    platform::LogCapture capture;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const UserDataText::Parsed parsed = UserDataText::Deserialize(text);
    const std::string saved = UserDataText::Serialize(parsed.entries);
    const UserDataText::Parsed again = UserDataText::Deserialize(saved);
    if (again.skippedPieces != 0 || UserDataText::Serialize(again.entries) != saved)
        __builtin_trap();

    // Typed reads of whatever was stored, as the game's code would make them.
    UserData record;
    record.StandUpUserData(text);
    for (const auto& [key, value] : record.userDataHashtable()) {
        record.GetBool(key, false);
        record.GetInt(key, 0);
        record.GetLong(key, 0);
        record.GetFloat(key, 0.0f);
        record.GetString(key, "");
        record.GetDateTime(key, {});
        record.GetTimeSpan(key, {});
    }
    if (record.SitDownUserData().empty())
        __builtin_trap();
    return 0;
}
