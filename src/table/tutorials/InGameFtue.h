#pragma once

#include <string>

#include "engine/MulticastCallback.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "rules/TutorialMoments.h"

class RulesController;

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

// One in-game tutorial panel, for one moment; the manager shows it. Its confirm button
// hides it, and whenever it is hidden it raises OnFtueClosed. The panel's parts are set
// before it wakes; any may be missing.
class InGameFtue : public platform::Component {
public:
    // How far the panel keeps the player's touches from the table: kNoBlocker lets them
    // through (the two of clubs must be played under it), kFullBlocker stops them all
    // but the panel's own button.
    static constexpr int kNoBlocker = 0;
    static constexpr int kFullBlocker = 1;
    static constexpr float kArrowFadeSeconds = 1.5f;

    struct Parts {
        platform::Button* confirmButton = nullptr;
        platform::Image* arrow = nullptr;
        platform::Text* altenativeText1 = nullptr;
        platform::Text* altenativeText2 = nullptr;
        platform::Text* altenativeText3 = nullptr;
        // Where the golden opponent's trick display is shown over the blocker.
        platform::GameObject* goldenPlayerCopy = nullptr;
        int tutorialBlocker = kFullBlocker;
        TutorialMoments tutorialMoment = TutorialMoments::None;
    };

    MulticastCallback<InGameFtue&> OnFtueClosed;

    void SetParts(const Parts& parts);
    int TutorialBlocker() const { return tutorialBlocker; }
    TutorialMoments tutorialMoment() const { return _tutorialMoment; }
    // The confirm button, null when the panel has none (it hides by itself).
    platform::Button* ConfirmButton() const { return confirmButton.Get(); }

    // Shows the panel with the rule's value of its moment, when it has rules to read.
    void ActivateTutorial(const RulesController* rules);
    // The arrow at the two of clubs, `x` along the human's fan: it fades out, then the
    // panel hides.
    void SetTwoOfclubs(float x);
    // The golden opponent's trick display (its heart) brought over the panel, where it
    // is, with the arrow pointing at it.
    void SetGoldenPlayer(const platform::GameObject& trickDisplay);
    // The place's bonus title, "1st Place Bonus".
    void SetRankBonus(const std::string& text);
    // The score after the change and the change itself: "+50", or "+50x2" for two cards.
    void SetScoresModificators(int scoreToAdd, int finalCurrentScore, int multiplier);

protected:
    void Start() override;
    void OnDisable() override;

private:
    void SetScoreTextValues(const RulesController& rules);
    void Hide();

    platform::ObjectRef<platform::Button> confirmButton;
    platform::ObjectRef<platform::Image> arrow;
    platform::ObjectRef<platform::Text> altenativeText1;
    platform::ObjectRef<platform::Text> altenativeText2;
    platform::ObjectRef<platform::Text> altenativeText3;
    platform::ObjectRef<platform::GameObject> _goldenPlayerCopy;
    int tutorialBlocker = kFullBlocker;
    TutorialMoments _tutorialMoment = TutorialMoments::None;
    platform::Tween _arrowFade;
};
