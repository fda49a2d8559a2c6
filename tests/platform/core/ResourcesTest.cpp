/*
 * Checks how a resource name is turned into a file below the assets folder. The fixture builds a
 * small tree on disk, points HEARTS_ASSETS_DIR at it and places one file just outside it. Names
 * then fall into three groups: those that give contents, those that quietly give nothing, and
 * those refused with a warning.
 */
#include "platform/core/Resources.h"

#include <gtest/gtest.h>

#include "ScopedEnvironmentVariable.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;
using platform::Resources;

namespace {

// A private assets folder inside the test's data folder, with a secret file
// beside it that no resource name may reach.
class ResourcesTest : public testing::Test {
protected:
    ResourcesTest()
        : root(platform::DataFolder() / "resources-test"),
          assets(root / "assets"),
          assetsVariable("HEARTS_ASSETS_DIR", assets.c_str()) {}

    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(assets / "ai");
        Put(root / "secret.txt", "secret");
        Put(assets / "qualifieddecks.txt", "decks");
        // The name without "_pathlocator" is looked up later and must not be found: only an
        // extension may be left out, not any other ending.
        Put(assets / "versionlog_generatedbuildnumber_pathlocator.txt", "locator");
        Put(assets / "ai" / "bot.xml", "<tree/>");
        Put(assets / "plain", "no extension");
        Put(assets / "plain.txt", "with extension");
        Put(assets / "deck.txt", "txt");
        Put(assets / "deck.json", "json");
        // "folder.d" sorts before "folder.txt", so a lookup that did not pass over folders would
        // meet it first.
        fs::create_directories(assets / "folder.d");
        Put(assets / "folder.txt", "file beside a folder");
    }
    void TearDown() override { fs::remove_all(root); }

    static void Put(const fs::path& path, std::string_view contents) {
        ASSERT_TRUE(platform::Files::WriteAtomically(path, contents));
    }

    // Members are initialised in this order, and each uses the one before it: assets is built from
    // root, and the variable takes its value from assets.
    const fs::path root;
    const fs::path assets;
    ScopedEnvironmentVariable assetsVariable;
};

}  // namespace

TEST_F(ResourcesTest, FindsNamesWithOrWithoutTheirExtension) {
    struct Case {
        const char* name;
        const char* contents;
    };
    const Case cases[] = {
        {"qualifieddecks", "decks"},
        {"qualifieddecks.txt", "decks"},
        {"ai/bot", "<tree/>"},
        {"ai/bot.xml", "<tree/>"},
        {"plain", "no extension"},           // the exact name comes first
        {"deck", "json"},                    // then the first in sorted order
        {"folder", "file beside a folder"},  // folders never match
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Resources::LoadText(c.name), c.contents);
    }
}

TEST_F(ResourcesTest, MissingNamesGiveNothingQuietly) {
    LogCapture capture;
    // Besides plain misses, the list has the start of a longer file name, an existing folder and a
    // path through a folder that does not exist. None of them may log anything.
    for (const char* name :
         {"versionlog_generatedbuildnumber", "nothing", "ai/nothing", "ai", "no-folder/bot"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Resources::LoadText(name).has_value());
    }
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(ResourcesTest, RefusesNamesThatLeaveTheAssetsFolder) {
    const std::string absoluteSecret = (root / "secret.txt").string();
    // Names are judged by their form and not only by where they lead: "./qualifieddecks" points
    // inside the folder and is refused all the same. The absolute path matters because joining one
    // to a folder with fs::path discards the folder.
    const char* names[] = {
        "../secret.txt",
        "../secret",
        "ai/../../secret.txt",
        absoluteSecret.c_str(),
        "..",
        "ai/..",
        "./qualifieddecks",
        "ai/",
        "",
        "ai\\bot",
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // A new capture for each name makes the check demand exactly one warning per refusal.
        LogCapture capture;
        EXPECT_FALSE(Resources::LoadBytes(name).has_value());
        EXPECT_EQ(capture.Texts(LogLevel::Warning),
                  std::vector<std::string>{"Resources: refused the resource name '" +
                                           std::string(name) + "'"});
    }
}

TEST_F(ResourcesTest, TextDropsAByteOrderMarkButBytesKeepEverything) {
    // The zero byte is added as a char, because a string literal is cut at its first zero when it
    // becomes a std::string. The mark takes three bytes, hence substr(3) below; the zero and the
    // "\r\n" must stay in both forms.
    const std::string stored = std::string("\xEF\xBB\xBFline") + '\0' + "two\r\n";
    Put(assets / "marked.txt", stored);
    EXPECT_EQ(Resources::LoadBytes("marked"), stored);
    EXPECT_EQ(Resources::LoadText("marked"), stored.substr(3));
}

TEST_F(ResourcesTest, AssetsFolderComesFromTheEnvironmentWhenSet) {
    EXPECT_EQ(Resources::AssetsFolder(), assets);
    // This inner object is destroyed before the fixture's own, so the variable first returns to
    // the test folder and then to its value from before the test.
    ScopedEnvironmentVariable unset("HEARTS_ASSETS_DIR", nullptr);
    EXPECT_NE(Resources::AssetsFolder(), assets);
}
