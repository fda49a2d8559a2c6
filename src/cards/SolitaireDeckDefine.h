#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "cards/Suit.h"
#include "platform/core/Component.h"

// The card art of one location scene: a back and 13 faces per suit, Two to Ace, as
// sprite names. Registers with the DeckManager under its scene's name when the scene
// starts, so the table can ask for the location's art by name.
class SolitaireDeckDefine : public platform::Component {
public:
    static constexpr std::size_t kCardsPerSuit = 13;
    using SuitPictures = std::array<std::string, kCardsPerSuit>;

    // Set by Start: the scene this define came with.
    std::string loadedSceneName;
    SuitPictures clubCards;
    SuitPictures spadeCards;
    SuitPictures diamondCards;
    SuitPictures heartCards;

    const std::string& cardBack() const { return _cardBack; }
    void SetCardBack(std::string cardBack) { _cardBack = std::move(cardBack); }

    // The face at rankAsInt (0 = Two ... 12 = Ace); nothing outside 0..12 or for an
    // unknown suit.
    std::optional<std::string> MainImageForCard(int rankAsInt, Suit suit) const;

protected:
    void Start() override;

private:
    const SuitPictures* PicturesOf(Suit suit) const;

    std::string _cardBack;
};
