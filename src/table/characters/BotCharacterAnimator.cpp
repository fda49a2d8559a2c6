/*
 * Drives a portrait as a small state machine. While Idle, Update counts towards a drawn interval
 * and then shuts the eyes; in the other expressions it counts towards expressionTime and then
 * calls Blink(false), which leads back to Idle. Every change passes through ShowExpression, which
 * restarts the expression clock, so a new face replaces the current one at once.
 */
#include "table/characters/BotCharacterAnimator.h"

#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace {

// A portrait may lack a picture, such as the glasses, so an unset reference is skipped.
void Show(const platform::ObjectRef<platform::Image>& image, bool shown) {
    if (image)
        image->SetEnabled(shown);
}

}  // namespace

void BotCharacterAnimator::Awake() {
    struct Part {
        std::string_view name;
        platform::ObjectRef<platform::Image>* image;
    };
    // Pairs each object name with the address of the field it fills, so the loop below can assign
    // through the pointer.
    const Part parts[] = {
        {"Body", &body},       {"HeadIdle", &headIdle},     {"HeadHappy", &headHappy},
        {"HeadSad", &headSad}, {"EyelidLeft", &eyelidLeft}, {"EyelidRight", &eyelidRight},
        {"Glasses", &glasses}};
    // The last image of a name wins.
    for (platform::Image* image : gameObject().GetComponentsInChildren<platform::Image>(true)) {
        for (const Part& part : parts) {
            if (image->gameObject().name() == part.name)
                *part.image = image;
        }
    }
    DrawBlinkInterval();
    Blink(false);
}

void BotCharacterAnimator::Update() {
    const float dt = platform::Time::deltaTime();
    // Only this branch advances the blink clock, so it pauses during a face. With an interval of 7
    // seconds, 5 idle seconds before a happy face leave about 2 more after it.
    if (_expression == CharacterExpression::Idle) {
        accumTime += dt;
        if (accumTime > _blinkTimeInterval) {
            Blink(true);
            DrawBlinkInterval();
            accumTime = 0.0f;
        }
        return;
    }
    expressionAccumTime += dt;
    if (expressionAccumTime > expressionTime)
        Blink(false);
}

void BotCharacterAnimator::Blink(bool closed) {
    // The duration matters only when closing: Update does not read expressionTime while Idle.
    ShowExpression(closed ? CharacterExpression::Blinking : CharacterExpression::Idle,
                   kBlinkSeconds);
    Show(headIdle, true);
    Show(headHappy, false);
    Show(headSad, false);
    Show(glasses, true);
    Show(eyelidLeft, closed);
    Show(eyelidRight, closed);
}

void BotCharacterAnimator::Happy(float time) {
    ShowExpression(CharacterExpression::Happy, time);
}

void BotCharacterAnimator::Sad(float time) {
    ShowExpression(CharacterExpression::Sad, time);
}

void BotCharacterAnimator::ShowExpression(CharacterExpression expression, float time) {
    _expression = expression;
    expressionTime = time;
    expressionAccumTime = 0.0f;
    // Blink sets the pictures for these two states itself, right after this call.
    if (expression == CharacterExpression::Idle || expression == CharacterExpression::Blinking)
        return;
    Show(eyelidLeft, false);
    Show(eyelidRight, false);
    Show(headIdle, false);
    Show(glasses, false);
    Show(headHappy, expression == CharacterExpression::Happy);
    Show(headSad, expression == CharacterExpression::Sad);
}

// A random value of 0.5 gives 6 + 0.5 * 3 = 7.5 seconds.
void BotCharacterAnimator::DrawBlinkInterval() {
    // The engine's generator: a blink must never take a tournament draw.
    _blinkTimeInterval =
        kMinBlinkInterval + platform::Random::Value() * (kMaxBlinkInterval - kMinBlinkInterval);
}
