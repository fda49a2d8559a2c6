/*
 * Drives a LanguageSelector on a scene object, with four languages on offer and recognizable texts
 * in its link fields. SetLanguage() turns an index into one of the offered codes and hands it to
 * the shared ZellUILocalization instance, where the tests read the result. Links and sounds are
 * looked up by the language part of a code; links can also follow the shared instance when no code
 * is given.
 */
#include "services/localization/LanguageSelector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocalizationAssets.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "services/localization/ZellUILocalization.h"

using platform::LogCapture;
using platform::LogLevel;

namespace {

class LanguageSelectorTest : public testing::Test {
protected:
    LanguageSelectorTest() {
        // The list is written after the selector has been added, so the localization must not read
        // its languages before this point.
        assets.WriteLanguages("en-US;es-ES;fr-FR;de-DE");
        selector.privacyURLen = "privacy en";
        selector.privacyURLes = "privacy es";
        selector.privacyURLfr = "privacy fr";
        selector.privacyURLde = "privacy de";
        selector.licenseURLde = "license de";
        selector.tosURLfr = "tos fr";
    }

    static ZellUILocalization& Localization() { return ZellUILocalization::Instance(); }

    // Built first and destroyed last, so the shared localization restarts in the test's own folder
    // before the application exists and again after it is gone.
    LocalizationAssets assets;
    platform::Application app;
    platform::Scene& scene = platform::SceneManager::CreateScene("Test");
    LanguageSelector& selector =
        scene.CreateGameObject("Settings").AddComponent<LanguageSelector>();
};

TEST_F(LanguageSelectorTest, SetLanguageSwitchesToTheOfferedLanguageAtTheIndex) {
    // Indexes start at 0, so 3 is the last of the four languages.
    selector.SetLanguage(3);
    EXPECT_EQ(Localization().GetCurrentLanguage(), "de-DE");
    EXPECT_EQ(selector.curSelLanguage, 3);
}

TEST_F(LanguageSelectorTest, SameIndexAgainChangesNothing) {
    selector.SetLanguage(1);
    // Changes the language behind the selector's back. The selector compares the index with the
    // one it chose last, not with the current language, so the repeated call does not go back to
    // es-ES.
    Localization().SetCurrentLanguage("fr-FR");
    selector.SetLanguage(1);
    EXPECT_EQ(Localization().GetCurrentLanguage(), "fr-FR");
}

TEST_F(LanguageSelectorTest, IndexOutsideTheListIsAnErrorAndChangesNothing) {
    LogCapture capture;
    // Valid indexes are 0 to 3, so 4 is the first one past the end.
    selector.SetLanguage(4);
    EXPECT_EQ(capture.Texts(LogLevel::Error),
              std::vector<std::string>{
                  "LanguageSelector.SetLanguage(): no language at index 4 (4 are offered)"});
    EXPECT_EQ(Localization().GetCurrentLanguage(), "en-US");
    // -1 stands for no choice made yet, and a refused index leaves it in place.
    EXPECT_EQ(selector.curSelLanguage, -1);
}

TEST_F(LanguageSelectorTest, LinksOfSpanishFrenchAndGermanAreTheirOwnAndEnglishServesTheRest) {
    struct Case {
        const char* code;
        const char* privacy;
    };
    const Case cases[] = {{"es", "privacy es"},    {"fr", "privacy fr"}, {"de", "privacy de"},
                          {"de-DE", "privacy de"}, {"en", "privacy en"}, {"it", "privacy en"},
                          {"jp", "privacy en"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(selector.GetPrivacyURL(c.code), c.privacy);
    }
    EXPECT_EQ(selector.GetLicenseURL("de"), "license de");
    EXPECT_EQ(selector.GetTOSURL("fr"), "tos fr");
    // No Spanish terms link was set in the fixture, so the lookup ends at the fixed page.
    EXPECT_EQ(selector.GetTOSURL("es"), LanguageSelector::kTermsOfServicePage);
}

TEST_F(LanguageSelectorTest, LinksWithoutACodeFollowTheCurrentLanguage) {
    EXPECT_EQ(selector.GetPrivacyURL(), "privacy en");
    // The current language is asked for at each call, so a switch shows in the next link without
    // any call to the selector.
    Localization().SetCurrentLanguage("fr-FR");
    EXPECT_EQ(selector.GetPrivacyURL(), "privacy fr");
}

TEST_F(LanguageSelectorTest, SoundsLanguageOfEachKnownCodeAndTheDefaultForOthers) {
    // Values that differ from what the codes suggest show which field answers: "jp" gives English
    // through soundsJapanese, while "nl-NL" and the empty code give Spanish through soundsDefault.
    selector.soundsJapanese = LanguageType::English;
    selector.soundsDefault = LanguageType::Spanish;
    struct Case {
        const char* code;
        LanguageType sounds;
    };
    const Case cases[] = {
        {"en-US", LanguageType::English}, {"de-DE", LanguageType::German},
        {"es", LanguageType::Spanish},    {"fr-FR", LanguageType::French},
        {"it", LanguageType::Italian},    {"pt", LanguageType::Portuguese},
        {"ru", LanguageType::Russian},    {"cn", LanguageType::ChineseSimplified},
        {"jp", LanguageType::English},    {"nl-NL", LanguageType::Spanish},
        {"", LanguageType::Spanish},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(selector.GetSoundsLanguageFor(c.code), c.sounds);
    }
    EXPECT_EQ(LanguageSelector::GetCurrentLanguageOnly("pt-BR"), "pt");
}

}  // namespace
