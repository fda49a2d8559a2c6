/*
 * Takes one dialog through showing and hiding. A request records the wanted state, tells the body
 * and starts the tweens; Update then watches the opacity to see when the transition is over and
 * does the finishing work. For showing, that is interaction and the clock freeze; for hiding, it
 * is the body's last call, switching off and releasing the freeze. The managers, the clock and the
 * body are all optional, and a dialog works without them.
 */
#include "services/Modal.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "services/AndroidBackManager.h"
#include "services/ITimerFreezes.h"
#include "services/InputBlockManager.h"
#include "services/ModalBody.h"
#include "services/ModalManager.h"
#include "services/UtilityText.h"

namespace {

// How close the opacity must come to its target to count as reached.
constexpr float kAlphaTolerance = 0.01f;

float TransitionTime() {
    const ModalManager* manager = ModalManager::Instance();
    return manager != nullptr ? manager->mTransitionTime : ModalManager::kDefaultTransitionTime;
}

// Asked for at each use and not kept, so a dialog does not hold on to a clock that has since been
// destroyed or replaced.
ITimerFreezes* TimerFreezes() {
    const ModalManager* manager = ModalManager::Instance();
    return manager != nullptr ? manager->matchTimeController() : nullptr;
}

}  // namespace

eModals Modal::myModalName() {
    // A name given through SetModalName skips the parsing, while an unknown text is parsed again
    // on each call.
    if (_myModalName == eModals::eINVALID)
        _myModalName = Utility::StringToEnum(
            Utility::FixForStraySpaces(myModalNameAsString, "Modal name with stray spaces : "),
            eModals::eINVALID);
    return _myModalName;
}

void Modal::Awake() {
    _group = gameObject().GetComponent<platform::CanvasGroup>();
    if (_group == nullptr)
        _group = &gameObject().AddComponent<platform::CanvasGroup>();
    // Opacity and scale as set in the scene become the targets for showing, so they must be read
    // before the opacity is zeroed below. A dialog authored at 0.9 fades in to 0.9, not to 1.
    _myFullAlphaTarget = _group->alpha();
    _referenceScale = transform().localScale();
    _currentRequestState = eRequestState::eDeactivate;
    _actuallyDeactivatePending = true;
    _group->SetAlpha(0.0f);
    _group->SetInteractable(false);
    _group->SetBlocksRaycasts(true);
    // Incremented before use, so the first dialog to wake gets "Modal_FreezeName_1". Separate
    // names let stacked dialogs each hold a freeze of their own.
    _modalIncrementalID = ++nextModalIncrementalID;
    _freezeName = "Modal_FreezeName_" + std::to_string(_modalIncrementalID);
}

void Modal::Start() {
    // A dialog pushed in the frame it woke is already showing: leave it on.
    if (_currentRequestState == eRequestState::eDeactivate)
        gameObject().SetActive(false);
}

void Modal::Update() {
    if (_currentRequestState == eRequestState::eActivate) {
        // The interactable flag also marks the finishing work as done: TransitionTo clears it and
        // this branch sets it, so the freeze is requested once per transition and not every frame.
        // With a target of 1, an opacity of 0.995 is close enough.
        if (!_group->interactable() &&
            std::abs(_group->alpha() - _myFullAlphaTarget) <= kAlphaTolerance) {
            _group->SetInteractable(true);
            if (ITimerFreezes* timer = TimerFreezes())
                timer->FreezeTimerNamed(_freezeName, false);
        }
        return;
    }
    if (!_actuallyDeactivatePending || _group->alpha() > kAlphaTolerance)
        return;
    _actuallyDeactivatePending = false;
    if (ModalBody* body = Body()) {
        // The passed data is cleared only after this call, so the body can still read it here.
        body->ActuallyDeactivate();
        body->ClearPassedInData();
    }
    gameObject().SetActive(false);
    // Also reached by a dialog hidden before it was fully shown, which never took the freeze.
    if (ITimerFreezes* timer = TimerFreezes())
        timer->CancelFreeze(_freezeName);
}

void Modal::RequestActivate(std::unique_ptr<IModalPassedData> data) {
    // First: a dialog that never woke initialises itself now.
    gameObject().SetActive(true);
    _currentRequestState = eRequestState::eActivate;
    _actuallyDeactivatePending = false;
    // The scale jumps to its starting value even when this interrupts a hide, whereas the opacity
    // carries on from its present value.
    transform().SetLocalScale(introScale);
    if (ModalBody* body = Body()) {
        // Set before the refresh, which may read it. A push without data replaces what an earlier
        // one left.
        body->SetPassedInData(std::move(data));
        body->RefreshOnEachEntry();
    }
    TransitionTo(_myFullAlphaTarget, _referenceScale);
}

void Modal::RequestDeactivate() {
    _currentRequestState = eRequestState::eDeactivate;
    _actuallyDeactivatePending = true;
    if (ModalBody* body = Body())
        body->RequestDeactivate();
    TransitionTo(0.0f, outroScale);
}

void Modal::RefreshForOnTopAgain() {
    if (ModalBody* body = Body())
        body->RefreshOnEachEntry();
}

void Modal::TakeBackControl() {
    if (AndroidBackManager* back = AndroidBackManager::Instance())
        back->PushResponder(kAndroidBlockIdx, [] { return true; });
}

void Modal::RelinquishBackControl() {
    if (AndroidBackManager* back = AndroidBackManager::Instance())
        back->PopResponder(kAndroidBlockIdx);
}

void Modal::TransitionTo(float alpha, platform::Vector3 scale) {
    const float seconds = TransitionTime();
    // A transition that reverses one still running takes over from where it is.
    platform::Tweens::Kill(*_group);
    platform::Tweens::Kill(transform());
    platform::UiTweens::Fade(*_group, alpha, seconds).SetEase(platform::Ease::Linear);
    platform::TransformTweens::Scale(transform(), scale, seconds).SetEase(platform::Ease::Linear);
    // The block lasts as long as the tweens; a longer one already running is kept.
    if (InputBlockManager* blocker = InputBlockManager::Instance())
        blocker->BlockForInGameTime(seconds);
    _group->SetInteractable(false);
}

ModalBody* Modal::Body() const {
    return gameObject().GetComponent<ModalBody>();
}
