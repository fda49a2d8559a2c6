/*
 * Keeps a seat's cards and moves their views between deck, hand, trick and discard pile.
 * Membership lives in a map from card to view and a list in order of arrival, which AddCard and
 * RemoveCard change together; the views' parents and the fan layout are changed separately.
 * Passing removes cards from the giver before the flight and adds them to the receiver after the
 * last one lands. A played card stays in the seat's records until the winner's seat collects it.
 * SetUp has to run before play, since Landed reports through the player it stores.
 */
#include "table/seats/UIPlayer.h"

#include <memory>
#include <stdexcept>

#include "ai/HeartsAIBrain.h"
#include "cards/Card.h"
#include "engine/BasePlayer.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/GlobalSettings.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"
#include "table/TableTimings.h"
#include "table/cards/FanCardsLayout.h"
#include "table/cards/UICard.h"
#include "table/characters/BotCharacterAnimator.h"
#include "table/drag/UICardDropArea.h"
#include "table/seats/TrickPlayerUI.h"
#include "table/seats/UIHumanPlayer.h"
#include "table/summary/SummaryUIElement.h"

namespace {

using platform::TransformTweens;
using platform::Vector3;
using TableTimings::T;

// A quarter turn about y shows the card as a line, so its picture can be swapped unseen.
constexpr Vector3 kEdgeOn{0.0f, 90.0f, 0.0f};
constexpr Vector3 kDealtCardPunch{0.5f, 0.5f, 0.0f};
constexpr int kDealtCardPunchVibrato = 10;
constexpr float kDealtCardPunchElasticity = 1.0f;
// The player who gives the queen away smiles this long.
constexpr float kQueenGiverSmileSeconds = 2.0f;
constexpr float kArrowSeconds = 0.5f;
// In world units, below its resting height.
constexpr float kArrowDrop = 2.0f;
constexpr platform::Color kArrowShown{1.0f, 1.0f, 1.0f, 1.0f};
constexpr platform::Color kArrowHidden{1.0f, 1.0f, 1.0f, 0.0f};

Vector3 UniformScale(float scale) {
    return {scale, scale, 1.0f};
}

bool IsHumanSeat(const UIPlayer& seat) {
    return dynamic_cast<const UIHumanPlayer*>(&seat) != nullptr;
}

// The arrow's drop in its parent's space.
float ArrowDropInLocalUnits(const platform::Image& arrow) {
    const platform::Transform* parent = arrow.transform().parent();
    const float scale = parent != nullptr ? parent->lossyScale().y : 1.0f;
    const float drop = kArrowDrop * TableTimings::kWorldUnit;
    // Under a parent scale of 0.5 the local drop is twice the world drop. A scale of 0 cannot be
    // divided by, so the drop is then used as it is.
    return scale != 0.0f ? drop / scale : drop;
}

}  // namespace

void UIPlayer::SetParts(const Parts& parts) {
    _discardPile = parts.discardPile;
    _scoreFlyoutSource = parts.scoreFlyoutSource;
    _selectedTrickCardContainer = parts.selectedTrickCardContainer;
    _handContainer = parts.handContainer;
    _trickPlayerUI = parts.trickPlayerUI;
    _roundSummaryElement = parts.roundSummaryElement;
    _arrow = parts.arrow;
    _nameText = parts.nameText;
}

void UIPlayer::Awake() {
    _aiBrain = gameObject().GetComponentInChildren<HeartsAIBrain>();
    if (_arrow) {
        _arrowStartingYPos = _arrow->transform().localPosition().y;
        _arrow->gameObject().SetActive(false);
    }
}

Vector3 UIPlayer::ScoreFlyoutSource() const {
    return _scoreFlyoutSource ? _scoreFlyoutSource->transform().position() : transform().position();
}

void UIPlayer::SetUp(const BasePlayer& player, UIController&) {
    _player = &player;
    characterAnimator = gameObject().GetComponentInChildren<BotCharacterAnimator>();
    if (_nameText)
        _nameText->SetText(characterAnimator ? characterAnimator->characterName() : player.Name());
    // Comes after _player is stored, because Reset asks it whether the seat is a golden opponent.
    Reset();
}

