#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace platform {
class GameObject;
class Toggle;
}  // namespace platform

// The switch of one card face option on a settings screen: a row with the option's name
// on the left and a box on the right that is filled while the option is on; a tap
// anywhere on the row flips it. Whenever it is shown it shows the stored option, and it
// stores every change at once (CardFaceSettings), so the faces repaint.
class CardFaceToggle : public platform::Component {
public:
    enum class Option {
        FourColourDeck = 0,
        LargeIndex = 1,
    };

    static constexpr const char* kFourColourDeckText = "FOUR-COLOUR DECK";
    static constexpr const char* kLargeIndexText = "LARGE CARD INDEX";
    // The row's name and the box, readable on the dark panels of the menus.
    static constexpr platform::Color kInk{1.0f, 0.96f, 0.86f, 1.0f};
    static constexpr platform::Color kFill{0.74f, 0.10f, 0.14f, 1.0f};

    // A new row under `parent` ("Four Colour Deck Toggle" or "Large Index Toggle"),
    // filling its rectangle: the caller places and sizes it. Returns the row's toggle.
    static platform::Toggle& Add(platform::GameObject& parent, Option option);

    Option option() const { return _option; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool StoredValue() const;
    void Store(bool on) const;

    Option _option = Option::FourColourDeck;
    platform::ObjectRef<platform::Toggle> _toggle;
};
