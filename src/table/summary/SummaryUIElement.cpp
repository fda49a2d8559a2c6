/*
 * Runs one seat's element through a round summary as a chain of tweens. SetInfo resets it and
 * parks it above its place, AnimateAppear drops it, UpdateAndAnimateMedalText crossfades the
 * total, and SendMedalTo and CompleteMedalSwap exchange medals between elements. SetParts has to
 * come first, because the other steps use the parts and the resting position it stores. The rank
 * kept in previousPosition links the steps: SetInfo stores it and ShowRankMedal picks the picture
 * by it.
 */
#include "table/summary/SummaryUIElement.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenSequence.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiObject.h"
#include "rules/PlayerScoreTracking.h"
#include "rules/RulesDefaults.h"
#include "services/NumberFormat.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"

using platform::TransformTweens;
using platform::Tweens;
using platform::UiTweens;
using platform::Vector3;

namespace {

constexpr float kTotalFlashScale = 3.0f;
constexpr float kMedalSwapTime = 0.6f;

float AnimationTime() {
    return RulesDefaults::defaultRoundSummaryAnimationTime();
}

// Goes through a copy of the colour so that red, green and blue stay as they are.
void SetAlpha(platform::Graphic& graphic, float alpha) {
    platform::Color color = graphic.color();
    color.a = alpha;
    graphic.SetColor(color);
}

// The `number`-th (from 1) sound of `sounds`; none beyond them.
template <std::size_t N>
void PlayNumbered(const std::array<std::string_view, N>& sounds, int number) {
    // The lower bound also keeps number - 1 from wrapping to a huge index in the cast.
    if (number >= 1 && number <= static_cast<int>(N))
        SoundManager::PlaySoundAndForget(sounds[static_cast<std::size_t>(number - 1)]);
}

}  // namespace

void SummaryUIElement::SetParts(const Parts& parts) {
    medalImage = parts.medalImage;
    heartsGameTotal = parts.heartsGameTotal;
    medalsRank = parts.medalsRank;
    // SetInfo offsets from this place and AnimateAppear returns to it, so reading it while the
    // element is raised would shift both.
    originalPosition = transform().localPosition();
}

platform::CanvasGroup& SummaryUIElement::Group() const {
    if (auto* group = gameObject().GetComponent<platform::CanvasGroup>())
        return *group;
    return gameObject().AddComponent<platform::CanvasGroup>();
}

void SummaryUIElement::SetInfo(const PlayerScoreTracking& tracking, int round) {
    gameObject().SetActive(true);
    // Whatever an earlier summary left running ends here.
    Tweens::Kill(*this);
    // The appear sequence is killed through this element, its target; the total's own fade is
    // killed through the text.
    Tweens::Kill(*heartsGameTotal);
    if (platform::Text* copy = heartsGameTotalCopy.Get())
        copy->gameObject().SetActive(false);
    SetAlpha(*heartsGameTotal, 1.0f);
    // Rounds count from 0 here, so the first hand shows "0" whatever the tracking holds.
    heartsGameTotal->SetText(round == 0 ? "0" : Utility::FormatN0(tracking.HeartsInCurrentHand()));

    const int rank = tracking.PlayerRoundRank();
    // A changed rank keeps the old medal until the swap brings the new one.
    const bool sameRank = previousPosition < 0 || rank == previousPosition;
    // Stored even when the medal is not changed yet: going from rank 2 to rank 0, the picture of
    // rank 2 stays until CompleteMedalSwap shows medalsRank[0].
    previousPosition = rank;
    if (sameRank)
        ShowRankMedal();

    Group().SetAlpha(0.0f);
    const float height = platform::RectTransform::Of(gameObject()).rect().height;
    transform().SetLocalPosition(originalPosition + Vector3{0.0f, height, 0.0f});
}

// Ranks count from 0 into medalsRank; a rank without a picture leaves the present sprite in place.
void SummaryUIElement::ShowRankMedal() const {
    platform::Image* medal = medalImage.Get();
    if (medal != nullptr && previousPosition >= 0 &&
        previousPosition < static_cast<int>(medalsRank.size()))
        medal->SetSprite(medalsRank[static_cast<std::size_t>(previousPosition)]);
}

void SummaryUIElement::AnimateAppear(int index, std::function<void()> onArrived) {
    const float time = AnimationTime();
    // With a time of 1.2 s the move ends at 0.6 s, the sound plays at 0.3 s and the fade runs from
    // 0.3 to 0.7 s, so onArrived comes shortly before the element is fully opaque.
    Tweens::NewSequence()
        .Insert(0.0f, TransformTweens::LocalMove(transform(), originalPosition, time / 2.0f))
        .Insert(time / 4.0f, UiTweens::Fade(Group(), 1.0f, time / 3.0f))
        .InsertCallback(time / 4.0f,
                        [index] { PlayNumbered(SoundNames::MEDAL_APPEARS, index + 1); })
        .InsertCallback(time / 2.0f, std::move(onArrived))
        .SetTarget(*this);
}

