/*
 * Runs the end-of-hand summary as a chain in which the end of each animation starts the next.
 * SetPanel fills the panel and starts both the time bar and the title; the title's fade then leads
 * to the seats' elements, their totals, the medal swap and the place bonus. Seats report back
 * through callbacks, and two counters tell when the last total or medal has arrived. The bar or
 * the button can cut the chain at any point, so later steps check `_open`. The ranking is kept
 * between hands to find whose medal moves. SetParts has to run before SetPanel.
 */
#include "table/summary/RoundSummaryPanel.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "analytics/TrackingVarManager.h"
#include "engine/BasePlayer.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenAxis.h"
#include "platform/tween/TweenSequence.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Screen.h"
#include "rules/HumanPlayerScoreTraking.h"
#include "rules/RulesController.h"
#include "rules/TutorialProgress.h"
#include "services/ScreenTexts.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"
#include "services/UtilityText.h"
#include "table/flyouts/TextFlyoutManager.h"
#include "table/seats/UIPlayer.h"
#include "table/summary/SummaryUIElement.h"
#include "table/tutorials/InGameFtue.h"
#include "table/tutorials/InGameFtueManager.h"

using platform::TransformTweens;
using platform::Tweens;
using platform::UiTweens;
using platform::Vector3;

namespace {

constexpr const char* kTitle = "ROUND {0}/{1} COMPLETE";
constexpr const char* kPlaceBonus = " Place Bonus";
constexpr float kTitlePulse = 0.3f;
constexpr float kTitlePulseDelay = 0.2f;
constexpr float kHumanContainerMoveTime = 0.5f;

float SummaryTime() {
    return RulesDefaults::defaultRoundSummaryTime();
}

float AnimationTime() {
    return RulesDefaults::defaultRoundSummaryAnimationTime();
}

}  // namespace

void RoundSummaryPanel::SetParts(const Parts& parts) {
    nextRoundButton = parts.nextRoundButton;
    roundName = parts.roundName;
    fillTime = parts.fillTime;
    _humanPlayerContainer =
        parts.humanPlayerContainer == nullptr ? nullptr : &parts.humanPlayerContainer->gameObject();
    _buttonText = parts.buttonText;
    // Read before AnimateTitle first moves the title. Read at each opening instead, it could pick
    // up a position from the middle of the drop.
    _titleHome = roundName->rectTransform().anchoredPosition();
    nextRoundButton->onClick.AddListener([self = platform::ObjectRef<RoundSummaryPanel>(this)] {
        if (RoundSummaryPanel* panel = self.Get())
            panel->OnNextRoundButton();
    });
}

void RoundSummaryPanel::SetRulesController(const RulesController& rulesController) {
    _rulesController = &rulesController;
}

