/*
 * Holds the parts of one banner, switches its object on and off, and hands clicks to the manager.
 */
#include "xpromo/xPromoCampaign.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "xpromo/xPromoManager.h"

// Parts a layout lacks stay null, so users of the getters must be ready for that.
void xPromoCampaign::SetParts(const Parts& parts) {
    _gameScreenshot = parts.gameScreenshot;
    _video = parts.video;
    _gameLogo = parts.gameLogo;
    _buttonImage = parts.buttonImage;
    _backgroundImage = parts.backgroundImage;
    _buttonText = parts.buttonText;
}

void xPromoCampaign::Show() {
    _shown = true;
    gameObject().SetActive(true);
}

void xPromoCampaign::Hide() {
    _shown = false;
    gameObject().SetActive(false);
}

void xPromoCampaign::ButtonClick() {
    // Without a manager the click does nothing.
    if (xPromoManager* manager = xPromoManager::Instance())
        manager->TapOnCampaign();
}
