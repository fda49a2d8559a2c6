/*
 * Keeps one menu root for the run and shows or hides the menu object registered with it. The
 * static calls go through instance, which the first Awake sets and the same object's OnDestroy
 * clears. SetMenu has to come before a request, as ShowMenu without a menu object only records
 * that it was asked.
 */
#include "debug/DebugMenuTop.h"

#include "debug/DebugMenuPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"

DebugMenuTop* DebugMenuTop::instance = nullptr;

void DebugMenuTop::RequestMenu() {
    if (instance == nullptr) {
        platform::Log::Warning("This build has no debug menu");
        return;
    }
    instance->ShowMenu();
}

void DebugMenuTop::ToggleMenu() {
    // IsMenuShown is false without an instance, so the pointer is used here only when it is set,
    // and RequestMenu handles the null case.
    if (IsMenuShown())
        instance->LeaveMenu();
    else
        RequestMenu();
}

bool DebugMenuTop::IsMenuShown() {
    return instance != nullptr && instance->IsShown();
}

void DebugMenuTop::SetMenu(platform::GameObject& menu) {
    _menu = &menu;
}

void DebugMenuTop::Awake() {
    if (instance != nullptr && instance != this) {
        platform::Destroy(gameObject());
        return;
    }
    instance = this;
    // The menu opens over every place of the run, the match included.
    if (transform().parent() == nullptr)
        platform::SceneManager::DontDestroyOnLoad(gameObject());
}

void DebugMenuTop::Start() {
    // A request in the frame the menu was made wins over hiding it.
    if (!_requested)
        LeaveMenu();
}

void DebugMenuTop::OnDestroy() {
    // A duplicate destroyed by Awake also ends up here; the comparison keeps it from clearing the
    // first root's pointer.
    if (instance == this)
        instance = nullptr;
}

void DebugMenuTop::ShowMenu() {
    _requested = true;
    if (platform::GameObject* menu = _menu.Get())
        menu->SetActive(true);
}

void DebugMenuTop::LeaveMenu() {
    if (platform::GameObject* menu = _menu.Get())
        menu->SetActive(false);
}

bool DebugMenuTop::IsShown() const {
    const platform::GameObject* menu = _menu.Get();
    // Tests the menu's own flag, the one ShowMenu and LeaveMenu set, whatever the state of its
    // parents.
    return menu != nullptr && menu->activeSelf();
}

std::vector<DebugMenuPanel*> DebugMenuTop::Panels() const {
    std::vector<DebugMenuPanel*> panels;
    if (const platform::GameObject* menu = _menu.Get()) {
        const platform::Transform& transform = menu->transform();
        for (int i = 0; i < transform.childCount(); ++i) {
            // Only direct children count, and those without a panel are skipped, so a place in the
            // result can differ from the child index.
            if (auto* panel = transform.GetChild(i).gameObject().GetComponent<DebugMenuPanel>())
                panels.push_back(panel);
        }
    }
    return panels;
}
