#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/MulticastCallback.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Vector3.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class PlayerScoreTracking;

namespace platform {
class CanvasGroup;
class RectTransform;
}  // namespace platform

// A seat's line in the round summary: its rank medal and its hearts total. It drops into
// place when its turn comes, flashes the total when a heart or the queen lands on the
// medal, and hands its medal to another element when the ranks change: the medal
// pictures travel with the ranks. Needs a group alpha on its object (added if missing).
class SummaryUIElement : public platform::Component {
public:
    // The scene objects of the element; both are required.
    struct Parts {
        platform::Image* medalImage = nullptr;
        platform::Text* heartsGameTotal = nullptr;
        // The medal pictures by rank, first place first.
        std::vector<std::string> medalsRank;
    };

    // Raised when the total shows its new value; when this element's medal has reached
    // the element it was sent to.
    MulticastCallback<> OnMedalTextUpdated;
    MulticastCallback<> OnMedalSwaped;

    // Set by the table scene once the element is in place: its place is read then.
    void SetParts(const Parts& parts);

    // Shows the element for a new summary, transparent and one element height above its
    // place: the hand's points (nothing in the first hand) and, when the rank is unchanged,
    // its medal.
    void SetInfo(const PlayerScoreTracking& tracking, int round);
    // Drops into place and fades in, with the sound of the `index`-th medal; `onArrived`
    // runs when it is in place.
    void AnimateAppear(int index, std::function<void()> onArrived);
    // Fades the total over to `finalValue` through a flashing copy; OnMedalTextUpdated is
    // raised once the copy is in.
    void UpdateAndAnimateMedalText(int finalValue);
    // Flies this element's medal picture to `target`'s medal over 0.6 s, with the
    // `counter`-th swap sound; there it becomes the target's new medal, and
    // OnMedalSwaped is raised.
    void SendMedalTo(SummaryUIElement& target, int counter);
    // Lands a medal still in flight at once.
    void FinishMedalFlight();
    // Takes the medal received in a swap as its own, showing the picture of its rank.
    void CompleteMedalSwap();

    platform::RectTransform& MedalTransform() const;
    const std::string& TotalText() const { return heartsGameTotal->text(); }
    // The picture its medal shows.
    const std::string& MedalSprite() const { return medalImage->sprite(); }

private:
    // The element's group alpha, added when the scene gave it none.
    platform::CanvasGroup& Group() const;
    platform::Text& TotalCopy();
    void ShowRankMedal() const;

    platform::ObjectRef<platform::Image> medalImage;
    platform::ObjectRef<platform::Text> heartsGameTotal;
    std::vector<std::string> medalsRank;
    platform::Vector3 originalPosition;
    platform::ObjectRef<platform::Text> heartsGameTotalCopy;
    int previousPosition = -1;
    platform::ObjectRef<platform::Image> newMedalImage;
};
