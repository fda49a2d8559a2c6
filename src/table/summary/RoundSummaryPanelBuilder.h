#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "table/summary/RoundSummaryPanel.h"
#include "table/summary/SummaryUIElement.h"

// The round summary's objects on the canvas.
struct RoundSummaryPanelObjects {
    RoundSummaryPanel& panel;
    // One per entry of the positions given, in their order: each seat takes one.
    std::vector<SummaryUIElement*> elements;
};

// Builds the round summary over the whole canvas, hidden: a box over the middle of the
// table with the title, the time bar and the button, and one element (medal and total)
// at each of `elementPositions` (canvas units from the canvas's centre; put each by its
// seat, so that the seat's heart has a short way to its medal). `medalSprites` are the
// medal pictures by place, first place first. The human's container, when given, is
// raised while the summary shows. Drawn above what the canvas holds so far.
RoundSummaryPanelObjects BuildRoundSummaryPanel(
    platform::GameObject& canvas, std::span<const platform::Vector2> elementPositions,
    std::span<const std::string_view> medalSprites,
    platform::RectTransform* humanPlayerContainer = nullptr);
