/*
 * Makes card views in two steps. BuildCardView assembles a bare object with its image layers and
 * its UICard, and GetCard runs it through Instantiate, then fills in the name, the card and the
 * two pictures. The face is found by a name computed from suit and rank, and that lookup comes
 * before any object exists, so a failure leaves the scene unchanged.
 */
#include "table/cards/UICardGenerator.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "cards/Card.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiObject.h"
#include "table/cards/UICard.h"

namespace {

// Anchors at the parent's opposite corners with a zero size delta make the image follow the
// parent's rectangle at whatever size it has. Pointer catching starts off, so a layer that needs
// it has to turn it on itself.
platform::Image& FillingImage(platform::GameObject& parent, std::string_view name,
                              std::string_view sprite) {
    platform::GameObject& object = platform::CreateUiObject(parent, std::string(name));
    platform::RectTransform& area = platform::RectTransform::Of(object);
    area.SetAnchorMin(platform::Vector2::Zero());
    area.SetAnchorMax(platform::Vector2::One());
    area.SetSizeDelta(platform::Vector2::Zero());
    auto& image = object.AddComponent<platform::Image>();
    image.SetSprite(std::string(sprite));
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

std::string UICardGenerator::GetCardSpriteName(const Card& card) {
    std::string suit(SuitName(card.suit));
    // tolower is undefined for negative values, which a plain char may hold, hence the unsigned
    // char parameter.
    std::transform(suit.begin(), suit.end(), suit.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const int rank = card.rank == Rank::Ace ? 1 : static_cast<int>(card.rank) + 2;
    return "card_" + suit + "_" + std::to_string(rank);
}

UICard& UICardGenerator::GetCard(const Card& card, platform::GameObject& container) const {
    const std::string face = GetCardSpriteName(card);
    if (std::find(_cardSprites.begin(), _cardSprites.end(), face) == _cardSprites.end())
        throw std::runtime_error("Card image not found for " + card.ToString());
    const platform::Vector2 size = _cardSize;
    // The lambda runs inside Instantiate and leaves the new UICard here, because Instantiate deals
    // in game objects and the code below needs the component.
    UICard* view = nullptr;
    platform::Instantiate(
        [&](platform::GameObject& parent) -> platform::GameObject& {
            view = &BuildCardView(parent, size);
            return view->gameObject();
        },
        container);
    view->gameObject().SetName(std::string(kCardTemplateName) + " - " + card.ToString());
    view->SetCard(card);
    view->SetCardImage(UICard::kFront, face);
    view->SetCardImage(UICard::kBack, _cardBack);
    return *view;
}

UICard& UICardGenerator::BuildCardView(platform::GameObject& parent, platform::Vector2 size) {
    platform::GameObject& object = platform::CreateUiObject(parent, std::string(kCardTemplateName));
    platform::RectTransform::Of(object).SetSizeDelta(size);
    platform::Image& shadow = FillingImage(object, UICard::kShadow, kShadowSprite);
    shadow.SetColor(UICard::kRestingShadow);
    platform::Image& front = FillingImage(object, UICard::kFront, "");
    // Reverses FillingImage's default for this layer alone. The back and highlight are drawn above
    // the front but ignore the pointer, so they do not block it.
    front.SetRaycastTarget(true);
    platform::Image& back = FillingImage(object, UICard::kBack, "");
    platform::Image& highlight = FillingImage(object, UICard::kHighlight, kHighlightSprite);
    auto& group = object.AddComponent<platform::CanvasGroup>();
    auto& card = object.AddComponent<UICard>();
    card.SetImages(front, back, highlight, shadow, group);
    return card;
}
