#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "table/seats/CharacterExpression.h"

namespace platform {
class Image;
}

// A bot's portrait come alive: it blinks every 6 to 9 seconds and, when told, shows a
// happy or sad face for a while. Its pictures are the portrait's images named "Body",
// "HeadIdle", "HeadHappy", "HeadSad", "EyelidLeft", "EyelidRight" and, for a character
// who wears them, "Glasses".
class BotCharacterAnimator : public platform::Component {
public:
    static constexpr float kMinBlinkInterval = 6.0f;
    static constexpr float kMaxBlinkInterval = 9.0f;
    // How long the eyes stay shut.
    static constexpr float kBlinkSeconds = 0.4f;

    // The character's name, shown on its seat.
    const std::string& characterName() const { return _characterName; }
    void SetCharacterName(std::string name) { _characterName = std::move(name); }

    CharacterExpression expression() const { return _expression; }
    float blinkTimeInterval() const { return _blinkTimeInterval; }

    // Eyes shut (Blinking) or open (Idle): the idle head and the glasses show, the
    // other heads hide.
    void Blink(bool closed);
    // The face for `time` seconds, then back to idle.
    void Happy(float time);
    void Sad(float time);

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowExpression(CharacterExpression expression, float time);
    void DrawBlinkInterval();

    std::string _characterName;
    platform::ObjectRef<platform::Image> body;
    platform::ObjectRef<platform::Image> headIdle;
    platform::ObjectRef<platform::Image> headHappy;
    platform::ObjectRef<platform::Image> headSad;
    platform::ObjectRef<platform::Image> eyelidLeft;
    platform::ObjectRef<platform::Image> eyelidRight;
    platform::ObjectRef<platform::Image> glasses;
    CharacterExpression _expression = CharacterExpression::Idle;
    float _blinkTimeInterval = kMinBlinkInterval;
    float accumTime = 0.0f;
    float expressionTime = 0.0f;
    float expressionAccumTime = 0.0f;
};
