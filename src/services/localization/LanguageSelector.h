#pragma once

#include <string>
#include <string_view>

#include "services/SceneSingleton.h"
#include "services/localization/LanguageType.h"

// The settings screen's language switch and the web links that depend on the language.
// - The links take a language code (only its part before "-" counts; none given means
//   the current language) and give the Spanish, French or German address for those
//   languages and the English one for every other.
// - The sound languages are the scene's choice of voice per language.
class LanguageSelector : public SceneSingleton<LanguageSelector> {
public:
    static constexpr const char* kPrivacyPolicyPage = "https://www.example.com/privacy-policy";
    static constexpr const char* kLicensesPage = "https://www.example.com/licenses";
    static constexpr const char* kTermsOfServicePage = "https://www.example.com/terms-of-service";

    LanguageType soundsEnglish = LanguageType::English;
    LanguageType soundsGerman = LanguageType::German;
    LanguageType soundsSpanish = LanguageType::Spanish;
    LanguageType soundsFrench = LanguageType::French;
    LanguageType soundsItalian = LanguageType::Italian;
    LanguageType soundsJapanese = LanguageType::Japanese;
    LanguageType soundsPortuguese = LanguageType::Portuguese;
    LanguageType soundsRussian = LanguageType::Russian;
    LanguageType soundsChineseSimplified = LanguageType::ChineseSimplified;
    LanguageType soundsDefault = LanguageType::English;

    std::string privacyURLen = kPrivacyPolicyPage;
    std::string licenseURLen = kLicensesPage;
    std::string tosURLen = kTermsOfServicePage;
    std::string privacyURLes = kPrivacyPolicyPage;
    std::string licenseURLes = kLicensesPage;
    std::string tosURLes = kTermsOfServicePage;
    std::string privacyURLde = kPrivacyPolicyPage;
    std::string licenseURLde = kLicensesPage;
    std::string tosURLde = kTermsOfServicePage;
    std::string privacyURLfr = kPrivacyPolicyPage;
    std::string licenseURLfr = kLicensesPage;
    std::string tosURLfr = kTermsOfServicePage;

    // The index last chosen; -1 before any.
    int curSelLanguage = -1;

    // Makes the offered language at `index` current when it is not the one last chosen.
    void SetLanguage(int index);

    const std::string& GetPrivacyURL(std::string_view code = "") const;
    const std::string& GetLicenseURL(std::string_view code = "") const;
    const std::string& GetTOSURL(std::string_view code = "") const;
    LanguageType GetSoundsLanguageFor(std::string_view code) const;
    // The part of the code before the first "-".
    static std::string_view GetCurrentLanguageOnly(std::string_view code);

private:
    // The field of the code's language among the four with links of their own.
    static const std::string& ForLinkLanguage(std::string_view code, const std::string& en,
                                              const std::string& es, const std::string& fr,
                                              const std::string& de);
};