void RoundSummaryPanel::SetPanel(const std::vector<UIPlayer*>& orderedSeats, int round,
                                 bool isLastRound) {
    gameObject().SetActive(true);
    // Lets go of the seats from the last opening while the old list is still here; once it is
    // replaced, a seat missing from the new list could no longer be unsubscribed.
    SubscribeToSeats(false);
    _open = true;
    _round = round;
    if (TrackingVarManager* tracking = TrackingVarManager::Instance())
        tracking->SendEndOfRoundReport(round);
    this->isLastRound = isLastRound;

    // When no rules were handed in, the scene is searched and the result kept. If there are none
    // at all, the default number of rounds stands in.
    if (!_rulesController)
        _rulesController = platform::FindObjectOfType<RulesController>();
    const int rounds =
        _rulesController ? _rulesController->rounds_Amount() : RulesDefaults::defaultRoundsAmount();
    // Rounds count from 0 but are shown from 1: round 0 of 4 reads "ROUND 1/4 COMPLETE".
    roundName->SetText(Utility::FillPlaceholders(
        ScreenTexts::Get(kTitle), {std::to_string(round + 1), std::to_string(rounds)}));
    // The label goes by the number of rounds, so round 3 of 4 changes it (3 + 1 >= 4).
    // `isLastRound` decides only the closing sound and the log line.
    if (round + 1 >= rounds && _buttonText)
        _buttonText->SetText(ScreenTexts::Get(_buttonTextWhenGameIsOver));

    currentOrderedPlayers = orderedSeats;
    // A summary closed early may have counted some seats. Left over, that count would reach the
    // number of seats before every total was in.
    _seatsReadyToSwap = 0;
    for (UIPlayer* seat : currentOrderedPlayers)
        seat->SetSummaryUIElement(round);
    SubscribeToSeats(true);
    // The front seat is the best and the back seat the worst. A lone seat is both and gets the sad
    // face last; with no seats this is skipped.
    if (!currentOrderedPlayers.empty()) {
        currentOrderedPlayers.front()->UpdateAnimationState(CharacterExpression::Happy,
                                                            SummaryTime());
        currentOrderedPlayers.back()->UpdateAnimationState(CharacterExpression::Sad, SummaryTime());
    }

    fillTimeButton.Kill();
    platform::Transform& bar = fillTime->transform();
    bar.SetLocalScale(Vector3::One());
    // The bar stays full for the first half of the time and shrinks in the second: with 8 seconds,
    // it waits 4 and then empties over 4. Only the width goes to zero, and its end closes the
    // panel just as a press does.
    fillTimeButton = TransformTweens::Scale(bar, {0.0f, 1.0f, 1.0f}, SummaryTime() / 2.0f)
                         .SetDelay(SummaryTime() / 2.0f)
                         .SetEase(platform::Ease::InSine)
                         .OnComplete([self = platform::ObjectRef<RoundSummaryPanel>(this)] {
                             if (RoundSummaryPanel* panel = self.Get())
                                 panel->OnNextRoundButton();
                         });
    AnimateTitle();
}

void RoundSummaryPanel::AnimateTitle() {
    const float time = AnimationTime();
    platform::Text& title = *roundName;
    platform::RectTransform& area = title.rectTransform();
    // The fade runs on the text and the move on its rectangle, so both are stopped before a new
    // start.
    Tweens::Kill(title);
    Tweens::Kill(area);
    platform::Color color = title.color();
    color.a = 0.0f;
    title.SetColor(color);
    area.SetLocalScale({1.0f, 0.0f, 1.0f});
    // The title starts flat and half its height up, at its own resting top edge: a height of 100
    // puts it 50 above home. Growing while it moves down makes it unroll from that edge.
    area.SetAnchoredPosition(_titleHome + platform::Vector2{0.0f, area.rect().height / 2.0f});
    SoundManager::PlaySoundAndForget(SoundNames::ROUND_COMPLETE_TEXT);

    const float pulse = 1.0f + kTitlePulse;
    // With a time of 1 second: 0.5 to drop, a 0.2 pause, then 1 second up to 1.3 times the size
    // and 1 second back, since the second yoyo loop reverses the first.
    Tweens::NewSequence()
        .Append(TransformTweens::Scale(area, Vector3::One(), time / 2.0f))
        .Join(UiTweens::AnchoredMove(area, _titleHome, time / 2.0f))
        .AppendInterval(kTitlePulseDelay)
        .Append(TransformTweens::Scale(area, {pulse, pulse, 1.0f}, time)
                    .SetLoops(2, platform::LoopType::Yoyo))
        .SetTarget(area);
    // The elements wait for the fade, not for the sequence, so they begin to appear while the
    // title is still pulsing.
    UiTweens::Fade(title, 1.0f, time)
        .OnComplete([self = platform::ObjectRef<RoundSummaryPanel>(this)] {
            if (RoundSummaryPanel* panel = self.Get())
                panel->TriggerPlayersMedalsAnimation(0);
        });
}

// Each element's arrival calls this again with the next index. With four seats, indexes 0 to 3
// bring in the elements one after another, and index 4 starts all the totals together.
void RoundSummaryPanel::TriggerPlayersMedalsAnimation(int index) {
    // A panel closed between two steps ends the chain here.
    if (!_open || !gameObject().activeInHierarchy())
        return;
    // Runs at every step, but the target is a fixed height, so repeated calls restart the move
    // without adding up.
    RaiseHumanPlayerContainer();
    if (index >= static_cast<int>(currentOrderedPlayers.size())) {
        for (UIPlayer* seat : currentOrderedPlayers)
            seat->TriggerTextSummaryElementAnimation();
        return;
    }
    currentOrderedPlayers[static_cast<std::size_t>(index)]->GetMedalUI().AnimateAppear(
        index, [self = platform::ObjectRef<RoundSummaryPanel>(this), index] {
            if (RoundSummaryPanel* panel = self.Get())
                panel->TriggerPlayersMedalsAnimation(index + 1);
        });
}

