#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"

class LanguageSelector;

// The link buttons of the settings screens. Every one first plays "UI Button Tone" and
// "UI Dialog Fly Up"; the web pages open in the browser (AppHost) in the current
// language (LanguageSelector, English addresses without one), a page that cannot open is
// only logged. How-to-play has no pages yet: those two buttons only sound.
class SettingsMenu_Outlinks : public platform::Component {
public:
    static constexpr const char* kMakersHomePage = "https://www.example.com/";

    std::string customerServiceURL = kMakersHomePage;

    void UserRequestsHowTo();
    void UserRequestsHowToVNH();
    void UserRequestedTOS();
    void UserRequestedPrivacy();
    void UserRequestedLicense();
    void UserRequestedCustomerService();

private:
    // One of LanguageSelector's addresses for a language code.
    using LanguagePage = const std::string& (LanguageSelector::*)(std::string_view) const;

    static void PlayButtonSounds();
    // The selector's page in the current language, else the English address.
    static void OpenPage(LanguagePage page, std::string_view english);
};
