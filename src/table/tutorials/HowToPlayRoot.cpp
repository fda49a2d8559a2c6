/*
 * Steps through the pages by switching their objects on and off, with the current index in
 * _activeID. Awake registers the root with HowToPlayManager; UserRequestsNext moves on and, past
 * the last page, calls UserRequestsExit, which only asks the manager to dismiss. The manager's
 * sequence then calls CleanUp to destroy the object.
 */
#include "table/tutorials/HowToPlayRoot.h"

#include <algorithm>

#include "analytics/TrackingVarManager.h"
#include "platform/core/GameObject.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"
#include "services/Utility_Assert.h"
#include "table/tutorials/HowToPlayManager.h"

void HowToPlayRoot::SetPages(std::vector<platform::GameObject*> pages) {
    std::vector<platform::GameObject*> sorted = pages;
    // Sorting a copy brings equal pointers side by side for adjacent_find, while _pages keeps the
    // given order.
    std::sort(sorted.begin(), sorted.end());
    if (pages.empty() || std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        Utility_Assert::Fail("HowToPlayRoot needs at least one page, and each page once");
    _pages = std::move(pages);
}

void HowToPlayRoot::Awake() {
    if (HowToPlayManager* manager = HowToPlayManager::Instance())
        manager->RegisterRoot(*this);
}

void HowToPlayRoot::Start() {
    for (platform::GameObject* page : _pages)
        page->SetActive(false);
    ShowPage(0);
}

void HowToPlayRoot::ShowPage(int page) {
    _activeID = page;
    if (page < 0 || page >= static_cast<int>(_pages.size()))
        return;
    _pages[static_cast<std::size_t>(page)]->SetActive(true);
    // Reported counting from 1: index 0 is page 1.
    if (TrackingVarManager* tracking = TrackingVarManager::Instance())
        tracking->OnHowToPanelDisplayed(page + 1);
}

void HowToPlayRoot::PlayPageSounds() {
    SoundManager::PlaySoundAndForget(SoundNames::UI_BUTTON_TONE);
    SoundManager::PlaySoundAndForget(SoundNames::UI_DIALOG_FLY_UP);
}

void HowToPlayRoot::UserRequestsNext() {
    if (_dismissed)
        return;
    if (_activeID >= 0 && _activeID < static_cast<int>(_pages.size()))
        _pages[static_cast<std::size_t>(_activeID)]->SetActive(false);
    PlayPageSounds();
    // With three pages, "next" on index 1 shows index 2, and "next" on index 2 exits.
    if (_activeID + 1 < static_cast<int>(_pages.size())) {
        ShowPage(_activeID + 1);
        return;
    }
    UserRequestsExit();
}

void HowToPlayRoot::UserRequestsExit() {
    if (_dismissed)
        return;
    _dismissed = true;
    if (HowToPlayManager* manager = HowToPlayManager::Instance())
        manager->DismissHowToPlay();
}

void HowToPlayRoot::CleanUp() {
    platform::Destroy(gameObject());
}
