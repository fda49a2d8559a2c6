/*
 * Drives one tutorial panel during a match. SetParts supplies its pieces, ActivateTutorial shows
 * it and fills in the rule's value, and the other setters adjust the arrow or the texts for
 * particular moments. Closing goes through deactivation: the confirm button and the end of the
 * arrow's fade call Hide, and OnDisable then stops the fade and raises OnFtueClosed.
 */
#include "table/tutorials/InGameFtue.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/NumberFormat.h"
#include "table/tutorials/FTUEVariableText.h"

namespace {

// How far from the golden opponent's display the arrow starts, towards the table's middle.
constexpr float kArrowReach = 170.0f;
// The arrow's picture points down.
constexpr float kArrowPictureDegrees = -90.0f;
constexpr int kFirstMultiplier = 2;

}  // namespace

void InGameFtue::SetParts(const Parts& parts) {
    confirmButton = parts.confirmButton;
    arrow = parts.arrow;
    altenativeText1 = parts.altenativeText1;
    altenativeText2 = parts.altenativeText2;
    altenativeText3 = parts.altenativeText3;
    _goldenPlayerCopy = parts.goldenPlayerCopy;
    tutorialBlocker = parts.tutorialBlocker;
    _tutorialMoment = parts.tutorialMoment;
}

void InGameFtue::Start() {
    if (platform::Button* button = confirmButton.Get())
        button->onClick.AddListener([this] { Hide(); });
}

void InGameFtue::Hide() {
    gameObject().SetActive(false);
}

void InGameFtue::OnDisable() {
    // The fade's completion calls Hide, so it must not run on after the panel has closed.
    _arrowFade.Kill();
    // Torn down with its scene, it closes nothing: the manager goes too.
    if (gameObject().IsDestroyRequested())
        return;
    OnFtueClosed.Invoke(*this);
}

void InGameFtue::ActivateTutorial(const RulesController* rules) {
    gameObject().SetActive(true);
    // Without rules the text keeps what it shows; the defaults are not used here.
    if (rules != nullptr)
        SetScoreTextValues(*rules);
}

void InGameFtue::SetScoreTextValues(const RulesController& rules) {
    // Fills one text only, by the panel's own moment and not by the text's tutorialMoment.
    if (FTUEVariableText* text = gameObject().GetComponentInChildren<FTUEVariableText>())
        text->ShowRuleValue(_tutorialMoment, &rules);
}

// The arrow's fade is the panel's timer: when it has faded out, the panel hides. With no arrow
// nothing would end it, so it hides at once.
void InGameFtue::SetTwoOfclubs(float x) {
    platform::Image* image = arrow.Get();
    if (image == nullptr) {
        Hide();
        return;
    }
    platform::Transform& place = image->transform();
    const platform::Vector3 local = place.localPosition();
    place.SetLocalPosition({x, local.y, local.z});
    // An earlier fade may have left the arrow partly or fully transparent.
    platform::Color color = image->color();
    color.a = 1.0f;
    image->SetColor(color);
    _arrowFade.Kill();
    _arrowFade =
        platform::UiTweens::Fade(*image, 0.0f, kArrowFadeSeconds).OnComplete([this] { Hide(); });
}

void InGameFtue::SetGoldenPlayer(const platform::GameObject& trickDisplay) {
    platform::GameObject* copy = _goldenPlayerCopy.Get();
    if (copy == nullptr)
        return;
    const platform::Vector3 seat = trickDisplay.transform().position();
    copy->transform().SetPosition(seat);
    copy->SetActive(true);
    platform::Image* image = arrow.Get();
    if (image == nullptr)
        return;
    // From the seat towards the middle of the panel, then turned back at the seat.
    const platform::Vector3 middle = transform().position();
    // With the seat 300 above the middle, the direction is (0, -1) and the arrow lands 130 above
    // the middle. Pointing back at the seat is 90 degrees; less the picture's -90 that gives a
    // turn of 180, so the downward picture points up.
    platform::Vector3 towards = middle - seat;
    const float length = std::hypot(towards.x, towards.y);
    // A seat exactly at the middle has no direction; the check avoids dividing by zero and leaves
    // the arrow on the seat.
    if (length > 0.0f)
        towards = towards * (1.0f / length);
    image->transform().SetPosition(seat + towards * kArrowReach);
    const float pointing = std::atan2(-towards.y, -towards.x) * 180.0f / std::numbers::pi_v<float>;
    image->transform().SetLocalEulerAngles({0.0f, 0.0f, pointing - kArrowPictureDegrees});
}

void InGameFtue::SetRankBonus(const std::string& text) {
    if (platform::Text* label = altenativeText3.Get())
        label->SetText(text);
}

void InGameFtue::SetScoresModificators(int scoreToAdd, int finalCurrentScore, int multiplier) {
    if (platform::Text* total = altenativeText1.Get())
        total->SetText(Utility::FormatN0(finalCurrentScore));
    if (platform::Text* change = altenativeText2.Get()) {
        std::string text = Utility::FormatSigned(scoreToAdd);
        // A change of 50 with multiplier 2 reads "+50x2"; with multiplier 1 it stays "+50".
        if (multiplier >= kFirstMultiplier)
            text += "x" + std::to_string(multiplier);
        change->SetText(text);
    }
}
