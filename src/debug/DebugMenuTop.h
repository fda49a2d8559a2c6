#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace platform {
class GameObject;
}

class DebugMenuPanel;

// The debug menu's root: one per run, kept across scene changes, hidden until asked
// for. Its panels sit in the menu object, inactive until the menu first shows, so each
// starts (and reads its value) the first time it is seen. The menu's view draws the
// panels while the menu shows.
class DebugMenuTop : public platform::Component {
public:
    static DebugMenuTop* instance;

    // Shows the registered menu; without one (a build without the menu) logs a warning.
    static void RequestMenu();
    // F1: shows the menu, or leaves it when it shows.
    static void ToggleMenu();
    static bool IsMenuShown();

    void LeaveMenu();
    bool IsShown() const;
    // The object that holds the panels; the builder makes it inactive.
    void SetMenu(platform::GameObject& menu);
    // The panels in the order they are shown.
    std::vector<DebugMenuPanel*> Panels() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowMenu();

    platform::ObjectRef<platform::GameObject> _menu;
    bool _requested = false;
};
