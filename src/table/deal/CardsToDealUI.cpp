/*
 * Plays the deal from one flat list of views. InstantiateDeck appends each player's cards to it
 * and must have run for every seat before AnimateDeal, whose sequences launch cards by index. Each
 * arriving card is handed to its seat, and the arrival of the last index fans the hands, clears
 * the stacks, sends the event and switches the object off. The index arithmetic relies on every
 * player holding cardsPerPlayer cards.
 */
#include "table/deal/CardsToDealUI.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/BasePlayer.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "platform/core/GameObject.h"
#include "platform/core/SequenceWaits.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "rules/ITextFlyouts.h"
#include "rules/RulesController.h"
#include "services/GlobalSettings.h"
#include "services/ScreenTexts.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"
#include "services/UtilityText.h"
#include "table/TableTimings.h"
#include "table/cards/FanCardsLayout.h"
#include "table/cards/UICard.h"
#include "table/cards/UICardGenerator.h"
#include "table/flyouts/TextFlyoutManager.h"
#include "table/seats/UIHumanPlayer.h"

namespace {

using platform::TransformTweens;

constexpr std::string_view kRoundTitle = "ROUND {0}/{1}";
// A quarter turn about the vertical axis leaves the card with no visible width, which hides the
// change of picture.
constexpr platform::Vector3 kEdgeOn{0.0f, 90.0f, 0.0f};

// The uniform scale that fits the card inside the container.
float FitScale(const platform::RectTransform& card, const platform::RectTransform& container) {
    const platform::Rect cardRect = card.rect();
    const platform::Rect area = container.rect();
    // Avoids dividing by zero for a card with no size.
    if (cardRect.width <= 0.0f || cardRect.height <= 0.0f)
        return 1.0f;
    // The smaller ratio wins so that both sides fit: a 100 by 140 card in a 50 by 140 area gets
    // min(0.5, 1) = 0.5.
    return std::min(area.width / cardRect.width, area.height / cardRect.height);
}

}  // namespace

void CardsToDealUI::InstantiateDeck(const BasePlayer& player, UIPlayer& seat) {
    // The previous deal ended by switching this object off.
    gameObject().SetActive(true);
    // Taken from the first hand that has cards and kept for later deals, since Reset does not
    // clear it.
    if (cardsPerPlayer == 0)
        cardsPerPlayer = static_cast<int>(player.Cards().size());
    const UICardGenerator& generator = *UICardGenerator::Instance();
    const platform::RectTransform& container = platform::RectTransform::Of(*deckContainer);
    float stacked = 0.0f;
    for (const Card* card : player.Cards()) {
        UICard& view = generator.GetCard(*card, *deckContainer);
        view.SetOwner(&seat);
        view.EnableCardImage(UICard::kBack, true);
        const float scale = FitScale(view.rectTransform(), container);
        view.transform().SetLocalScale({scale, scale, scale});
        // A slanted stack.
        view.transform().SetLocalPosition({stacked, stacked, 0.0f});
        stacked += 1.0f;
        // Shadows stay off in the stack; each comes on when its card leaves.
        view.EnableCardImage(UICard::kShadow, false);
        uiCards.push_back(&view);
    }
    uIPlayers.push_back(&seat);
}

void CardsToDealUI::AnimateDeal(int round) {
    StartSequence(DealSequence());
    ShowRoundTitle(round);
}

void CardsToDealUI::ShowRoundTitle(int round) const {
    ITextFlyouts* flyouts = _textFlyouts != nullptr ? _textFlyouts : TextFlyoutManager::Instance();
    // Without a flyout target or rules only the title is dropped; the deal goes on.
    if (flyouts == nullptr || _rulesController == nullptr)
        return;
    flyouts->RequestTextFlyout(
        TextFlyoutManager::roundInfo,
        Utility::FillPlaceholders(
            ScreenTexts::Get(kRoundTitle),
            {std::to_string(round + 1), std::to_string(_rulesController->rounds_Amount())}),
        std::nullopt, std::nullopt);
}

void CardsToDealUI::Reset() {
    // The lists go first, even when there is no container, so no pointer to a destroyed view stays
    // behind.
    uiCards.clear();
    uIPlayers.clear();
    if (!deckContainer)
        return;
    const platform::Transform& container = deckContainer->transform();
    // Destroyed objects leave the scene at the end of the frame, so the child indices stay valid
    // during the loop.
    for (int child = 0; child < container.childCount(); ++child)
        platform::Destroy(container.GetChild(child).gameObject());
}

