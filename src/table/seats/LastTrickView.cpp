/*
 * Remembers the cards of the trick collected last and shows them on request. A collected trick
 * replaces the stored one, reveals the pile button and refreshes an open panel; the button opens
 * the panel, and a press while it is open closes it. The round's results clear the trick and hide
 * it all. Visibility is read from the panel object itself, so no second flag has to be kept in
 * step.
 */
#include "table/seats/LastTrickView.h"

#include "engine/BasePlayer.h"
#include "engine/EventCallback.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/CardTrickResult.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "table/cards/UICardGenerator.h"
#include "table/seats/UIPlayer.h"

void LastTrickView::SetParts(const Parts& parts) {
    _pileButton = parts.pileButton;
    _dismissArea = parts.dismissArea;
    _panel = parts.panel;
    _spots = parts.spots;
}

void LastTrickView::Awake() {
    _pileButton->onClick.AddListener([this] { Show(); });
    _pileButton->gameObject().SetActive(false);
    Hide();
    Subscribe(true);
}

void LastTrickView::OnDestroy() {
    Subscribe(false);
}

void LastTrickView::Subscribe(bool subscribe) {
    EventSystemHandler::Instance().SetSubscribed(
        subscribe,
        {{EventsIDs::ON_PUT_CARDS_IN_DISCARD_PILE,
          EventCallback::Bind<&LastTrickView::OnTrickCollected>(this)},
         {EventsIDs::ON_ROUND_RESULTS, EventCallback::Bind<&LastTrickView::OnHandOver>(this)}});
}

bool LastTrickView::IsShowing() const {
    return _panel->activeSelf();
}

void LastTrickView::Show() {
    if (_trick.empty())
        return;
    Fill();
    _panel->SetActive(true);
    _dismissArea->SetActive(true);
}

void LastTrickView::Fill() {
    // Places are cleared first, since a seat without a card in this trick would otherwise keep an
    // earlier face.
    for (const Spot& spot : _spots)
        spot.card->gameObject().SetActive(false);
    for (const Shown& card : _trick) {
        // The index was taken from this same list when the trick was stored, so the spots must not
        // change while a trick is held.
        const Spot& spot = _spots[card.spot];
        spot.card->SetSprite(card.sprite);
        spot.card->gameObject().SetActive(true);
        spot.highlight->SetEnabled(card.won);
    }
}

void LastTrickView::Hide() {
    _panel->SetActive(false);
    _dismissArea->SetActive(false);
}

void LastTrickView::OnPointerDown(const platform::PointerEventData&) {
    // While hidden a press changes nothing: the pile's button opens the trick on release.
    if (IsShowing())
        Hide();
}

void LastTrickView::OnTrickCollected(const void*, const IEventInfo* info) {
    const auto* result = dynamic_cast<const CardTrickResult*>(info);
    if (result == nullptr)
        return;
    _trick.clear();
    for (const auto& [player, card] : result->CardsPlayed) {
        // A card goes to the spot whose seat has its player; without such a spot it is left out,
        // and if no card matches, the button is hidden again.
        for (std::size_t spot = 0; spot < _spots.size(); ++spot) {
            if (_spots[spot].seat->Player() == player) {
                // The sprite's name is stored instead of the card, so the view holds no reference
                // to the engine's cards after the event.
                _trick.push_back(
                    {spot, UICardGenerator::GetCardSpriteName(*card), player == result->Winner});
            }
        }
    }
    _pileButton->gameObject().SetActive(HasTrick());
    // The panel's title says "last": it stays true.
    if (IsShowing())
        Fill();
}

void LastTrickView::OnHandOver(const void*, const IEventInfo*) {
    _trick.clear();
    Hide();
    _pileButton->gameObject().SetActive(false);
}
