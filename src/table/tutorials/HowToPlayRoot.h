#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

// The how-to-play pages, shown one at a time from the first: "next" goes on to the
// following page (each page shown is reported to the match's tracking), and past the last
// one the pages are done. The root tells the HowToPlayManager it is there when it wakes;
// its object is the pages' whole scene content, cleaned up when they are done.
class HowToPlayRoot : public platform::Component {
public:
    // At least one page and no page twice; set before the root wakes.
    void SetPages(std::vector<platform::GameObject*> pages);
    const std::vector<platform::GameObject*>& howToPlayPanels() const { return _pages; }
    int activeID() const { return _activeID; }
    bool dismissed() const { return _dismissed; }

    void UserRequestsNext();
    // Done with the pages; only the first call counts.
    void UserRequestsExit();
    void CleanUp();

protected:
    void Awake() override;
    void Start() override;

private:
    static void PlayPageSounds();
    void ShowPage(int page);

    std::vector<platform::GameObject*> _pages;
    int _activeID = 0;
    bool _dismissed = false;
};
