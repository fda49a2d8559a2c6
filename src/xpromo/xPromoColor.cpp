/*
 * Reads a hex colour text pair by pair into channels from 0 to 1, and gives nothing if any pair it
 * reads is bad.
 */
#include "xpromo/xPromoColor.h"

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

// The caller must make sure that both characters exist. "80" gives 8 * 16 + 0 = 128, or about
// 0.502.
std::optional<float> Pair(std::string_view text, std::size_t index) {
    const auto high = HexDigit(text[index * 2]);
    const auto low = HexDigit(text[index * 2 + 1]);
    if (!high || !low)
        return std::nullopt;
    return static_cast<float>(*high * 16 + *low) / 255.0f;
}

}  // namespace

std::optional<platform::Color> ParseCampaignColor(std::string_view text) {
    if (text.size() < 6)
        return std::nullopt;
    const auto r = Pair(text, 0);
    const auto g = Pair(text, 1);
    const auto b = Pair(text, 2);
    // Only exactly eight characters carry alpha; other accepted lengths are opaque.
    const auto a = text.size() == 8 ? Pair(text, 3) : std::optional<float>(1.0f);
    if (!r || !g || !b || !a)
        return std::nullopt;
    return platform::Color{*r, *g, *b, *a};
}
