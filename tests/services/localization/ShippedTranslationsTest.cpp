// The translation files the game ships: every offered language has every screen text,
// and they load without a single warning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../platform/core/ScopedEnvironmentVariable.h"
#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"
#include "services/ScreenTexts.h"
#include "services/localization/ZellUILocalization.h"

using platform::LogCapture;

namespace {

class ShippedTranslationsTest : public testing::Test {
protected:
    ShippedTranslationsTest() {
        platform::PlayerPrefs::DeleteAll();
        ZellUILocalization::Restart();
    }
    ~ShippedTranslationsTest() override {
        ZellUILocalization::Restart();
        platform::PlayerPrefs::DeleteAll();
    }

    const ScopedEnvironmentVariable locale{"LC_ALL", "en_US.UTF-8"};
};

TEST_F(ShippedTranslationsTest, OffersEnglishSpanishFrenchAndGerman) {
    EXPECT_EQ(ZellUILocalization::Instance().Languages(),
              (std::vector<std::string>{"en-US", "es-ES", "fr-FR", "de-DE"}));
}

TEST_F(ShippedTranslationsTest, EveryLanguageHasEveryScreenTextAndNothingElse) {
    ZellUILocalization& localization = ZellUILocalization::Instance();
    const std::vector<std::string> english = localization.GetAllTextsIds(ScreenTexts::kFile);
    ASSERT_FALSE(english.empty());
    const std::vector<std::string> languages = localization.Languages();
    for (const std::string& language : languages) {
        SCOPED_TRACE(language);
        localization.SetCurrentLanguage(language);
        LogCapture capture;
        EXPECT_TRUE(localization.ExistsXml(ScreenTexts::kFile));
        EXPECT_EQ(localization.GetAllTextsIds(ScreenTexts::kFile), english);
        EXPECT_TRUE(capture.Lines().empty()) << capture.AllTexts().front();
    }
}

TEST_F(ShippedTranslationsTest, EnglishTextsAreTheirOwnIds) {
    // Callers pass the English text as the id: a differing text would show something else
    // than the code says.
    for (const auto& [id, text] : ZellUILocalization::Instance().GetAllTexts(ScreenTexts::kFile))
        EXPECT_EQ(text, id);
}

}  // namespace
