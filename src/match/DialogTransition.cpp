/*
 * Forwards the shared dialog effects to the fade, input-block and sound managers.
 */
#include "match/DialogTransition.h"

#include "services/FullscreenFadeManager.h"
#include "services/InputBlockManager.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"

namespace DialogTransition {

void FlashWhite(float seconds) {
    if (FullscreenFadeManager* fades = FullscreenFadeManager::Instance())
        fades->FadeToFullWhiteThenBackToClear(seconds);
}

// Adding and removing must use the same key, since a block is lifted by name; the abort dialog
// passes its own constant both times.
void BlockInput(std::string_view key, bool blocked) {
    InputBlockManager* blocks = InputBlockManager::Instance();
    if (blocks == nullptr)
        return;
    if (blocked)
        blocks->AddInputBlock(key);
    else
        blocks->RemoveInputBlock(key);
}

void PlaySounds(std::string_view button) {
    SoundManager::PlaySoundAndForget(button);
    SoundManager::PlaySoundAndForget(SoundNames::UI_DIALOG_FLY_UP);
}

}  // namespace DialogTransition
