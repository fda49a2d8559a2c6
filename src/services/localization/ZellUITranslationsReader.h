#pragma once

#include <string_view>

#include "services/localization/ZellUITranslations.h"

// Reads one translation file:
//   <ZellUITranslations Xml="ScreenTexts">
//     <Translation Id="Quit">Beenden</Translation>
//   </ZellUITranslations>
// Reading never fails: every problem is one warning naming the file and the line, and
// what could not be read is left out, so the caller's fallback text shows instead.
// - A document that is not well-formed XML, or has another root, yields no texts.
// - A translation without an id or without text is skipped.
// - An id given twice keeps both entries, in order: the later one wins in the table.
class ZellUITranslationsReader {
public:
    static constexpr const char* kRootElement = "ZellUITranslations";
    static constexpr const char* kTranslationElement = "Translation";

    // `source` names the file in the warnings, e.g. "LocalData/Localization/de-DE/ScreenTexts".
    static ZellUITranslations Read(std::string_view xml, std::string_view source);
};
