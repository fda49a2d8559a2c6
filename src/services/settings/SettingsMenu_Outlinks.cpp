/*
 * Handles the link buttons of the settings screens. The how-to buttons call functions handed in
 * through SetHowToPlayPages, the terms, privacy and licence buttons share OpenPage, and customer
 * service opens its own address. Each handler plays the button sounds first, whatever happens
 * next.
 */
#include "services/settings/SettingsMenu_Outlinks.h"

#include "platform/core/AppHost.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"
#include "services/localization/LanguageSelector.h"

void SettingsMenu_Outlinks::UserRequestsHowTo() {
    PlayButtonSounds();
    // Calling an empty std::function throws, so without a page the button only plays its sounds.
    if (_howToPlay.open)
        _howToPlay.open();
}

void SettingsMenu_Outlinks::UserRequestsHowToVNH() {
    PlayButtonSounds();
    if (_howToPlay.openVNH)
        _howToPlay.openVNH();
}

void SettingsMenu_Outlinks::UserRequestedTOS() {
    // Passes the selector's method as a member pointer, with the English page to open when there
    // is no selector.
    OpenPage(&LanguageSelector::GetTOSURL, LanguageSelector::kTermsOfServicePage);
}

void SettingsMenu_Outlinks::UserRequestedPrivacy() {
    OpenPage(&LanguageSelector::GetPrivacyURL, LanguageSelector::kPrivacyPolicyPage);
}

void SettingsMenu_Outlinks::UserRequestedLicense() {
    OpenPage(&LanguageSelector::GetLicenseURL, LanguageSelector::kLicensesPage);
}

void SettingsMenu_Outlinks::UserRequestedCustomerService() {
    PlayButtonSounds();
    // A failure is the host's to log; the screen stays as it is.
    platform::AppHost::OpenURL(customerServiceURL);
}

void SettingsMenu_Outlinks::PlayButtonSounds() {
    SoundManager::PlaySoundAndForget(SoundNames::UI_BUTTON_TONE);
    SoundManager::PlaySoundAndForget(SoundNames::UI_DIALOG_FLY_UP);
}

void SettingsMenu_Outlinks::OpenPage(LanguagePage page, std::string_view english) {
    PlayButtonSounds();
    // The screen's selector knows the current language's address, when there is one.
    const LanguageSelector* selector =
        LanguageSelector::IsAvailable() ? LanguageSelector::Instance() : nullptr;
    // Both branches need one type, so the selector's string is viewed as a string_view like the
    // English address; no text is copied here.
    platform::AppHost::OpenURL(selector != nullptr ? std::string_view((selector->*page)(""))
                                                   : english);
}
