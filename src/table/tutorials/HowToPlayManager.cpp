/*
 * Runs the how-to-play pages as one coroutine: HandleHowToPlay loads the scene over the current
 * one, waits frame by frame for dismissHowToPlay, then cleans the pages up. The pages' root and
 * the back key end it only by setting that flag. The input block and the back responder share the
 * key kInputBlockString, and the sequence takes away what it added.
 */
#include "table/tutorials/HowToPlayManager.h"

#include "platform/core/AsyncOperation.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SequenceWaits.h"
#include "sdk/ITournamentService.h"
#include "sdk/TournamentService.h"
#include "services/AndroidBackManager.h"
#include "services/InputBlockManager.h"
#include "services/ManagerInstance.h"
#include "services/UserData.h"
#include "services/UserDataManager.h"
#include "table/tutorials/HowToPlayRoot.h"
#include "table/tutorials/TableTutorials.h"

namespace {

using Registry = ManagerInstance<HowToPlayManager>;

// Has static lifetime, so the pointer given to SetCurrent stays valid whichever manager instance
// is in charge.
TableTutorials tableTutorials;

void AddInputBlock() {
    if (InputBlockManager* blocks = InputBlockManager::Instance())
        blocks->AddInputBlock(HowToPlayManager::kInputBlockString);
}

void RemoveInputBlock() {
    if (InputBlockManager* blocks = InputBlockManager::Instance())
        blocks->RemoveInputBlock(HowToPlayManager::kInputBlockString);
}

}  // namespace

HowToPlayManager* HowToPlayManager::Instance() {
    return Registry::Get();
}

void HowToPlayManager::Awake() {
    if (Registry::Claim(*this, {"HowToPlayManager recreation attempt - Destroying new instance"}))
        IMatchTutorials::SetCurrent(&tableTutorials);
}

void HowToPlayManager::OnDestroy() {
    // A rejected duplicate, or a manager whose tutorials were replaced since, must leave the
    // current ones alone. The check has to come before Release gives up the registration it reads.
    if (Registry::Get() == this && &IMatchTutorials::Current() == &tableTutorials)
        IMatchTutorials::SetCurrent(nullptr);
    Registry::Release(*this);
}

void HowToPlayManager::RequestHowToPlay() {
    Request(kHowToPlayScene);
}

void HowToPlayManager::RequestHowToPlayVNH() {
    Request(kHowToPlayVNHScene);
}

void HowToPlayManager::Request(const char* scene) {
    if (isDisplayed())
        return;
    // A build without the pages' scene would wait for them for ever.
    if (!platform::SceneManager::IsRegistered(scene)) {
        platform::Log::Warning(std::string("HowToPlayManager: no scene \"") + scene +
                               "\" is registered; the pages are not shown");
        return;
    }
    _sequence = StartSequence(HandleHowToPlay(scene));
}

// The name is taken by value because the coroutine's frame must own it across the waits.
platform::Sequence HowToPlayManager::HandleHowToPlay(std::string scene) {
    // Drops a dismissal made while no pages showed, which would close these at once.
    dismissHowToPlay = false;
    // Registered before loading, so a back press during the load is remembered in the flag and
    // closes the pages once they are loaded.
    if (AndroidBackManager* back = AndroidBackManager::Instance())
        back->PushResponder(kInputBlockString, [this] { return OnBackPressed(); });
    AddInputBlock();
    const auto loading =
        platform::SceneManager::LoadSceneAsync(scene, platform::LoadSceneMode::Additive);
    while (!loading->isDone())
        co_await platform::NextFrame();
    RemoveInputBlock();
    while (!dismissHowToPlay)
        co_await platform::NextFrame();
    AddInputBlock();
    RemoveInputBlock();
    if (HowToPlayRoot* root = registeredRoot.Get())
        root->CleanUp();
    registeredRoot = nullptr;
    dismissHowToPlay = false;
    if (AndroidBackManager* back = AndroidBackManager::Instance())
        back->PopResponder(kInputBlockString);
}

bool HowToPlayManager::OnBackPressed() {
    const UserData* userData = UserDataManager::UserDataInstance();
    const bool firstPagesSeen = userData != nullptr && userData->completedFTUI_Initial();
    const bool inMatch =
        TournamentService::HasCurrent() && TournamentService::Current().IsMatchInProgress();
    // The pages stay open only in a running match whose player has not seen the first pages;
    // missing user data counts as not seen.
    if (firstPagesSeen || !inMatch)
        DismissHowToPlay();
    return true;
}