platform::RectTransform* RoundSummaryPanel::HumanPlayerContainer() const {
    platform::GameObject* container = _humanPlayerContainer.Get();
    return container == nullptr ? nullptr : &platform::RectTransform::Of(*container);
}

void RoundSummaryPanel::RaiseHumanPlayerContainer() {
    platform::RectTransform* container = HumanPlayerContainer();
    if (container == nullptr)
        return;
    Tweens::Kill(*container);
    UiTweens::AnchoredMove(*container, platform::TweenAxis::Y,
                           _humanPlayerContainerVerticalMovement, kHumanContainerMoveTime);
}

void RoundSummaryPanel::SubscribeToSeats(bool subscribe) {
    const auto ready =
        MulticastCallback<>::Callback::Bind<&RoundSummaryPanel::OnSeatReadyToSwapMedals>(this);
    const auto swapped =
        MulticastCallback<>::Callback::Bind<&RoundSummaryPanel::OnSeatMedalSwapped>(this);
    for (UIPlayer* seat : currentOrderedPlayers) {
        // Never twice: a seat's notification would count double.
        seat->OnReadyToSwapMedals.Unsubscribe(ready);
        seat->OnSwapMedalsComplete.Unsubscribe(swapped);
        if (!subscribe)
            continue;
        seat->OnReadyToSwapMedals.Subscribe(ready);
        seat->OnSwapMedalsComplete.Subscribe(swapped);
    }
}

// SetPanel puts the count back to zero. The test is for equality, so with four seats only the
// fourth report starts the swap.
void RoundSummaryPanel::OnSeatReadyToSwapMedals() {
    // The medals move once every total is in.
    if (++_seatsReadyToSwap == static_cast<int>(currentOrderedPlayers.size()))
        SwapMedals();
}

void RoundSummaryPanel::SwapMedals() {
    // The first hand has no earlier ranking to compare with, and lists of different lengths cannot
    // be compared rank by rank. Both cases store the ranking and go straight to the bonus.
    if (_round == 0 || previousOrderedPlayers.size() != currentOrderedPlayers.size()) {
        previousOrderedPlayers = currentOrderedPlayers;
        TriggerFlyoutRankBonus();
        return;
    }
    std::vector<std::size_t> changed;
    for (std::size_t rank = 0; rank < currentOrderedPlayers.size(); ++rank) {
        if (previousOrderedPlayers[rank] != currentOrderedPlayers[rank])
            changed.push_back(rank);
    }
    // Counted in full first: every arrival counts down.
    swapMedalsCounter = static_cast<int>(changed.size());
    // With no medal in flight no arrival would ever come, so the bonus has to be started from
    // here.
    if (swapMedalsCounter == 0) {
        TriggerFlyoutRankBonus();
        return;
    }
    // A medal stays with its rank and flies from the old holder to the new one. If A, B, C, D
    // becomes B, A, C, D, ranks 0 and 1 changed: A sends to B with counter 1, and B sends to A
    // with counter 2.
    int counter = 0;
    for (const std::size_t rank : changed)
        previousOrderedPlayers[rank]->SwapMedalsAnimation(currentOrderedPlayers[rank]->GetMedalUI(),
                                                          ++counter);
}

void RoundSummaryPanel::OnSeatMedalSwapped() {
    if (--swapMedalsCounter > 0)
        return;
    // Waits for the last arrival, then tells every seat, including those whose medal stayed.
    for (UIPlayer* seat : currentOrderedPlayers)
        seat->CompleteMedalSwap();
    // Closing the panel can bring in the last medals too; they still settle, but no bonus appears
    // over a closed summary.
    if (_open)
        TriggerFlyoutRankBonus();
}

