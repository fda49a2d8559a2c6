#pragma once

#include "platform/core/Component.h"

// The pre-lobby menu's settings screen: hidden from its first frame unless asked for
// already. While shown, the back key closes it; closing gives the game's volumes to the
// tournament service.
class PreSkillzSettingsMenu : public platform::Component {
public:
    static constexpr const char* kBackResponderId = "PreSkillzSettingsMenu";

    void ActivateMenu();
    void UserRequestsExit();

    bool isShown() const;

protected:
    void Start() override;

private:
    bool _requested = false;
};
