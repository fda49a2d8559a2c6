#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ObjectRef.h"
#include "services/localization/LanguageNumberFormat.h"
#include "services/localization/ZellUILocalizationNumberFormat.h"
#include "services/localization/ZellUITranslation.h"

class LocalizedText;

// The texts of the current language, looked up by (translation file, text id), and how
// the language writes numbers. The files are resources: the language list in
// "LocalData/Localization/Languages" (codes separated by ";") and one XML document per
// language and file in "LocalData/Localization/<language>/<file>".
// - A text missing from the current language falls back to en-US, then to the caller's
//   default text; each fallback is one warning, so a label is never left empty.
// - Each file is read at most once per language; a language change forgets the tables
//   and refreshes every enabled LocalizedText.
// - The language is stored in the preferences: the first launch takes the desktop's
//   language (or the nearest offered one), later launches the stored one.
class ZellUILocalization {
public:
    static constexpr const char* kDefaultLanguage = "en-US";
    static constexpr const char* kLocalizationPath = "LocalData/Localization";
    static constexpr const char* kCurrentLanguageKey = "CurrentLanguage";
    static constexpr const char* kLastSystemLanguageKey = "LastSystemLanguage";

    // Made on first use, with the desktop's language from the environment.
    static ZellUILocalization& Instance();
    // Drops the instance: the next use starts again as at a launch (after a change of
    // the assets folder or of the stored preferences).
    static void Restart();

    // Chooses the start language from the stored preferences and `systemLanguage` (a
    // code such as "de-DE") and stores both.
    explicit ZellUILocalization(std::string_view systemLanguage);
    ZellUILocalization(const ZellUILocalization&) = delete;
    ZellUILocalization& operator=(const ZellUILocalization&) = delete;

    // The offered languages, read on first use; just "en-US" without a list.
    const std::vector<std::string>& Languages();
    bool ExistLanguage(std::string_view code);
    // The first offered language whose first two letters are the code's, else "en-US".
    std::string GetSimilarLanguage(std::string_view code);

    const std::string& GetCurrentLanguage() const { return _currentLanguage; }
    // The part of the current code before the first "-" ("de" for "de-DE").
    std::string GetCurrentLanguageIsoCode() const;
    // An offered code other than the current one becomes current, refreshes every
    // enabled label and is stored; an unknown code is an error and changes nothing.
    void SetCurrentLanguage(std::string_view code);
    // Forgets the current language's tables and the language list.
    void Reset();

    std::string GetText(std::string_view file, std::string_view id, std::string_view defaultText);
    // Every text of the file in the current language, by id.
    std::map<std::string, std::string> GetAllTexts(std::string_view file);
    std::vector<std::string> GetAllTextsIds(std::string_view file);
    // Whether the file exists for the current language.
    bool ExistsXml(std::string_view file);

    // LanguageTypeIsoCode's code for a LanguageType value; "" outside 0...9.
    static std::string GetIsoCountryCodeFromLangType(int type);

    std::string FormatNumber(long long number, ZellUILocalizationNumberFormat format);

    void AddActiveZellUIText(LocalizedText& label);
    void RemoveActiveZellUIText(LocalizedText& label);

private:
    using Table = std::map<std::string, ZellUITranslation, std::less<>>;
    using Tables = std::map<std::string, Table, std::less<>>;

    // The file's table for the language, read into `tables` when not there yet.
    static const Table& Load(Tables& tables, std::string_view language, std::string_view file);
    static std::string ResourceName(std::string_view language, std::string_view file);

    std::string _currentLanguage = kDefaultLanguage;
    Tables _locale;
    Tables _defaultLocale;
    std::optional<std::vector<std::string>> _languages;
    std::unique_ptr<LanguageNumberFormat> _numberFormatInfo;
    std::vector<platform::ObjectRef<LocalizedText>> _activeTexts;
};