void RoundSummaryPanel::TriggerFlyoutRankBonus() {
    for (const UIPlayer* seat : currentOrderedPlayers) {
        // The type of the score tracking tells the human from the bots. The loop ends at the first
        // human found, and a table without one shows no bonus.
        const auto* human =
            dynamic_cast<const HumanPlayerScoreTraking*>(&seat->Player()->PlayerScoreTracking());
        if (human == nullptr)
            continue;
        const std::string title = human->RankPlace() + ScreenTexts::Get(kPlaceBonus);
        // The tutorial takes the place of both the flyout and the sound.
        if (ShowRankBonusTutorial(title))
            return;
        if (TextFlyoutManager* flyouts = TextFlyoutManager::Instance()) {
            // The left edge at the canvas's mid-height.
            const Vector3 end{0.0f, static_cast<float>(platform::Screen::kDefaultHeight) / 2.0f,
                              0.0f};
            flyouts->RequestTextFlyout(TextFlyoutManager::scoreIncrementRank, title,
                                       "+" + std::to_string(human->RankBonus()), std::nullopt, end);
        }
        SoundManager::PlaySoundAndForget(SoundNames::BONUS_RANK_APPEAR);
        return;
    }
}

// Availability is tested before Instance() is used. Each false result sends the caller on to the
// ordinary flyout.
bool RoundSummaryPanel::ShowRankBonusTutorial(const std::string& title) {
    if (TutorialProgress::IsCompleted(TutorialMoments::FirstTimeRankBonus) ||
        !InGameFtueManager::IsAvailable())
        return false;
    InGameFtue* panel =
        InGameFtueManager::Instance()->RequestGameTuttorial(TutorialMoments::FirstTimeRankBonus);
    if (panel == nullptr)
        return false;
    // The summary's time runs on once the player has read the tutorial.
    fillTimeButton.Pause();
    panel->SetRankBonus(title);
    panel->OnFtueClosed.Subscribe(MulticastCallback<InGameFtue&>::Callback::Bind<
                                  &RoundSummaryPanel::OnRankBonusTutorialClosed>(this));
    return true;
}

void RoundSummaryPanel::OnRankBonusTutorialClosed(InGameFtue& panel) {
    panel.OnFtueClosed.Unsubscribe(MulticastCallback<InGameFtue&>::Callback::Bind<
                                   &RoundSummaryPanel::OnRankBonusTutorialClosed>(this));
    // The panel may have closed while the tutorial was up, and its bar was stopped then; only an
    // open summary resumes its time.
    if (_open)
        fillTimeButton.Play();
}

void RoundSummaryPanel::OnNextRoundButton() {
    // The bar's end and a press may both come: only the first closes the panel.
    if (!_open)
        return;
    // Cleared before anything else, so callbacks set off by the steps below already find the panel
    // closed.
    _open = false;
    fillTimeButton.Kill();
    // Medals still in the air land where they belong before the panel goes.
    for (UIPlayer* seat : currentOrderedPlayers)
        seat->GetMedalUI().FinishMedalFlight();
    // Stored even when the medals never flew, so the next hand compares with this one.
    previousOrderedPlayers = currentOrderedPlayers;
    if (platform::RectTransform* container = HumanPlayerContainer()) {
        // A raise still running would pull the container up again after it is put back at height
        // 0.
        Tweens::Kill(*container);
        container->SetAnchoredPosition({container->anchoredPosition().x, 0.0f});
    }
    // Comes after the flights are finished, so arrivals they report are still counted and the swap
    // can complete.
    SubscribeToSeats(false);
    Utility::ConditionalDebugLog(DEBUG_ROUNDSUMMARYPANEL, [this] {
        return std::string("------ DEAL isLastRound: ") + Utility::BoolText(isLastRound);
    });
    SoundManager::PlaySoundAndForget(isLastRound ? SoundNames::SUBMIT_SCORE
                                                 : SoundNames::DEAL_BUTTON);
    // Hidden before the events go out; a listener that opened the panel again would otherwise see
    // it hidden straight after.
    gameObject().SetActive(false);
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_RESET_SCORE_TRACKING, this);
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_NEXT_ROUND_REQUESTED, this);
}
