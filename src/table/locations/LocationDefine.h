#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectTemplate.h"

// What a location scene looks like: the background the table builds, the card-art set,
// the tints of the table's marked images and texts and the location's character picture
// (shown on the outro). One instance, in the loaded location scene.
class LocationDefine : public platform::Component {
public:
    struct Theme {
        // Builds a LocationBackground under the table's background node.
        platform::ObjectTemplate levelBackground;
        // A sprite name; empty for none.
        std::string levelCharacterImage;
        // The deck scene of the card art ("Deck - 3").
        std::string deckName;
        // White (no tint) by default.
        platform::Color cardTintColor{};
        platform::Color textTintColor{};
    };

    // The registered define, or null.
    static LocationDefine* Instance();
    static bool InstanceReady() { return Instance() != nullptr; }

    // Set by the scene before it wakes; stray spaces leave the deck's name.
    void SetTheme(Theme theme);
    const Theme& theme() const { return _theme; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Theme _theme;
};