platform::Sequence CardsToDealUI::DealSequence() {
    co_await platform::Seconds(TableTimings::T());
    SoundManager::PlaySoundAndForget(SoundNames::INITIAL_DEAL);
    if (GlobalSettings::MixedDeal)
        co_await InitialMixedDeal();
    else
        co_await InitialDeal(0);
}

// Deals one player's block of the list and starts the next block as a separate sequence, so the
// two overlap. With 13 cards each, the second player's block is 13 to 25 and starts after card 6
// and its pause, about 7 * 0.03 = 0.21 seconds in. The last block starts no other, because next
// has reached the card count.
platform::Sequence CardsToDealUI::InitialDeal(int startingIndex) {
    dealTime = kDealTime;
    dealPauseBetweenCards = kSequentialPause;
    const int cards = static_cast<int>(uiCards.size());
    const int next = startingIndex + cardsPerPlayer;
    for (int index = startingIndex; index < next && index < cards; ++index) {
        AnimateUICardToPlayerHand(index);
        co_await platform::Seconds(dealPauseBetweenCards);
        // Halfway through this player's cards the next player's deal begins.
        if (index == startingIndex + cardsPerPlayer / 2 && next < cards)
            StartSequence(InitialDeal(next));
    }
}

platform::Sequence CardsToDealUI::InitialMixedDeal() {
    dealTime = kDealTime;
    dealPauseBetweenCards = kMixedPause;
    const int cards = static_cast<int>(uiCards.size());
    for (int index = 0; index < cardsPerPlayer; ++index) {
        // Steps from block to block: with four players of 13 cards the order is 0, 13, 26, 39,
        // then 1, 14 and so on. Card 51 still leaves last, as CardInPlayerHand needs.
        for (int player = 0; index + player < cards; player += cardsPerPlayer) {
            AnimateUICardToPlayerHand(index + player);
            co_await platform::Seconds(dealPauseBetweenCards);
        }
    }
}

void CardsToDealUI::AnimateUICardToPlayerHand(int index) {
    UICard& view = *uiCards[static_cast<std::size_t>(index)];
    UIPlayer& owner = *view.Owner();
    platform::Transform& card = view.transform();
    // Puts the flying card above the rest of the stack.
    card.SetAsLastSibling();
    view.EnableCardImage(UICard::kShadow, true);
    // The target is read once, at launch. Every card flies for the same time, so cards arrive in
    // the order they left.
    TransformTweens::Move(card, owner.GetHandContainer().transform().position(), dealTime)
        .OnComplete([this, &view, &owner, index] {
            owner.ReceiveCardFromDeck(view);
            CardInPlayerHand(index);
        });
    // The card reaches its hand size in the first quarter of the flight, 0.075 of 0.3 seconds.
    const float scale = owner.CardScaleIn(card.parent());
    TransformTweens::Scale(card, {scale, scale, 1.0f}, dealTime / 4.0f)
        .SetEase(platform::Ease::InQuart);
    // Other seats' cards keep their backs showing. For the human the turn starts at 0.15 seconds
    // and the back is hidden at 0.25, while the card is edge-on and before it lands at 0.3.
    if (dynamic_cast<const UIHumanPlayer*>(&owner) == nullptr)
        return;
    // The human's card turns face up on its way.
    platform::Tweens::NewSequence()
        .AppendInterval(dealTime / 2.0f)
        .Append(TransformTweens::LocalRotate(card, kEdgeOn, dealTime / 3.0f)
                    .SetEase(platform::Ease::OutQuart))
        .AppendCallback([&view] { view.EnableCardImage(UICard::kBack, false); })
        .Append(TransformTweens::LocalRotate(card, platform::Vector3::Zero(), dealTime / 3.0f)
                    .SetEase(platform::Ease::InQuart));
}

void CardsToDealUI::CardInPlayerHand(int index) {
    // Both deal orders launch the highest index last, so its arrival means every other card is
    // already in its hand.
    if (index != static_cast<int>(uiCards.size()) - 1)
        return;
    SoundManager::PlaySoundAndForget(SoundNames::DEAL_END);
    for (UIPlayer* seat : uIPlayers)
        seat->CardsLayout().Populate();
    // Must follow the loop above, which needs uIPlayers. Views still under the container are
    // destroyed here, so the seats must have taken theirs out by now.
    Reset();
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_DEALING_ANIMATION_COMPLETE, this);
    gameObject().SetActive(false);
}
