#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Color.h"

// A campaign colour: "RRGGBB" or "RRGGBBAA" in hex (longer texts are read as RRGGBB).
// Nothing for a text shorter than six characters or a pair that is not hex: the banner
// keeps its own colour then.
std::optional<platform::Color> ParseCampaignColor(std::string_view text);
