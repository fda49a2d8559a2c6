#pragma once

#include <array>
#include <cstddef>

#include "platform/core/Vector2.h"

// Where the table's parts sit on the 1080 × 1920 portrait canvas, all in one place:
// the human's fan along the bottom, the bots left, top and right with their names,
// trick counters and piles, the score and clock above, the trick in the middle.
// Positions are canvas units from the anchor named with them.
namespace TableLayout {

using platform::Vector2;

inline constexpr Vector2 kCentre{0.5f, 0.5f};
inline constexpr Vector2 kCardSize{180.0f, 252.0f};

// The fan of every hand: a wider circle than a phone's, so that the fan of thirteen
// cards spans three quarters of the table and each card shows a finger's width.
inline constexpr float kFanRadius = 640.0f;
inline constexpr float kFanOffsetWithFewCards = -720.0f;
inline constexpr float kFanOffsetWithManyCards = -640.0f;

// A seat: its fan and the little panel with the name and the trick counter.
struct Seat {
    Vector2 anchor;
    Vector2 handPosition;
    // The fan turned to face the middle of the table.
    float handRotation;
    float handScale;
    Vector2 infoPosition;
    Vector2 discardPilePosition;
    // From the middle of the table.
    Vector2 trickSlot;
    // The pass-direction arrow: beside the info panel, pointing at the seat.
    Vector2 arrowPosition;
    float arrowRotation;
    // The seat's medal and hearts total in the round summary, clear of the info panel.
    Vector2 medalPosition;
};

inline constexpr float kBotHandScale = 0.42f;

inline constexpr Seat kHumanSeat{.anchor = {0.5f, 0.0f},
                                 .handPosition = {0.0f, 330.0f},
                                 .handRotation = 0.0f,
                                 .handScale = 1.0f,
                                 .infoPosition = {-420.0f, 480.0f},
                                 .discardPilePosition = {420.0f, 480.0f},
                                 .trickSlot = {0.0f, -150.0f},
                                 .arrowPosition = {0.0f, 0.0f},
                                 .arrowRotation = 0.0f,
                                 .medalPosition = {-100.0f, 690.0f}};
// Bot seats in seat order after the human: left, top, right.
inline constexpr std::array<Seat, 3> kBotSeats{{
    {.anchor = {0.0f, 0.5f},
     .handPosition = {96.0f, 250.0f},
     .handRotation = -90.0f,
     .handScale = kBotHandScale,
     .infoPosition = {150.0f, -90.0f},
     .discardPilePosition = {150.0f, -230.0f},
     .trickSlot = {-235.0f, 90.0f},
     .arrowPosition = {300.0f, -90.0f},
     .arrowRotation = 180.0f,
     .medalPosition = {150.0f, 60.0f}},
    {.anchor = {0.5f, 1.0f},
     .handPosition = {0.0f, -300.0f},
     .handRotation = 180.0f,
     .handScale = kBotHandScale,
     .infoPosition = {-300.0f, -320.0f},
     .discardPilePosition = {300.0f, -320.0f},
     .trickSlot = {0.0f, 320.0f},
     .arrowPosition = {-300.0f, -440.0f},
     .arrowRotation = 90.0f,
     .medalPosition = {300.0f, -470.0f}},
    {.anchor = {1.0f, 0.5f},
     .handPosition = {-96.0f, 250.0f},
     .handRotation = 90.0f,
     .handScale = kBotHandScale,
     .infoPosition = {-150.0f, -90.0f},
     .discardPilePosition = {-150.0f, -230.0f},
     .trickSlot = {235.0f, 90.0f},
     .arrowPosition = {-300.0f, -90.0f},
     .arrowRotation = 0.0f,
     .medalPosition = {-150.0f, 60.0f}},
}};
// A three-player match seats its bots on the first two bot seats, left and top.
inline constexpr std::size_t kThreePlayerSeats = 2;

inline constexpr Vector2 kSeatInfoSize{260.0f, 120.0f};
// A bot's character sits on its pile: the tricks it wins fly into its hands.
inline constexpr Vector2 kPortraitSize{230.0f, 230.0f};
// The name above the trick counter, inside the info panel.
inline constexpr Vector2 kSeatNamePosition{0.0f, 70.0f};
inline constexpr Vector2 kSeatNameSize{220.0f, 50.0f};
inline constexpr Vector2 kDiscardPileSize{120.0f, 168.0f};
inline constexpr Vector2 kTrickSlotSize{150.0f, 210.0f};
inline constexpr Vector2 kArrowSize{90.0f, 90.0f};
// The trick counters' pictures and the arrow are painted this many units across.
inline constexpr float kSeatArtSize = 100.0f;
// Painted white by the app; the seat tints it.
inline constexpr const char* kPassArrowSprite = "Pass Arrow";

// The last trick, shown on a tap on the human's pile: a small panel between the human's
// fan and trick slot, clear of the trick being played, each card on its player's side as
// on the table (the human's, left, top, right), under the panel's title. From the centre.
inline constexpr Vector2 kLastTrickPanelPosition{0.0f, -375.0f};
inline constexpr Vector2 kLastTrickPanelSize{330.0f, 230.0f};
inline constexpr Vector2 kLastTrickCardSize{66.0f, 92.0f};
inline constexpr std::array<Vector2, 4> kLastTrickCards{
    {{0.0f, -66.0f}, {-74.0f, -20.0f}, {0.0f, 26.0f}, {74.0f, -20.0f}}};

// The deck the hands are dealt from, in the middle.
inline constexpr Vector2 kDeckPosition{0.0f, 90.0f};
inline constexpr Vector2 kDeckSize{120.0f, 168.0f};

// The passing panel: three slots above the fan, the button between them and the trick,
// the cancel zone over the fan while a card is dragged.
inline constexpr std::array<Vector2, 3> kPassSlots{
    {{-230.0f, -370.0f}, {0.0f, -370.0f}, {230.0f, -370.0f}}};
inline constexpr Vector2 kPassSlotSize{150.0f, 210.0f};
inline constexpr Vector2 kPassButtonPosition{0.0f, -150.0f};
inline constexpr Vector2 kPassButtonSize{420.0f, 110.0f};
inline constexpr const char* kPassButtonName = "Pass Button";
inline constexpr Vector2 kCancelZonePosition{0.0f, 230.0f};
inline constexpr Vector2 kCancelZoneSize{1080.0f, 460.0f};

}  // namespace TableLayout