void UIPlayer::Reset() {
    _uiCards.clear();
    _cards.clear();
    _trickPlayerUI->Reset();
    // The display's own reset goes back to the normal heart, so the golden look has to be set
    // after it.
    if (_player != nullptr && _player->IsGoldenOpponent())
        _trickPlayerUI->SetGoldenOpponent(true);
    platform::Transform& pile = _discardPile->transform();
    for (int child = 0; child < pile.childCount(); ++child)
        platform::Destroy(pile.GetChild(child).gameObject());
}

ICardsLayout& UIPlayer::CardsLayout() const {
    return *_handContainer;
}

float UIPlayer::CardScaleIn(const platform::Transform* space) const {
    // Cancels the difference in world scale between the hand and the target space: a layout scale
    // of 0.8 in a hand scaled 1.5 is 1.2 in the world, which is 0.6 under a parent scaled 2. A
    // null space counts as scale 1, and a scale of 0 returns the world value.
    const float fan = CardsLayout().CardsScale() * _handContainer->transform().lossyScale().x;
    const float there = space != nullptr ? space->lossyScale().x : 1.0f;
    return there != 0.0f ? fan / there : fan;
}

UICard* UIPlayer::FindUICard(const Card& card) const {
    // The key is the card's address, so an equal card held in another object is not found.
    const auto found = _cards.find(&card);
    return found == _cards.end() ? nullptr : found->second;
}

UICard& UIPlayer::GetUICard(const Card& card) const {
    UICard* view = FindUICard(card);
    if (view == nullptr)
        throw std::logic_error("Player does not have the " + card.ToString());
    return *view;
}

void UIPlayer::AddCard(UICard& view) {
    _cards[view.card()] = &view;
    _uiCards.push_back(&view);
    HandleAddedCard(view);
}

void UIPlayer::RemoveCard(UICard& view) {
    _cards.erase(view.card());
    std::erase(_uiCards, &view);
    HandleRemovedCard(view);
}

void UIPlayer::ReturnCard(UICard& view) {
    view.transform().SetParent(&_handContainer->transform());
}

void UIPlayer::HandleAddedCard(UICard& view) {
    view.Interactable(false, SetCardsButton());
}

void UIPlayer::EnableCardBack(UICard& view) {
    view.EnableCardImage(UICard::kBack, !GlobalSettings::ShowOpponentsCards);
}

void UIPlayer::ReceiveCardFromDeck(UICard& view) {
    platform::Transform& hand = _handContainer->transform();
    view.transform().SetParent(&hand);
    // The card is already a child here and counts itself: joining four others, it goes to x = 5.
    view.transform().SetLocalPosition({static_cast<float>(hand.childCount()), 0.0f, 0.0f});
    if (hand.childCount() > 0)
        TransformTweens::PunchScale(hand.GetChild(hand.childCount() - 1), kDealtCardPunch,
                                    T() / 3.0f, kDealtCardPunchVibrato, kDealtCardPunchElasticity)
            .SetEase(platform::Ease::InOutQuart);
    AddCard(view);
}

// Takes the views out of this seat at once; in flight they have no owner and belong to neither
// hand. The target must outlive the flight, since the callback holds it by reference. An empty
// list starts no flight, so ReceiveCards does not run and no completion event is sent.
void UIPlayer::GiveCards(const std::vector<const Card*>& cards, UIPlayer& target,
                         UIPlayer& origin) {
    std::vector<UICard*> views;
    views.reserve(cards.size());
    for (const Card* card : cards) {
        UICard& view = GetUICard(*card);
        view.SetOwner(nullptr);
        RemoveCard(view);
        views.push_back(&view);
    }
    AnimatePassingCards(views, target, origin, [&target](const std::vector<UICard*>& arrived) {
        target.ReceiveCards(arrived);
    });
}

