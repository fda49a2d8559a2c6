#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

class LanguageSelector;

// The link buttons of the settings screens. Every one first plays "UI Button Tone" and
// "UI Dialog Fly Up"; the web pages open in the browser (AppHost) in the current
// language (LanguageSelector, English addresses without one), a page that cannot open is
// only logged. The how-to-play pages belong to the table: the screen that builds the
// buttons hands in how to open them.
class SettingsMenu_Outlinks : public platform::Component {
public:
    static constexpr const char* kMakersHomePage = "https://www.example.com/";

    std::string customerServiceURL = kMakersHomePage;

    // Opens the how-to-play pages: the plain ones and the game's own.
    struct HowToPlayPages {
        std::function<void()> open;
        std::function<void()> openVNH;
    };
    void SetHowToPlayPages(HowToPlayPages pages) { _howToPlay = std::move(pages); }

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

    HowToPlayPages _howToPlay;
};
