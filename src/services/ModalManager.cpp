/*
 * Keeps the open dialogs as a stack and finds them by name among the scene's dialogs. Awake fills
 * the name map, so a push before it finds nothing. A push activates the dialog and then records
 * it, while each kind of pop goes through PopTop, which removes the entry first and then asks the
 * dialog to hide. A dialog that is still fading out is therefore no longer on the stack.
 */
#include "services/ModalManager.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "services/ITimerFreezes.h"
#include "services/ManagerInstance.h"

namespace {

using Registry = ManagerInstance<ModalManager>;

// The enumerator's name, or its number for a name this build does not know.
std::string ModalNameText(eModals name) {
    const std::string_view text = Utility::EnumToString(name);
    return text.empty() ? std::to_string(static_cast<int>(name)) : std::string(text);
}

}  // namespace

ModalManager* ModalManager::Instance() {
    return Registry::Get();
}

void ModalManager::Awake() {
    if (!Registry::Claim(*this, {"ModalManager recreation attempt - Destroying new instance"}))
        return;
    for (const platform::ObjectRef<Modal>& modal : maModals) {
        if (!modal)
            continue;
        // Switched on so that each dialog initialises itself; it switches off at start.
        modal->gameObject().SetActive(true);
        const eModals name = modal->myModalName();
        // emplace keeps an existing entry, so of two dialogs with the same name the first in
        // maModals is the one found.
        if (name != eModals::eINVALID)
            _nameToModalMap.emplace(name, modal);
    }
}

void ModalManager::OnDestroy() {
    Registry::Release(*this);
}

void ModalManager::SetMatchTimeController(ITimerFreezes* controller) {
    _matchTimeController = controller;
    // A raw pointer cannot tell when its object is destroyed, so a controller that is also a scene
    // object is tracked through this second reference. For another kind the cast gives null, and
    // its owner must set the controller to null before destroying it.
    _matchTimeControllerLife = dynamic_cast<const platform::Object*>(controller);
}

ITimerFreezes* ModalManager::matchTimeController() const {
    if (_matchTimeControllerLife.IsMissing())
        return nullptr;
    return _matchTimeController;
}

void ModalManager::PushModal(eModals name, std::unique_ptr<IModalPassedData> data) {
    const auto found = _nameToModalMap.find(name);
    // Covers an unknown name and a dialog destroyed since Awake. Leaving early, here or below,
    // destroys the passed data, which this call owns.
    if (found == _nameToModalMap.end() || !found->second)
        return;
    Modal& modal = *found->second;
    // Only the stack counts: a dialog still fading out may be pushed again, and its fade then
    // reverses.
    const bool open = std::any_of(_activeModals.begin(), _activeModals.end(),
                                  [&modal](const auto& entry) { return entry.Get() == &modal; });
    if (open)
        return;
    Utility::ConditionalDebugLog(DEBUG_MODAL_MANAGER,
                                 [&] { return "PushModal : " + ModalNameText(name); });
    // The body refreshes inside this call, before the dialog is on the stack, so topModal still
    // gives the previous one there.
    modal.RequestActivate(std::move(data));
    modal.transform().SetAsLastSibling();
    _activeModals.emplace_back(modal);
}

void ModalManager::PopModal() {
    PopTop(true);
}

void ModalManager::PopModals(int count) {
    // PopModals(2) on three dialogs uncovers the second without refreshing it, then refreshes the
    // first. Zero or a negative count does nothing, and pops beyond the last dialog have no
    // effect.
    for (int i = 0; i < count; ++i)
        PopTop(i == count - 1);
}

void ModalManager::PopAllModals() {
    while (anyModals())
        PopTop(false);
}

void ModalManager::PopModalUntil(eModals name) {
    while (anyModals()) {
        // Null for a dialog destroyed while open; its entry is popped like one with another name.
        Modal* top = topModal();
        if (top != nullptr && top->myModalName() == name) {
            top->RefreshForOnTopAgain();
            return;
        }
        PopTop(false);
    }
}

void ModalManager::ReplaceTopModal(eModals name, std::unique_ptr<IModalPassedData> data) {
    // With a single dialog open this empties the stack, so OnRemovingLastModal runs before the
    // push. The top closes even when the new name is unknown.
    PopTop(false);
    PushModal(name, std::move(data));
}

void ModalManager::ExitModal(ExitDestination destination, eModals destinationModal) {
    switch (destination) {
        case ExitDestination::ePopTwo:
            PopModals(2);
            break;
        case ExitDestination::ePopUntil:
            PopModalUntil(destinationModal);
            break;
        case ExitDestination::ePopAll:
            PopAllModals();
            break;
        case ExitDestination::eForward:
            ReplaceTopModal(destinationModal);
            break;
        default:
            PopModal();
            break;
    }
}

Modal* ModalManager::topModal() const {
    return _activeModals.empty() ? nullptr : _activeModals.back().Get();
}

void ModalManager::PopTop(bool refreshNewTop) {
    if (_activeModals.empty())
        return;
    Modal* popped = _activeModals.back().Get();
    // Removed before the dialog is told to hide, so its body already sees the stack without it.
    _activeModals.pop_back();
    if (popped != nullptr) {
        Utility::ConditionalDebugLog(DEBUG_MODAL_MANAGER, [&] {
            return "PopModal : " + ModalNameText(popped->myModalName());
        });
        popped->RequestDeactivate();
    }
    if (_activeModals.empty()) {
        if (OnRemovingLastModal)
            OnRemovingLastModal();
        return;
    }
    if (refreshNewTop) {
        if (Modal* top = topModal())
            top->RefreshForOnTopAgain();
    }
}
