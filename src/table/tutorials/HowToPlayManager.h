#pragma once

#include <string>

#include "platform/core/ObjectRef.h"
#include "platform/core/Sequence.h"
#include "platform/core/SequenceHandle.h"
#include "services/Manager.h"
#include "table/tutorials/HowToPlayRoot.h"

// Opens the how-to-play pages, a scene of their own loaded over whatever shows, and waits
// until the player has gone through them (or pressed back, when the game may be left for
// the menus: once the first pages were seen, or outside a tournament match). One at a
// time: a request while the pages show is dropped. A persistent manager; its one instance
// also answers the match's tutorial requests (TableTutorials).
class HowToPlayManager : public Manager {
public:
    static constexpr const char* kInputBlockString = "HandleHowToPlay";
    static constexpr const char* kHowToPlayScene = "Menu - How To Play";
    static constexpr const char* kHowToPlayVNHScene = "Menu - How To Play VantorHearts";

    static HowToPlayManager* Instance();

    void RequestHowToPlay();
    void RequestHowToPlayVNH();
    // The pages' sequence runs.
    bool isDisplayed() const { return _sequence.IsRunning(); }
    void DismissHowToPlay() { dismissHowToPlay = true; }

    // The pages' root, when its scene is built.
    void RegisterRoot(HowToPlayRoot& root) { registeredRoot = &root; }
    HowToPlayRoot* RegisteredRoot() const { return registeredRoot.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Request(const char* scene);
    platform::Sequence HandleHowToPlay(std::string scene);
    // The back key.
    bool OnBackPressed();

    platform::SequenceHandle _sequence;
    bool dismissHowToPlay = false;
    platform::ObjectRef<HowToPlayRoot> registeredRoot;
};
