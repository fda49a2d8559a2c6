#pragma once

#include <functional>

#include "services/settings/CardFaceOptions.h"

// The card face options, kept in the stored preferences so they last from run to run.
// A setter that changes an option saves the preferences at once and then tells every
// listener; setting the value an option already has does neither.
class CardFaceSettings {
public:
    using Listener = std::function<void()>;

    // Stored as 1 (on) or 0 (off); anything else reads as off.
    static constexpr const char* kFourColourDeckKey = "four_colour_deck";
    static constexpr const char* kLargeIndexKey = "large_card_index";

    static bool IsFourColourDeck();
    static void SetFourColourDeck(bool on);
    static bool IsLargeIndex();
    static void SetLargeIndex(bool on);
    // Both options, as the card art takes them.
    static CardFaceOptions Current();

    // Called after either option changed. Returns the id RemoveListener takes.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};
