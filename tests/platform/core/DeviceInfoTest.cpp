/*
 * Covers the device identifier, which is kept in a file of the data folder, and the language
 * worked out from the locale variables. The identifier tests begin without the file, then compare
 * what a call returns with what the file holds. The language tests pass locale strings directly or
 * set them through scoped environment variables.
 */
#include "platform/core/DeviceInfo.h"

#include <gtest/gtest.h>

#include "ScopedEnvironmentVariable.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Files.h"
#include "platform/core/Guid.h"
#include "platform/core/Random.h"

namespace fs = std::filesystem;
using platform::DeviceInfo;

namespace {

class DeviceInfoTest : public testing::Test {
protected:
    // fs::remove accepts a file that is not there, so this works before the first identifier is
    // made too.
    void SetUp() override { fs::remove(IdFile()); }
    static fs::path IdFile() { return platform::DataFolder() / "device_id"; }
};

}  // namespace

TEST_F(DeviceInfoTest, DeviceIdentifierIsMadeOnceAndKept) {
    const std::string id = DeviceInfo::DeviceUniqueIdentifier();
    ASSERT_TRUE(platform::Guid::Parse(id).has_value());
    EXPECT_EQ(DeviceInfo::DeviceUniqueIdentifier(), id);
    EXPECT_EQ(platform::Files::ReadAll(IdFile()), id + "\n");
}

TEST_F(DeviceInfoTest, DeviceIdentifierIsReadBackFromTheDataFolder) {
    ASSERT_TRUE(
        platform::Files::WriteAtomically(IdFile(), "0123ABCD-4567-49ef-8123-456789abcdef\n"));
    // The stored text is normalised on the way in: capitals become lowercase and the final newline
    // is dropped.
    EXPECT_EQ(DeviceInfo::DeviceUniqueIdentifier(), "0123abcd-4567-49ef-8123-456789abcdef");
}

TEST_F(DeviceInfoTest, DamagedIdentifierFileIsReplaced) {
    for (const char* stored : {"garbage", "", "00000000-0000-0000-0000-000000000000"}) {
        SCOPED_TRACE(stored);
        ASSERT_TRUE(platform::Files::WriteAtomically(IdFile(), stored));
        const std::string id = DeviceInfo::DeviceUniqueIdentifier();
        const std::optional<platform::Guid> guid = platform::Guid::Parse(id);
        ASSERT_TRUE(guid.has_value());
        // Parsing is not enough, since a zero identifier is well-formed text as well.
        EXPECT_FALSE(guid->IsZero());
        // A second call must agree, so the replacement has to be kept and not made afresh each
        // time.
        EXPECT_EQ(DeviceInfo::DeviceUniqueIdentifier(), id);
    }
}

TEST_F(DeviceInfoTest, SeedingTheEngineGeneratorCannotRepeatAnIdentifier) {
    platform::Random::InitState(1);
    const std::string first = DeviceInfo::DeviceUniqueIdentifier();
    fs::remove(IdFile());
    // The same seed again, with the file gone: an identifier drawn from this generator would come
    // out equal to the first.
    platform::Random::InitState(1);
    EXPECT_NE(DeviceInfo::DeviceUniqueIdentifier(), first);
}

TEST(DeviceInfo, LanguageCodeOfLocale) {
    struct Case {
        const char* locale;
        const char* code;
    };
    // The code is the part before the territory, encoding or modifier, in lowercase. "C", "POSIX",
    // an empty locale and one that does not begin with a language all give "en".
    const Case cases[] = {
        {"fr_CA.UTF-8", "fr"}, {"de_DE@euro", "de"}, {"EN_us", "en"},
        {"pt", "pt"},          {"fil_PH", "fil"},    {"C", "en"},
        {"C.UTF-8", "en"},     {"POSIX", "en"},      {"", "en"},
        {"1x_YZ", "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(DeviceInfo::LanguageCodeOfLocale(c.locale), c.code);
    }
}

TEST(DeviceInfo, SystemLanguageFollowsLocaleVariablesInPosixOrder) {
    ScopedEnvironmentVariable all("LC_ALL", nullptr);
    ScopedEnvironmentVariable messages("LC_MESSAGES", "es_ES.UTF-8");
    ScopedEnvironmentVariable lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(DeviceInfo::SystemLanguageCode(), "es");
    EXPECT_EQ(DeviceInfo::SystemLanguage(), "Spanish");
    {
        // Hides both other variables while the block lasts; afterwards LC_ALL is unset again.
        ScopedEnvironmentVariable allCategories("LC_ALL", "ja_JP.UTF-8");
        EXPECT_EQ(DeviceInfo::SystemLanguage(), "Japanese");
    }
    ScopedEnvironmentVariable noMessages("LC_MESSAGES", nullptr);
    EXPECT_EQ(DeviceInfo::SystemLanguage(), "German");
    ScopedEnvironmentVariable klingon("LANG", "tlh");
    // The code passes through although no language name is known for it.
    EXPECT_EQ(DeviceInfo::SystemLanguageCode(), "tlh");
    EXPECT_EQ(DeviceInfo::SystemLanguage(), "Unknown");
}