void UIPlayer::AnimatePassingCards(const std::vector<UICard*>& cards, UIPlayer& receiver,
                                   UIPlayer& giver, CardsCallback callback) {
    const bool flips = IsHumanSeat(receiver) || IsHumanSeat(giver);
    // Shared by the landing callbacks of the batch: with three cards it goes 3, 2, 1, 0, and the
    // last landing delivers them together.
    auto inFlight = std::make_shared<std::size_t>(cards.size());
    for (UICard* view : cards) {
        // Lifted first, because AnimateFlip measures the receiver's card scale against the parent
        // the card has in flight.
        LiftForFlight(*view);
        // A bot's fan closes up behind the cards; the human's are out of it already.
        CardsLayout().RemoveCard(*view);
        if (flips)
            AnimateFlip(*view, receiver);
        // The callback copies the list, because the caller's vector is gone by the time the cards
        // arrive.
        TransformTweens::Move(view->transform(), receiver.GetHandContainer().transform().position(),
                              T())
            .SetEase(platform::Ease::InQuad)
            .OnComplete([inFlight, callback, cards] {
                if (--*inFlight == 0)
                    callback(cards);
            });
    }
}

void UIPlayer::AnimateFlip(UICard& view, UIPlayer& receiver) {
    platform::Transform& card = view.transform();
    const Vector3 scale = UniformScale(receiver.CardScaleIn(card.parent()));
    // Turns edge-on in T/4, swaps the picture by the receiver's rule, then turns flat in T/4 while
    // scaling for T/2. It ends at 3T/4, before the flight of T is over.
    platform::Tweens::NewSequence()
        .Append(TransformTweens::LocalRotate(card, kEdgeOn, T() / 4.0f))
        .AppendCallback([&receiver, &view] { receiver.EnableCardBack(view); })
        .Append(TransformTweens::Scale(card, scale, T() / 2.0f))
        .Join(TransformTweens::LocalRotate(card, Vector3::Zero(), T() / 4.0f));
}

void UIPlayer::ReceiveCards(const std::vector<UICard*>& views) {
    for (UICard* view : views) {
        AddCard(*view);
        view->SetOwner(this);
        view->transform().SetParent(&_handContainer->transform());
    }
    CardsLayout().AddCards(views);
    // Sent once for the batch, after the records and the layout hold the new cards.
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_CARDS_PASSING_ANIMATION_COMPLETE,
                                                 this);
}

void UIPlayer::LiftForFlight(UICard& view) const {
    // The card goes two levels above the hand, out of the fan; a hand without a parent leaves it
    // with no parent at all.
    platform::Transform* hand = _handContainer->transform().parent();
    view.transform().SetParent(hand != nullptr ? hand->parent() : nullptr);
}

void UIPlayer::AnimateCard(UICard& view) {
    platform::Transform& card = view.transform();
    LiftForFlight(view);
    CardsLayout().RemoveCard(view);
    const Vector3 scale =
        UniformScale(SelectedTrickCardContainer().GetRectScale(view.rectTransform()));
    // The card turns over on its way: edge-on, its face shows.
    platform::Tweens::NewSequence()
        .Append(TransformTweens::LocalRotate(card, kEdgeOn, T() / 4.0f))
        .AppendCallback([&view] { view.EnableCardImage(UICard::kBack, false); })
        .Append(TransformTweens::LocalRotate(card, Vector3::Zero(), T() / 4.0f))
        .Join(TransformTweens::Scale(card, scale, T()))
        .InsertCallback(T() / 2.0f, [] {
            // At T/2 both quarter turns are done and the face lies flat.
            SoundManager::PlaySoundAndForget(SoundNames::OPPONENT_FLIP_CARD_AND_PLACE);
        });
    TransformTweens::Move(card, SelectedTrickCardContainer().transform().position(), T())
        .OnComplete([this, &view] { Landed(view); });
}

void UIPlayer::Landed(UICard& view) {
    // Attached before the decision is announced, so a listener that collects the trick at once
    // finds the card in its slot.
    SelectedTrickCardContainer().AttachCard(view);
    _player->OnDecisionMade.Invoke(*_player);
}

