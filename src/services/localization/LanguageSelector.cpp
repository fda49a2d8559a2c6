/*
 * Applies a language picked by its position in the offered list, and maps language codes to web
 * links and voice languages. The choice goes through ZellUILocalization, which does the switching
 * and the refresh of labels. The link getters share one selection routine and differ just in the
 * fields they pass. Codes are compared by the part before the first "-", in lower case as written
 * here.
 */
#include "services/localization/LanguageSelector.h"

#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "services/localization/ZellUILocalization.h"

void LanguageSelector::SetLanguage(int index) {
    if (index == curSelLanguage)
        return;
    ZellUILocalization& localization = ZellUILocalization::Instance();
    const std::vector<std::string>& languages = localization.Languages();
    // The test for a negative index comes before the cast to an unsigned type further down, where
    // -1 would become a huge position.
    if (index < 0 || index >= static_cast<int>(languages.size())) {
        platform::Log::Error("LanguageSelector.SetLanguage(): no language at index " +
                             std::to_string(index) + " (" + std::to_string(languages.size()) +
                             " are offered)");
        return;
    }
    // Recorded before the switch, so code that runs during the label refresh already sees the new
    // index.
    curSelLanguage = index;
    // A copy: the change forgets the list it comes from.
    const std::string language = languages[static_cast<std::size_t>(index)];
    // Picking the language that is already current ends early in there: the index is recorded but
    // no label is refreshed.
    localization.SetCurrentLanguage(language);
}

// The result refers to a field of this object, so it lives no longer than the selector. The four
// arguments go in the order en, es, fr, de; they share one type, so a swapped pair would still
// compile.
const std::string& LanguageSelector::GetPrivacyURL(std::string_view code) const {
    return ForLinkLanguage(code, privacyURLen, privacyURLes, privacyURLfr, privacyURLde);
}

const std::string& LanguageSelector::GetLicenseURL(std::string_view code) const {
    return ForLinkLanguage(code, licenseURLen, licenseURLes, licenseURLfr, licenseURLde);
}

const std::string& LanguageSelector::GetTOSURL(std::string_view code) const {
    return ForLinkLanguage(code, tosURLen, tosURLes, tosURLfr, tosURLde);
}

LanguageType LanguageSelector::GetSoundsLanguageFor(std::string_view code) const {
    const std::string_view language = GetCurrentLanguageOnly(code);
    // Built on each call from the fields, so values set by the scene or changed later take effect.
    // "pt-BR" is cut to "pt" and gives soundsPortuguese; "sv" matches no entry and gives
    // soundsDefault.
    const std::pair<std::string_view, LanguageType> sounds[] = {
        {"en", soundsEnglish},  {"es", soundsSpanish},    {"it", soundsItalian},
        {"ru", soundsRussian},  {"fr", soundsFrench},     {"de", soundsGerman},
        {"jp", soundsJapanese}, {"pt", soundsPortuguese}, {"cn", soundsChineseSimplified},
    };
    for (const auto& [iso, sound] : sounds) {
        if (language == iso)
            return sound;
    }
    return soundsDefault;
}

std::string_view LanguageSelector::GetCurrentLanguageOnly(std::string_view code) {
    // Without a "-" find returns npos and the whole code is kept. The view points into the
    // caller's text and must not outlive it.
    return code.substr(0, code.find('-'));
}

const std::string& LanguageSelector::ForLinkLanguage(std::string_view code, const std::string& en,
                                                     const std::string& es, const std::string& fr,
                                                     const std::string& de) {
    // An owned string in both cases, because the current language's code comes back as a temporary
    // that a view would outlive.
    const std::string language = code.empty()
                                     ? ZellUILocalization::Instance().GetCurrentLanguageIsoCode()
                                     : std::string(GetCurrentLanguageOnly(code));
    if (language == "es")
        return es;
    if (language == "fr")
        return fr;
    if (language == "de")
        return de;
    return en;
}
