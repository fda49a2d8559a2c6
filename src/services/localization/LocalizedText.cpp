/*
 * Looks up a label's text, shows it, and remembers both the text and its language. Those two
 * remembered values drive the rest: the language tells whether the text is out of date, and the
 * text tells whether the label still shows what this component put there. Enabling registers the
 * component with ZellUILocalization, which then calls it on a language change.
 */
#include "services/localization/LocalizedText.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "services/localization/ZellUILocalization.h"

void LocalizedText::RefreshText() {
    if (customXML.empty() || uniqueId.empty())
        return;
    ZellUILocalization& localization = ZellUILocalization::Instance();
    const std::string fallback =
        _defaultText.empty() ? "!MISSING " + customXML + "." + uniqueId + "!" : _defaultText;
    // Text and language are recorded together, before the label changes. SetText alone records
    // neither, so a text set through it counts as foreign afterwards.
    _localizedText = localization.GetText(customXML, uniqueId, fallback);
    _language = localization.GetCurrentLanguage();
    SetText(_localizedText);
}

void LocalizedText::SetLocalizedText(std::string_view file, std::string_view id) {
    SetLocalizedText(file, id, "");
}

void LocalizedText::SetLocalizedText(std::string_view file, std::string_view id,
                                     std::string_view defaultText) {
    // An incomplete request changes nothing: the former file, id and default text stay in force.
    if (file.empty() || id.empty())
        return;
    customXML = file;
    uniqueId = id;
    _defaultText = defaultText;
    RefreshText();
}

void LocalizedText::SetText(std::string_view text) {
    if (auto* label = gameObject().GetComponent<platform::Text>())
        label->SetText(std::string(text));
}

void LocalizedText::OnRefreshLanguage() {
    platform::Log::Info("Refresh Language");
    if (IsShowingOwnText())
        RefreshText();
}

void LocalizedText::Awake() {
    // A text looked up before this point in the current language is not looked up again.
    if (!notLocalizable && !IsInCurrentLanguage())
        RefreshText();
}

void LocalizedText::OnEnable() {
    ZellUILocalization::Instance().AddActiveZellUIText(*this);
    // An empty language means nothing was looked up yet, so the scene's text stays.
    if (!_language.empty() && !IsInCurrentLanguage() && IsShowingOwnText())
        RefreshText();
}

void LocalizedText::OnDisable() {
    ZellUILocalization::Instance().RemoveActiveZellUIText(*this);
}

bool LocalizedText::IsInCurrentLanguage() const {
    return _language == ZellUILocalization::Instance().GetCurrentLanguage();
}

bool LocalizedText::IsShowingOwnText() const {
    const auto* label = gameObject().GetComponent<platform::Text>();
    // Without a label there is no foreign text to protect, so the lookup may still run.
    return label == nullptr || label->text() == _localizedText;
}
