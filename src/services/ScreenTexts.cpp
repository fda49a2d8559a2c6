/*
 * Turns English text into the current language, either as a string fetched once or through a
 * LocalizedText component placed on the label.
 */
#include "services/ScreenTexts.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedText.h"
#include "services/localization/ZellUILocalization.h"

std::string ScreenTexts::Get(std::string_view english) {
    return ZellUILocalization::Instance().GetText(kFile, english, english);
}

void ScreenTexts::Show(platform::Text& label, std::string_view english) {
    platform::GameObject& object = label.gameObject();
    auto* localized = object.GetComponent<LocalizedText>();
    // Repeated calls reuse the label's component, so it does not collect several.
    if (localized == nullptr)
        localized = &object.AddComponent<LocalizedText>();
    localized->SetLocalizedText(kFile, english, english);
}
