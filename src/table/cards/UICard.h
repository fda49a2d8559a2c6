#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"
#include "services/UtilityLogging.h"

class Card;
class IEventInfo;
class UIPlayer;

namespace platform {
class CanvasGroup;
class RectTransform;
}  // namespace platform

// A card on the table: four stacked images (front, back, highlight, shadow) over one
// engine card. The object also carries a canvas group, faded when a trick is collected.
// A card outside the fan (in a pass slot) takes the pointer itself: a tap is "OnCardTap",
// a drag goes to the drag controller. In the human's fan the hitboxes above the cards
// take the touches instead.
class UICard : public platform::Component,
               public platform::IPointerDownHandler,
               public platform::IPointerUpHandler,
               public platform::IBeginDragHandler,
               public platform::IDragHandler,
               public platform::IEndDragHandler {
public:
    static constexpr std::string_view kFront = "Front";
    static constexpr std::string_view kBack = "Back";
    static constexpr std::string_view kHighlight = "Highlight";
    static constexpr std::string_view kShadow = "Shadow";
    // The tint of the face of a card that cannot be chosen.
    static constexpr platform::Color kDisabledTint{0.6f, 0.6f, 0.6f, 1.0f};
    // How long raising or lowering a card takes.
    static constexpr float kRaiseSeconds = 0.2f;
    // The shadow of a card lying in place.
    static constexpr platform::Color kRestingShadow{0.0f, 0.0f, 0.0f, 0.6f};

    static inline Utility::ConditionalDebug UI_CARD_INFO{false, "UICard"};

    // The four images and the group; set by the card template before the card wakes.
    void SetImages(platform::Image& front, platform::Image& back, platform::Image& highlight,
                   platform::Image& shadow, platform::CanvasGroup& group);

    const Card* card() const { return _card; }
    void SetCard(const Card& card) { _card = &card; }
    UIPlayer* Owner() const { return _owner.Get(); }
    void SetOwner(UIPlayer* owner);
    bool CanBeSelected = false;
    bool CanBeDragged = false;

    platform::RectTransform& rectTransform() const;
    platform::Image& frontImage() const { return *_frontImage; }
    platform::Image& backImage() const { return *_backImage; }
    platform::Image& highlightImage() const { return *_highlightImage; }
    platform::Image& shadowImage() const { return *_shadowImage; }
    platform::CanvasGroup& canvasGroup() const { return *_group; }

    // Shows or hides the image of that name; unknown names change nothing.
    void EnableCardImage(std::string_view name, bool enable);
    // Pictures of "Front", "Back" or "Highlight"; other names change nothing.
    void SetCardImage(std::string_view name, std::string sprite);
    void Interactable(bool enable, bool changeColor);
    void SetGreyOutWhenDisabled(bool changeColorWhenDisabled);
    // The raised look of a card chosen but not confirmed; a card that cannot be selected
    // is always lowered.
    void SetPreselected(bool state);
    bool IsPreselected() const { return _preselected; }
    void Select();
    // Pulses the highlight three times, then calls callback(leadIndex).
    void AnimateHighlightTrickWinner(std::function<void(int)> callback, int leadIndex);

    // Pointer hooks.
    void MouseUp();
    void BeginDrag();
    void EndDrag();

    // The order of the engine cards: negative, zero or positive.
    int CompareTo(const UICard& other) const;

    // The pointer handlers behind the hooks. The press is taken (and ignored) so that
    // the release comes back to the card even inside a slot that listens for taps.
    void OnPointerDown(const platform::PointerEventData&) override {}
    void OnPointerUp(const platform::PointerEventData&) override { MouseUp(); }
    void OnBeginDrag(const platform::PointerEventData&) override { BeginDrag(); }
    // The drag controller moves the card each frame; only being the drag target matters.
    void OnDrag(const platform::PointerEventData&) override {}
    void OnEndDrag(const platform::PointerEventData&) override { EndDrag(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHintCardsSelected(const void* sender, const IEventInfo* info);
    platform::Image* FindImage(std::string_view name) const;

    const Card* _card = nullptr;
    platform::ObjectRef<UIPlayer> _owner;
    platform::ObjectRef<platform::Image> _frontImage;
    platform::ObjectRef<platform::Image> _backImage;
    platform::ObjectRef<platform::Image> _highlightImage;
    platform::ObjectRef<platform::Image> _shadowImage;
    platform::ObjectRef<platform::CanvasGroup> _group;
    bool _preselected = false;
};
