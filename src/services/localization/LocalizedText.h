#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"

// The component on a text label that shows one text of a translation file in the
// current language and follows the language while enabled.
// - When created (unless notLocalizable) it shows customXML's uniqueId; an empty file or
//   id leaves the scene's text alone.
// - A language change refreshes it while enabled; one enabled later catches up then.
// - A label whose text other code has replaced since keeps that text on a language
//   change: the refresh would bring back an older text.
// - Neither the language nor en-US having the id shows the default text, by default the
//   marker "!MISSING <file>.<id>!".
class LocalizedText : public platform::Component {
public:
    bool notLocalizable = false;
    std::string customXML;
    std::string uniqueId;

    void RefreshText();
    void SetLocalizedText(std::string_view file, std::string_view id);
    // The same, with the text shown when no language has the id.
    void SetLocalizedText(std::string_view file, std::string_view id, std::string_view defaultText);
    // Puts the text on the object's label.
    void SetText(std::string_view text);
    void OnRefreshLanguage();

    const std::string& GetUniqueId() const { return uniqueId; }
    const std::string& GetLocaleXML() const { return customXML; }
    // The text last shown.
    const std::string& localizedText() const { return _localizedText; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsInCurrentLanguage() const;
    bool IsShowingOwnText() const;

    std::string _localizedText;
    std::string _defaultText;
    // The language _localizedText is in; "" before the first lookup.
    std::string _language;
};
