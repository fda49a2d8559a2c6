#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Vector2.h"
#include "services/SceneSingleton.h"

class Card;
class UICard;

namespace platform {
class GameObject;
}

// Makes the card views: the card template, with the face picture named after the card
// and the current deck's back.
class UICardGenerator : public SceneSingleton<UICardGenerator> {
public:
    // The pictures every card shares, painted by the app.
    static constexpr std::string_view kHighlightSprite = "Card Highlight";
    static constexpr std::string_view kShadowSprite = "Card Shadow";
    // The template's object name, the start of every view's name.
    static constexpr std::string_view kCardTemplateName = "Card";
    static constexpr platform::Vector2 kDefaultCardSize{100.0f, 140.0f};

    // The face pictures GetCard may use, by name.
    void SetCardSprites(std::vector<std::string> sprites) { _cardSprites = std::move(sprites); }
    platform::Vector2 cardSize() const { return _cardSize; }
    void SetCardSize(platform::Vector2 size) { _cardSize = size; }
    // The back of the views made from now on (the current location's deck).
    void SetCardBack(std::string sprite) { _cardBack = std::move(sprite); }
    const std::string& cardBack() const { return _cardBack; }

    // "card_" + the suit in lower case + "_" + "1" for the ace, the rank value + 2
    // otherwise: "card_spades_12" is the queen of spades.
    static std::string GetCardSpriteName(const Card& card);
    // A new view of `card` under `container`, named "Card - <card>". Throws
    // std::runtime_error "Card image not found for <card>" when no face picture has the
    // card's name; nothing is created then.
    UICard& GetCard(const Card& card, platform::GameObject& container) const;

    // The card template: a rectangle of `size` with the images "Shadow", "Front", "Back"
    // and "Highlight" filling it (in that draw order), a canvas group and the UICard.
    // Only the face catches the pointer.
    static UICard& BuildCardView(platform::GameObject& parent, platform::Vector2 size);

private:
    std::vector<std::string> _cardSprites;
    platform::Vector2 _cardSize = kDefaultCardSize;
    std::string _cardBack;
};
