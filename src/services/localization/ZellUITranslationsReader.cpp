/*
 * Turns the text of one translation file into a ZellUITranslations value. Read parses the whole
 * document first, gives up with an empty result when the document or its root is unusable, and
 * otherwise walks the root's direct children once, keeping the good entries in file order.
 * Problems go through Warner, which puts the source name and the line in the log.
 */
#include "services/localization/ZellUITranslationsReader.h"

#include <tinyxml2.h>

#include <map>
#include <string>

#include "platform/core/Log.h"

namespace {

using tinyxml2::XMLElement;

// Holds only a view of the source name, so the text behind it must outlive the Warner; in Read
// both last for the one call.
class Warner {
public:
    explicit Warner(std::string_view source) : _source(source) {}

    void At(int line, const std::string& problem) const {
        platform::Log::Warning("Localization: " + std::string(_source) + " line " +
                               std::to_string(line) + ": " + problem);
    }

private:
    std::string_view _source;
};

std::string Quoted(std::string_view id) {
    return "'" + std::string(id) + "'";
}

}  // namespace

ZellUITranslations ZellUITranslationsReader::Read(std::string_view xml, std::string_view source) {
    const Warner warn(source);
    ZellUITranslations file;
    tinyxml2::XMLDocument document;
    // The length is passed because a string_view need not end in a zero byte.
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        warn.At(document.ErrorLineNum(), std::string("not well-formed XML (") +
                                             document.ErrorName() +
                                             "); none of its texts are used");
        return file;
    }
    const XMLElement* root = document.RootElement();
    // A declaration or a comment alone is well-formed yet holds no element.
    if (root == nullptr) {
        warn.At(1, std::string("no <") + kRootElement + "> element; none of its texts are used");
        return file;
    }
    if (std::string_view(root->Name()) != kRootElement) {
        warn.At(root->GetLineNum(), "the root element is <" + std::string(root->Name()) +
                                        ">, not <" + kRootElement +
                                        ">; none of its texts are used");
        return file;
    }
    // A missing Xml attribute gives an empty name and no warning; the texts are still read.
    file.Xml = root->Attribute("Xml") != nullptr ? root->Attribute("Xml") : "";
    // The line each id was first given at, to name both places of a duplicate.
    std::map<std::string, int, std::less<>> firstLines;
    for (const XMLElement* entry = root->FirstChildElement(); entry != nullptr;
         entry = entry->NextSiblingElement()) {
        const int line = entry->GetLineNum();
        if (std::string_view(entry->Name()) != kTranslationElement) {
            warn.At(line, "<" + std::string(entry->Name()) + "> is not a <" + kTranslationElement +
                              ">; left out");
            continue;
        }
        const char* id = entry->Attribute("Id");
        if (id == nullptr || *id == '\0') {
            warn.At(line, std::string("a <") + kTranslationElement + "> without an Id; left out");
            continue;
        }
        // GetText gives null when the entry opens with a nested element, so such an entry counts
        // as having no text.
        const char* text = entry->GetText();
        // An empty text would leave a label blank: the fallback reads better.
        if (text == nullptr || *text == '\0') {
            warn.At(line, Quoted(id) + " has no text; left out");
            continue;
        }
        const auto [first, isNew] = firstLines.try_emplace(id, line);
        if (!isNew)
            warn.At(line, Quoted(id) + " is given twice (first at line " +
                              std::to_string(first->second) + "); the later text is used");
        // Both strings are copied here, since id and text point into the document, which is gone
        // once Read returns.
        file.Translations.push_back({id, text});
    }
    return file;
}
