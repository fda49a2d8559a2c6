#pragma once

#include "services/SceneSingleton.h"

// Shows the first banner once the campaigns are known and their files' download run has
// ended (on a first launch the files arrive during that run, so choosing before it would
// find none ready), then does nothing more.
class xPromoRoot : public SceneSingleton<xPromoRoot> {
public:
    bool showCampaignCalled() const { return _showCampaignCalled; }

protected:
    void Update() override;

private:
    bool _showCampaignCalled = false;
};