void SummaryUIElement::UpdateAndAnimateMedalText(int finalValue) {
    const float time = AnimationTime();
    platform::Text& copy = TotalCopy();
    const std::string value = Utility::FormatN0(finalValue);
    copy.SetText(value);
    // A second update can come while the last one still runs; its fades and scaling would work
    // against the starting values set below.
    Tweens::Kill(*heartsGameTotal);
    Tweens::Kill(copy);
    Tweens::Kill(copy.transform());
    UiTweens::Fade(*heartsGameTotal, 0.0f, time / 2.0f);
    SetAlpha(copy, 0.0f);
    copy.transform().SetLocalScale(Vector3::One());
    copy.gameObject().SetActive(true);
    UiTweens::Fade(copy, 1.0f, time / 3.0f)
        .SetDelay(time / 4.0f)
        .OnComplete([self = platform::ObjectRef<SummaryUIElement>(this), value, time] {
            // The element or its copy may be gone by the time the fade completes, so both are
            // looked up again.
            SummaryUIElement* element = self.Get();
            platform::Text* copy =
                element == nullptr ? nullptr : element->heartsGameTotalCopy.Get();
            if (copy == nullptr)
                return;
            platform::Text& total = *element->heartsGameTotal;
            // Ends a fade that could still lower the alpha set to full here.
            Tweens::Kill(total);
            total.SetText(value);
            SetAlpha(total, 1.0f);
            TransformTweens::Scale(copy->transform(), Vector3::One() * kTotalFlashScale,
                                   time / 3.0f);
            UiTweens::Fade(*copy, 0.0f, time / 3.0f)
                .SetDelay(time / 4.0f)
                .OnComplete([copyRef = element->heartsGameTotalCopy] {
                    // Hidden rather than destroyed, so that TotalCopy can hand out the same object
                    // for the next update.
                    if (platform::Text* copy = copyRef.Get())
                        copy->gameObject().SetActive(false);
                });
            SoundManager::PlaySoundAndForget(SoundNames::NUMBER_FLASH);
            element->OnMedalTextUpdated.Invoke();
        });
}

// Made on first use and then kept. It shares the total's parent, anchors, pivot, position and
// size, so that the two texts lie exactly over each other during the crossfade.
platform::Text& SummaryUIElement::TotalCopy() {
    if (platform::Text* copy = heartsGameTotalCopy.Get())
        return *copy;
    const platform::Text& total = *heartsGameTotal;
    const platform::RectTransform& source = total.rectTransform();
    platform::GameObject& object =
        platform::CreateUiObject(source.parent()->gameObject(), "HeartsGameTotalCopy");
    platform::RectTransform& area = platform::RectTransform::Of(object);
    area.SetAnchorMin(source.anchorMin());
    area.SetAnchorMax(source.anchorMax());
    area.SetPivot(source.pivot());
    area.SetAnchoredPosition(source.anchoredPosition());
    area.SetSizeDelta(source.sizeDelta());
    auto& copy = object.AddComponent<platform::Text>();
    copy.SetFontSize(total.fontSize());
    copy.SetAlignment(total.alignment());
    copy.SetBold(total.bold());
    copy.SetColor(total.color());
    copy.SetRaycastTarget(false);
    object.SetActive(false);
    heartsGameTotalCopy = &copy;
    return copy;
}

// The landing fills only the receiver's newMedalImage. Its medalImage stays untouched until
// CompleteMedalSwap, so two elements can send to each other and land in either order without
// losing track of a picture.
void SummaryUIElement::SendMedalTo(SummaryUIElement& target, int counter) {
    PlayNumbered(SoundNames::MEDAL_SWAPS, counter);
    platform::RectTransform& destination = target.MedalTransform();
    // Read now: the target's own medal may leave its place before this one lands.
    const platform::ObjectRef<platform::GameObject> place = &destination.parent()->gameObject();
    TransformTweens::Move(medalImage->transform(), destination.position(), kMedalSwapTime)
        .OnComplete([self = platform::ObjectRef<SummaryUIElement>(this), medalRef = medalImage,
                     targetRef = platform::ObjectRef<SummaryUIElement>(&target), place] {
            platform::Image* medal = medalRef.Get();
            SummaryUIElement* receiver = targetRef.Get();
            if (medal != nullptr && receiver != nullptr && place) {
                medal->transform().SetParent(&place->transform(), true);
                medal->transform().SetAsFirstSibling();
                receiver->newMedalImage = medal;
            }
            // Raised even when the receiver is gone, so that whoever counts the landings is not
            // left waiting.
            if (SummaryUIElement* sender = self.Get())
                sender->OnMedalSwaped.Invoke();
        });
}

// Completes the move instead of just stopping it, so that the landing step of SendMedalTo still
// hands the medal over.
void SummaryUIElement::FinishMedalFlight() {
    if (platform::Image* medal = medalImage.Get())
        Tweens::Kill(medal->transform(), true);
}

// Belongs after the landing, which is what fills newMedalImage. Without a received medal the
// element keeps its own and only refreshes the picture; clearing the field stops a later call from
// taking the same medal again.
void SummaryUIElement::CompleteMedalSwap() {
    if (newMedalImage) {
        medalImage = newMedalImage;
        newMedalImage = nullptr;
    }
    ShowRankMedal();
}

platform::RectTransform& SummaryUIElement::MedalTransform() const {
    return medalImage->rectTransform();
}
