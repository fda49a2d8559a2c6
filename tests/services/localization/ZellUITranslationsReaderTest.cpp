/*
 * Feeds XML texts to ZellUITranslationsReader::Read and checks both results of the call: the
 * translations it returns and the warnings it logs. The rows of kReadCases pair an input with what
 * is expected of it, and one parameterised test runs them all. A LogCapture is set up before the
 * call, so a case fails on a lost warning as well as on an extra log line. A separate test covers
 * the name taken from the root element.
 */
#include "services/localization/ZellUITranslationsReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "support/NamedCase.h"

using platform::LogCapture;
using platform::LogLevel;

namespace {

constexpr const char* kSource = "LocalData/Localization/de-DE/ScreenTexts";

struct ReadCase {
    // Becomes part of the test's name, so it has to be unique among the rows and use only letters,
    // digits and underscores.
    std::string name;
    std::string xml;
    // In file order, with a repeated Id kept as separate entries.
    std::vector<ZellUITranslation> translations;
    // Every warning, without the "Localization: <source> " in front.
    std::vector<std::string> warnings;
};
using testsupport::PrintTo;

class ZellUITranslationsReaderTest : public testing::TestWithParam<ReadCase> {};

const ReadCase kReadCases[] = {
    {"AWellFormedFileInItsOrder",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
     "<ZellUITranslations Xml=\"ScreenTexts\">\n"
     "  <!-- the pause screen -->\n"
     "  <Translation Id=\"Quit\">Beenden</Translation>\n"
     "  <Translation Id=\"Paused\">Pausiert</Translation>\n"
     "</ZellUITranslations>\n",
     {{"Quit", "Beenden"}, {"Paused", "Pausiert"}},
     {}},
    {"EntitiesAndOuterSpacesKept",
     "<ZellUITranslations Xml=\"ScreenTexts\">\n"
     "  <Translation Id=\" Place Bonus\"> Platz &amp; Bonus</Translation>\n"
     "  <Translation Id=\"Opponents' hearts\">Herzen &lt;der&gt; Gegner</Translation>\n"
     "</ZellUITranslations>\n",
     {{" Place Bonus", " Platz & Bonus"}, {"Opponents' hearts", "Herzen <der> Gegner"}},
     {}},
    {"MalformedXmlGivesNothing",
     "<ZellUITranslations Xml=\"ScreenTexts\">\n"
     "  <Translation Id=\"Quit\">Beenden</Translation>\n"
     "  <Translation Id=\"Paused\">Pausiert</Translations>\n"
     "</ZellUITranslations>\n",
     {},
     {"line 3: not well-formed XML (XML_ERROR_MISMATCHED_ELEMENT); none of its texts are "
      "used"}},
    {"EmptyDocumentGivesNothing",
     "",
     {},
     {"line 0: not well-formed XML (XML_ERROR_EMPTY_DOCUMENT); none of its texts are used"}},
    {"NoElementGivesNothing",
     "<?xml version=\"1.0\"?>\n<!-- texts to come -->\n",
     {},
     {"line 1: no <ZellUITranslations> element; none of its texts are used"}},
    {"AnotherRootGivesNothing",
     "<Texts>\n  <Translation Id=\"Quit\">Beenden</Translation>\n</Texts>\n",
     {},
     {"line 1: the root element is <Texts>, not <ZellUITranslations>; none of its texts are "
      "used"}},
    {"BadEntriesLeftOutTheRestKept",
     "<ZellUITranslations Xml=\"ScreenTexts\">\n"
     "  <Text Id=\"Quit\">Beenden</Text>\n"
     "  <Translation>Ohne Id</Translation>\n"
     "  <Translation Id=\"\">Leere Id</Translation>\n"
     "  <Translation Id=\"Stay\"></Translation>\n"
     "  <Translation Id=\"Done\"/>\n"
     "  <Translation Id=\"Paused\">Pausiert</Translation>\n"
     "</ZellUITranslations>\n",
     {{"Paused", "Pausiert"}},
     {"line 2: <Text> is not a <Translation>; left out",
      "line 3: a <Translation> without an Id; left out",
      "line 4: a <Translation> without an Id; left out", "line 5: 'Stay' has no text; left out",
      "line 6: 'Done' has no text; left out"}},
    {"AnIdTwiceKeepsBothInOrder",
     "<ZellUITranslations Xml=\"ScreenTexts\">\n"
     "  <Translation Id=\"Quit\">Verlassen</Translation>\n"
     "  <Translation Id=\"Paused\">Pausiert</Translation>\n"
     "  <Translation Id=\"Quit\">Beenden</Translation>\n"
     "</ZellUITranslations>\n",
     {{"Quit", "Verlassen"}, {"Paused", "Pausiert"}, {"Quit", "Beenden"}},
     {"line 4: 'Quit' is given twice (first at line 2); the later text is used"}},
};

TEST_P(ZellUITranslationsReaderTest, ReadsWhatItCanAndWarnsAboutTheRestAtItsLine) {
    // Has to exist before Read runs, or the warnings would be logged with nothing collecting them.
    LogCapture capture;
    const ZellUITranslations file = ZellUITranslationsReader::Read(GetParam().xml, kSource);
    EXPECT_EQ(file.Translations, GetParam().translations);
    std::vector<std::string> expected;
    for (const std::string& warning : GetParam().warnings)
        expected.push_back(std::string("Localization: ") + kSource + " " + warning);
    EXPECT_EQ(capture.Texts(LogLevel::Warning), expected);
    // Counts the lines of all levels, so a stray error or info line fails the case even when the
    // warnings match.
    EXPECT_EQ(capture.Lines().size(), expected.size());
}

INSTANTIATE_TEST_SUITE_P(Files, ZellUITranslationsReaderTest, testing::ValuesIn(kReadCases),
                         [](const auto& info) { return info.param.name; });

// The name comes from the root's Xml attribute, not from the source path passed in, and a root
// without entries still yields it.
TEST(ZellUITranslationsReader, KeepsTheFilesOwnName) {
    EXPECT_EQ(
        ZellUITranslationsReader::Read("<ZellUITranslations Xml=\"ScreenTexts\"/>", kSource).Xml,
        "ScreenTexts");
}

}  // namespace
