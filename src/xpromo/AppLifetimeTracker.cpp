/*
 * Stores the first launch time once in the player preferences and counts whole days from it.
 */
#include "xpromo/AppLifetimeTracker.h"

#include <charconv>
#include <chrono>
#include <string>

#include "platform/core/PlayerPrefs.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

// A text that is not a whole number reads as 0, as the stored wrappers always did.
std::int64_t ParseSeconds(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12x" stops at the x and gives 0, as do an empty text and a
    // number too large for 64 bits.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

AppLifetimeTracker::AppLifetimeTracker(std::int64_t now) {
    using platform::PlayerPrefs;
    if (!PlayerPrefs::HasKey(kFirstInitKey)) {
        PlayerPrefs::SetString(kFirstInitKey, std::to_string(now));
        PlayerPrefs::Save();
    }
    _firstInit = ParseSeconds(PlayerPrefs::GetString(kFirstInitKey));
}

std::int64_t AppLifetimeTracker::DaysSinceFirstInit(std::int64_t now) const {
    // Integer division drops the part day: 172799 seconds give 1 day, 172800 give 2.
    return (now - _firstInit) / kSecondsPerDay;
}

std::int64_t AppLifetimeTracker::NowUnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
