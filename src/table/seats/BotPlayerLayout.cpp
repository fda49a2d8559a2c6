/*
 * Rearranges the bot seats once at start, and only for a match of three. Each seat is paired by
 * name with a child of this object and copies its rectangle and scale, or is hidden when no such
 * child with a rectangle is found. The moved seats then get their arrows.
 */
#include "table/seats/BotPlayerLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "rules/RulesController.h"
#include "table/seats/TransformInfo.h"
#include "table/seats/UIPlayer.h"

namespace {

constexpr int kThreePlayers = 3;

// Either pointer may be null, so a scene can leave out a seat or an arrow.
void OverwriteArrow(UIPlayer* seat, platform::Image* arrow) {
    if (seat != nullptr && arrow != nullptr)
        seat->OverwriteArrow(*arrow);
}

}  // namespace

void BotPlayerLayout::Start() {
    if (_parts.rules == nullptr || _parts.rules->players_Amount() != kThreePlayers)
        return;
    for (UIPlayer* seat : _parts.botSeats) {
        platform::GameObject& seatObject = seat->gameObject();
        const platform::Transform* place = transform().Find(seatObject.name());
        const platform::RectTransform* placeRect =
            place != nullptr ? platform::RectTransform::Find(place->gameObject()) : nullptr;
        if (placeRect == nullptr) {
            seatObject.SetActive(false);
            continue;
        }
        platform::RectTransform& seatRect = platform::RectTransform::Of(seatObject);
        TransformInfo::From(*placeRect).ApplyTo(seatRect);
        // The copied rectangle carries no scale, so it is set separately.
        seatRect.SetLocalScale(placeRect->localScale());
    }
    OverwriteArrow(_parts.botMovedToTheLeft, _parts.arrowForTheBotOnTheLeft);
    OverwriteArrow(_parts.botMovedToTheRight, _parts.arrowForTheBotOnTheRight);
}
