#pragma once

// Where ModalManager::ExitModal goes from the top modal.
enum class ExitDestination {
    ePopOne = 0,
    ePopTwo = 1,
    ePopUntil = 2,
    ePopAll = 3,
    // Replaces the top modal by the destination.
    eForward = 4,
};