// Runs on the seat that collects the card; fromPlayer may be that same seat. The card takes T/2 to
// the middle and T to the pile. A negative leadWinner collects without calling back; with 0 or
// more the callback must be set, and it runs once the card has arrived.
void UIPlayer::PutCardsInDiscardPile(const Card& card, UIPlayer& fromPlayer,
                                     std::function<void(int)> callback, int leadWinner) {
    UICard& view = fromPlayer.GetUICard(card);
    fromPlayer.RemoveCard(view);
    // The slot is free for the next trick.
    if (fromPlayer.SelectedTrickCardContainer().Contains(view))
        fromPlayer.SelectedTrickCardContainer().DetachCard();
    platform::Transform& flying = view.transform();
    flying.SetParent(transform().parent());
    // A seat that collects its own queen has given it to nobody, so it does not smile.
    if (&fromPlayer != this && card.IsQueenOfSpades())
        fromPlayer.UpdateAnimationState(CharacterExpression::Happy, kQueenGiverSmileSeconds);
    // The trick gathers in the middle, then flies into the winner's pile.
    TransformTweens::LocalMove(flying, Vector3::Zero(), T() / 2.0f)
        .OnComplete([this, &view, callback = std::move(callback), leadWinner] {
            view.transform().SetParent(&_discardPile->transform());
            view.SetOwner(this);
            // Waits T/2 and fades for T/2, so the card vanishes just as the move of T ends.
            platform::UiTweens::Fade(view.canvasGroup(), 0.0f, T() / 2.0f).SetDelay(T() / 2.0f);
            TransformTweens::LocalMove(view.transform(), Vector3::Zero(), T())
                .SetEase(platform::Ease::OutBack)
                .OnComplete([&view, callback, leadWinner] {
                    // Hidden but kept in the pile, where the next Reset destroys it with the other
                    // children.
                    view.gameObject().SetActive(false);
                    if (leadWinner >= 0)
                        callback(leadWinner);
                });
        });
}

void UIPlayer::UpdateTrickUI(const PlayerScoreTracking& tracking) {
    _trickPlayerUI->UpdateInfo(tracking);
}

void UIPlayer::UpdateAnimationState(CharacterExpression expression, float duration) {
    if (!characterAnimator)
        return;
    if (expression == CharacterExpression::Happy)
        characterAnimator->Happy(duration);
    else if (expression == CharacterExpression::Sad)
        characterAnimator->Sad(duration);
}

void UIPlayer::SetArrowDisplay(bool show) {
    if (!_arrow)
        return;
    platform::Image& arrow = *_arrow;
    platform::Transform& place = arrow.transform();
    // Stops a hide still in progress; its completion would otherwise switch off an arrow just
    // shown again.
    platform::Tweens::Kill(place);
    platform::Tweens::Kill(arrow);
    const float lowered = _arrowStartingYPos - ArrowDropInLocalUnits(arrow);
    const Vector3 resting = place.localPosition();
    if (show) {
        arrow.gameObject().SetActive(true);
        arrow.SetColor(kArrowHidden);
        place.SetLocalPosition({resting.x, lowered, resting.z});
        platform::UiTweens::Tint(arrow, kArrowShown, kArrowSeconds);
        TransformTweens::LocalMove(place, platform::TweenAxis::Y, _arrowStartingYPos, kArrowSeconds)
            .SetEase(platform::Ease::OutCubic);
        return;
    }
    platform::UiTweens::Tint(arrow, kArrowHidden, kArrowSeconds);
    // A show cut short may have left the arrow partway, so it is put at its resting height before
    // it sinks.
    place.SetLocalPosition({resting.x, _arrowStartingYPos, resting.z});
    TransformTweens::LocalMove(place, platform::TweenAxis::Y, lowered, kArrowSeconds)
        .SetEase(platform::Ease::OutCubic)
        .OnComplete([&arrow] { arrow.gameObject().SetActive(false); });
}

void UIPlayer::OverwriteArrow(platform::Image& image) {
    _arrow = &image;
    // The image's present height becomes the resting height, so it has to be in its resting place
    // when passed in.
    _arrowStartingYPos = image.transform().localPosition().y;
}
