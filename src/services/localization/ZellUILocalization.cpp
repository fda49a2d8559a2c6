/*
 * Picks the language at start, then answers text lookups and number formatting for it. A lookup
 * loads the file's table on first need and tries the current language, then en-US, then the
 * caller's default. A language switch drops whatever belongs to the old language before the
 * registered labels are refreshed, since their lookups load the new tables. The en-US fallback
 * tables are held apart and survive a switch. The single instance is made lazily and can be
 * dropped to start over.
 */
#include "services/localization/ZellUILocalization.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Resources.h"
#include "services/localization/LanguageTypeIsoCode.h"
#include "services/localization/LocalizedText.h"
#include "services/localization/SystemLanguage.h"
#include "services/localization/ZellUITranslationsReader.h"

namespace Log = platform::Log;
using platform::PlayerPrefs;

namespace {

// The one holder that Instance fills and Restart empties.
std::unique_ptr<ZellUILocalization>& TheInstance() {
    static std::unique_ptr<ZellUILocalization> instance;
    return instance;
}

std::string_view Trimmed(std::string_view text) {
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string> ReadLanguageList() {
    const std::string name = std::string(ZellUILocalization::kLocalizationPath) + "/Languages";
    const std::optional<std::string> list = platform::Resources::LoadText(name);
    std::vector<std::string> codes;
    // Owns the characters that the views below point into, so it has to live as long as the loop.
    const std::string text = list.value_or("");
    std::string_view rest = text;
    while (!rest.empty()) {
        // The last entry may lack its ";": find then gives npos, and min turns that into the end
        // of the text. "en-US; de-DE;" yields "en-US" and "de-DE", with blanks trimmed and empty
        // entries dropped.
        const std::size_t end = std::min(rest.find(';'), rest.size());
        if (const std::string_view code = Trimmed(rest.substr(0, end)); !code.empty())
            codes.emplace_back(code);
        // At the last entry end + 1 lies past the text, and removing more than is left would be
        // undefined.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    // Warns just for a list that was found but is blank; a list that was not found gives the
    // default without this warning.
    if (list && codes.empty())
        Log::Warning("Localization: " + name + " names no language; only " +
                     ZellUILocalization::kDefaultLanguage + " is offered");
    if (codes.empty())
        codes.emplace_back(ZellUILocalization::kDefaultLanguage);
    return codes;
}

bool SameLetter(char a, char b) {
    // tolower is undefined for negative characters, hence the casts.
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
}

}  // namespace

ZellUILocalization& ZellUILocalization::Instance() {
    std::unique_ptr<ZellUILocalization>& instance = TheInstance();
    // The holder stays empty until the constructor returns, so the constructor must not call
    // Instance: it would start building another one without end.
    if (instance == nullptr)
        instance = std::make_unique<ZellUILocalization>(SystemLanguage::FromEnvironment());
    return *instance;
}

void ZellUILocalization::Restart() {
    // References obtained from Instance end here, and the list of enabled labels goes with them.
    TheInstance().reset();
}

ZellUILocalization::ZellUILocalization(std::string_view systemLanguage) {
    const std::string stored = PlayerPrefs::GetString(kCurrentLanguageKey);
    // After the first launch the player's own choice (or the first one made for them)
    // stays, whatever the desktop says now.
    const bool keepsStored = !stored.empty() && ExistLanguage(stored);
    // An exact match with the desktop's language comes before a similar one. With "en-US" and
    // "de-DE" offered and nothing stored, "de-AT" is not in the list, and its first two letters
    // lead to "de-DE".
    const std::string chosen = keepsStored                     ? stored
                               : ExistLanguage(systemLanguage) ? std::string(systemLanguage)
                                                               : GetSimilarLanguage(systemLanguage);
    if (!stored.empty() && !keepsStored)
        Log::Warning("Localization: the stored language " + stored + " is not offered; using " +
                     chosen);
    Log::Info("---> [Localization] Set to: " + chosen);
    PlayerPrefs::SetString(kLastSystemLanguageKey, systemLanguage);
    PlayerPrefs::SetString(kCurrentLanguageKey, chosen);
    _currentLanguage = chosen;
}

const std::vector<std::string>& ZellUILocalization::Languages() {
    // The reference returned holds until Reset, which frees the list; the next call reads it anew.
    if (!_languages)
        _languages = ReadLanguageList();
    return *_languages;
}

bool ZellUILocalization::ExistLanguage(std::string_view code) {
    const std::vector<std::string>& languages = Languages();
    // An exact comparison, so "de-de" does not match "de-DE".
    return std::find(languages.begin(), languages.end(), code) != languages.end();
}

std::string ZellUILocalization::GetSimilarLanguage(std::string_view code) {
    // Keeps the indexing of the first two characters within the text.
    if (code.size() >= 2) {
        for (const std::string& language : Languages()) {
            if (language.size() >= 2 && SameLetter(language[0], code[0]) &&
                SameLetter(language[1], code[1]))
                return language;
        }
    }
    return kDefaultLanguage;
}

std::string ZellUILocalization::GetCurrentLanguageIsoCode() const {
    return _currentLanguage.substr(0, _currentLanguage.find('-'));
}

// The code must not point into the list from Languages: Reset frees that list before the code is
// assigned. LanguageSelector passes a copy for this reason.
void ZellUILocalization::SetCurrentLanguage(std::string_view code) {
    if (!ExistLanguage(code)) {
        Log::Error("ZellUILocalization.SetCurrentLanguage(): Unknown language: " +
                   std::string(code));
        return;
    }
    if (code == _currentLanguage)
        return;
    // Must come before the refresh: the tables are keyed by file alone, so the labels would
    // otherwise find the old language's texts.
    Reset();
    _currentLanguage = code;
    // The formatters are bound to the old language; the next FormatNumber builds new ones.
    _numberFormatInfo.reset();
    // A copy: a label's refresh may enable or disable others.
    const std::vector<platform::ObjectRef<LocalizedText>> labels = _activeTexts;
    for (const platform::ObjectRef<LocalizedText>& label : labels) {
        // Get gives null for a label destroyed meanwhile, for instance by another label's refresh.
        if (LocalizedText* live = label.Get())
            live->OnRefreshLanguage();
    }
    PlayerPrefs::SetString(kCurrentLanguageKey, _currentLanguage);
    PlayerPrefs::Save();
}

void ZellUILocalization::Reset() {
    // _defaultLocale stays, since en-US texts do not depend on the current language.
    _locale.clear();
    _languages.reset();
}

std::string ZellUILocalization::GetText(std::string_view file, std::string_view id,
                                        std::string_view defaultText) {
    // Texts are returned as copies, so they outlast the tables that Reset clears.
    const Table& table = Load(_locale, _currentLanguage, file);
    if (const auto found = table.find(id); found != table.end())
        return found->second.Text;
    const std::string name = std::string(file) + "." + std::string(id);
    // With en-US current, a second lookup would only read the same file again.
    if (_currentLanguage != kDefaultLanguage) {
        const Table& english = Load(_defaultLocale, kDefaultLanguage, file);
        if (const auto found = english.find(id); found != english.end()) {
            Log::Warning("Missing " + _currentLanguage + " localization for " + name +
                         " , using en-US localization");
            return found->second.Text;
        }
    }
    Log::Warning("Missing " + _currentLanguage + " localization for " + name +
                 (_currentLanguage != kDefaultLanguage ? " , nor en-US" : "") +
                 " , using the default text");
    return std::string(defaultText);
}

std::map<std::string, std::string> ZellUILocalization::GetAllTexts(std::string_view file) {
    std::map<std::string, std::string> texts;
    // There is no fallback here: an id that only en-US has is left out, and a file that cannot be
    // loaded gives an empty map.
    for (const auto& [id, translation] : Load(_locale, _currentLanguage, file))
        texts.emplace(id, translation.Text);
    return texts;
}

std::vector<std::string> ZellUILocalization::GetAllTextsIds(std::string_view file) {
    std::vector<std::string> ids;
    // The table is an ordered map, so the ids come out sorted.
    for (const auto& [id, translation] : Load(_locale, _currentLanguage, file))
        ids.push_back(id);
    return ids;
}

bool ZellUILocalization::ExistsXml(std::string_view file) {
    // Asks the resources without loading a table, so a missing file gives false and none of Load's
    // warnings.
    return platform::Resources::Find(ResourceName(_currentLanguage, file)).has_value();
}

std::string ZellUILocalization::GetIsoCountryCodeFromLangType(int type) {
    if (type < 0 || type >= static_cast<int>(LanguageTypeIsoCode::isoCodes.size()))
        return "";
    return std::string(LanguageTypeIsoCode::isoCodes[static_cast<std::size_t>(type)]);
}

std::string ZellUILocalization::FormatNumber(long long number,
                                             ZellUILocalizationNumberFormat format) {
    if (_numberFormatInfo == nullptr)
        _numberFormatInfo = std::make_unique<LanguageNumberFormat>(_currentLanguage);
    return _numberFormatInfo->Format(number, format);
}

void ZellUILocalization::AddActiveZellUIText(LocalizedText& label) {
    // Labels destroyed with their scene without being disabled leave dead entries.
    std::erase_if(_activeTexts,
                  [](const platform::ObjectRef<LocalizedText>& text) { return !text.IsAlive(); });
    // Duplicates are not filtered: a label added twice is refreshed twice, and each removal takes
    // out one entry. Calls to add and remove have to pair up.
    _activeTexts.emplace_back(label);
}

void ZellUILocalization::RemoveActiveZellUIText(LocalizedText& label) {
    const auto entry = std::find_if(
        _activeTexts.begin(), _activeTexts.end(),
        [&label](const platform::ObjectRef<LocalizedText>& text) { return text.Get() == &label; });
    // A label enabled before a Restart is not in the new instance's list, so not finding it is no
    // error.
    if (entry == _activeTexts.end())
        return;
    // The order of the labels does not matter: the last one takes the freed place.
    *entry = _activeTexts.back();
    _activeTexts.pop_back();
}

// The language must be the one `tables` belongs to, because the key holds just the file.
// References to a table stay valid while other files are added, as a std::map does not move its
// elements.
const ZellUILocalization::Table& ZellUILocalization::Load(Tables& tables, std::string_view language,
                                                          std::string_view file) {
    if (const auto loaded = tables.find(file); loaded != tables.end())
        return loaded->second;
    // The entry is made before reading, so a file that cannot be loaded leaves an empty table
    // behind: it is warned about once and not tried again until the tables are cleared.
    Table& table = tables[std::string(file)];
    const std::string name = ResourceName(language, file);
    const std::optional<std::string> xml = platform::Resources::LoadText(name);
    if (!xml) {
        Log::Warning("Couldn't load: " + std::string(language) + "/" + std::string(file));
        return table;
    }
    // When an id occurs twice in a file, the later text replaces the earlier one.
    for (ZellUITranslation& translation : ZellUITranslationsReader::Read(*xml, name).Translations)
        table.insert_or_assign(translation.Id, std::move(translation));
    return table;
}

std::string ZellUILocalization::ResourceName(std::string_view language, std::string_view file) {
    // "de-DE" and "Menu" give "LocalData/Localization/de-DE/Menu", without a file extension.
    return std::string(kLocalizationPath) + "/" + std::string(language) + "/" + std::string(file);
}
