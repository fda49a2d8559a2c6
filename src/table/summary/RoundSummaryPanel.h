#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/UtilityLogging.h"

class RulesController;
class InGameFtue;
class UIPlayer;

// The end-of-hand summary. Its title drops in; then one element per seat, best first,
// falls into place; each seat's heart (and queen) flies into its medal and updates the
// total; once every total is in, medals fly between the seats whose rank changed and the
// human's place bonus shows. The time bar closes the panel by itself unless the button
// does first; closing sends "OnResetScoreTracking" then "OnNextRoundRequested", once.
class RoundSummaryPanel : public platform::Component {
public:
    // The scene objects of the panel; all but the human's container are required.
    struct Parts {
        platform::Button* nextRoundButton = nullptr;
        platform::Text* roundName = nullptr;
        // Shrinks across to nothing while the panel waits.
        platform::Image* fillTime = nullptr;
        // Raised while the summary shows, down again when it closes.
        platform::RectTransform* humanPlayerContainer = nullptr;
        platform::Text* buttonText = nullptr;
    };

    static inline Utility::ConditionalDebug DEBUG_ROUNDSUMMARYPANEL{true, "RoundSummaryPanel"};

    // Set once by the table scene before the panel opens; the button closes the panel.
    void SetParts(const Parts& parts);
    // The match's rules: the number of hands in the title.
    void SetRulesController(const RulesController& rulesController);

    // Opens the summary of hand `round` (0 = first) for the seats in rank order, best
    // first.
    void SetPanel(const std::vector<UIPlayer*>& orderedSeats, int round, bool isLastRound);
    // Closes the panel and asks for the next hand; a closed panel ignores it.
    void OnNextRoundButton();

private:
    void AnimateTitle();
    void TriggerPlayersMedalsAnimation(int index);
    void RaiseHumanPlayerContainer();
    platform::RectTransform* HumanPlayerContainer() const;
    void SubscribeToSeats(bool subscribe);
    void OnSeatReadyToSwapMedals();
    void SwapMedals();
    void OnSeatMedalSwapped();
    // The place's bonus: a flyout, or the first time its tutorial, which holds the
    // summary's time while it shows.
    void TriggerFlyoutRankBonus();
    // False when the user has seen it or there is no tutorial to show.
    bool ShowRankBonusTutorial(const std::string& title);
    void OnRankBonusTutorialClosed(InGameFtue& panel);

    platform::ObjectRef<platform::Button> nextRoundButton;
    platform::ObjectRef<platform::Text> roundName;
    platform::ObjectRef<platform::Image> fillTime;
    // Its object: a rectangle is not a scene object of its own.
    platform::ObjectRef<platform::GameObject> _humanPlayerContainer;
    float _humanPlayerContainerVerticalMovement = 80.0f;
    platform::ObjectRef<const RulesController> _rulesController;
    std::string _buttonTextWhenGameIsOver = "CONTINUE";
    platform::ObjectRef<platform::Text> _buttonText;
    std::vector<UIPlayer*> previousOrderedPlayers;
    std::vector<UIPlayer*> currentOrderedPlayers;
    bool isLastRound = false;
    platform::Tween fillTimeButton;
    int swapMedalsCounter = 0;
    // The hand on show, and whether the panel still waits to close.
    int _round = 0;
    bool _open = false;
    int _seatsReadyToSwap = 0;
    // Where the title rests, read when the parts are set.
    platform::Vector2 _titleHome;
};
