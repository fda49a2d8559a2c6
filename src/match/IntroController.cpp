/*
 * Carries the match from a black screen to the started game. Awake blocks input and Start picks a
 * path: straight to the intro, or through the how-to-play pages first. Both paths meet in
 * IntroSequence, which waits for the level assets and then starts the game through UserSelectsGo.
 * The transition out follows, and its end lifts the input block and hides the start panel.
 */
#include "match/IntroController.h"

#include <string>

#include "analytics/AnalyticEvnNames.h"
#include "analytics/IAnalyticsEvents.h"
#include "match/IMatchTutorials.h"
#include "match/MatchController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SequenceWaits.h"
#include "platform/tween/TweenGroups.h"
#include "platform/ui/RectTransform.h"
#include "services/FullscreenFadeManager.h"
#include "services/InputBlockManager.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"
#include "services/UserData.h"
#include "services/UserDataManager.h"

namespace {

constexpr const char* kWaitingTweens = "WaitingNonBackground";
constexpr const char* kStartGameIntroTweens = "StartGameIntro";
constexpr const char* kTransitionOutTweens = "InNonbackground";
// The pages open on the next frames; the fade waits for them to be drawn.
constexpr int kFramesBeforePagesShow = 3;

// Without a fade manager there is no fade, and the sequences carry on regardless.
void FadeToClear(float seconds) {
    if (FullscreenFadeManager* fades = FullscreenFadeManager::Instance())
        fades->FadeToClear(seconds);
}

}  // namespace

void IntroController::SetPanels(const Panels& panels) {
    startGamePanel = panels.startGamePanel;
    backgroundPanel = panels.backgroundPanel;
    _tweens = panels.tweens;
}

void IntroController::Awake() {
    _introComplete = false;
    if (platform::GameObject* panel = startGamePanel.Get())
        panel->SetActive(true);
    // Centres the background vertically and keeps its horizontal place. The local position is read
    // after the anchored one is set, so writing it back with z at 0 keeps the new y.
    if (platform::GameObject* background = backgroundPanel.Get()) {
        platform::RectTransform& area = platform::RectTransform::Of(*background);
        area.SetAnchoredPosition({area.anchoredPosition().x, 0.0f});
        const platform::Vector3 local = area.localPosition();
        area.SetLocalPosition({local.x, local.y, 0.0f});
    }
    _userSelectedGo = false;
    // Nothing on the table may be touched before the game has started.
    if (InputBlockManager* blocks = InputBlockManager::Instance())
        blocks->AddInputBlock(IntroInputBlockStr);
    IAnalyticsEvents::Current().SendEvent(AnalyticEvnNames::EvnSkillzMatchStart);
}

void IntroController::Start() {
    // The black set here is cleared by whichever sequence runs, once there is something to show.
    if (FullscreenFadeManager* fades = FullscreenFadeManager::Instance())
        fades->RequestFullscreenBlack();
    PlayTweens(kWaitingTweens, false);
    SoundManager::RequestBGMusic(SoundNames::MAIN_MENU_MUSIC, eBGMusicStartMode::eAlways);
    // Missing user data counts as a first match, so the how-to-play path is taken.
    const UserData* userData = UserDataManager::UserDataInstance();
    if (userData != nullptr && userData->completedFTUI_Initial())
        StartSequence(IntroSequence());
    else
        StartSequence(FirstTimeSequence());
}

platform::Sequence IntroController::FirstTimeSequence() {
    IMatchTutorials& tutorials = IMatchTutorials::Current();
    tutorials.RequestHowToPlay();
    for (int frame = 0; frame < kFramesBeforePagesShow; ++frame)
        co_await platform::NextFrame();
    FadeToClear(kFadeSeconds);
    while (IMatchTutorials::Current().IsHowToPlayRunning())
        co_await platform::NextFrame();
    // Marked only after the pages have closed; leaving while they are open does not count as
    // having seen them.
    if (UserData* userData = UserDataManager::UserDataInstance())
        userData->SetCompletedFTUI_Initial(true);
    // Awaits the common path, so the game cannot start behind the open pages.
    co_await IntroSequence();
}

platform::Sequence IntroController::IntroSequence() {
    // The flag starts out true, so this waits only if HoldForLevelAssets was called and
    // OnLevelAssetsUpdated has not followed.
    while (!_levelAssetsUpdated)
        co_await platform::NextFrame();
    FadeToClear(kFadeSeconds);
    const int tweenCount = PlayTweens(kStartGameIntroTweens, false);
    Utility::ConditionalDebugLog(DEBUG_INTROCONTROLLER, [tweenCount] {
        return "HandleIntro StartGameIntro tweenCount : " + std::to_string(tweenCount);
    });
    // No tap is needed: the sequence makes the choice itself, without waiting for the tweens it
    // has just started.
    UserSelectsGo();
}

void IntroController::UserSelectsGo() {
    if (_userSelectedGo)
        return;
    Utility::ConditionalDebugLog(DEBUG_INTROCONTROLLER, "UserSelectsGo");
    // Set before the game is triggered, so a second call, by hand or by the sequence, cannot start
    // it twice.
    _userSelectedGo = true;
    SoundManager::PlaySoundAndForget(SoundNames::UI_START_GAME);
    SoundManager::PlaySoundAndForget(SoundNames::UI_DIALOG_FLY_UP);
    // Must come before TriggerStartGame, which requests the gameplay music; stopping afterwards
    // would silence that instead of the menu music.
    SoundManager::StopBGMusic();
    if (MatchController* match = MatchController::Instance())
        match->TriggerStartGame();
    IAnalyticsEvents::Current().SendEvent(AnalyticEvnNames::EvnHeartsGameStart);
    // Restarted from the beginning before TransitionOut is launched, because that sequence takes a
    // group that is not playing as finished.
    const int tweenCount = PlayTweens(kTransitionOutTweens, true);
    Utility::ConditionalDebugLog(DEBUG_INTROCONTROLLER, [tweenCount] {
        return "startTransitionOut InNonbackground tweenCount : " + std::to_string(tweenCount);
    });
    StartSequence(TransitionOut());
}

// With no tween groups the loop is skipped and the intro ends straight away. The reference is
// looked up again each frame, in case the groups disappear during the wait.
platform::Sequence IntroController::TransitionOut() {
    // The end of the transition's tweens ends the intro.
    while (_tweens.Get() != nullptr && _tweens->IsPlaying(kTransitionOutTweens))
        co_await platform::NextFrame();
    startGameCountdown();
}

// Returns what the tween groups report, or 0 without any; the callers only log it.
int IntroController::PlayTweens(const char* group, bool fromBeginning) const {
    platform::TweenGroups* tweens = _tweens.Get();
    if (tweens == nullptr)
        return 0;
    return fromBeginning ? tweens->Restart(group) : tweens->Play(group);
}

// Does its work once; later calls return at the check, so the input block is not removed again.
void IntroController::startGameCountdown() {
    if (_introComplete)
        return;
    Utility::ConditionalDebugLog(DEBUG_INTROCONTROLLER,
                                 "startGameCountdown triggered - _introComplete --> true");
    if (InputBlockManager* blocks = InputBlockManager::Instance())
        blocks->RemoveInputBlock(IntroInputBlockStr);
    if (platform::GameObject* panel = startGamePanel.Get())
        panel->SetActive(false);
    _introComplete = true;
}
