#include "services/settings/CardFaceSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/PlayerPrefs.h"

namespace {

// Every test starts from preferences with no options stored, as a fresh install does.
class CardFaceSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        platform::PlayerPrefs::DeleteAll();
        platform::PlayerPrefs::Save();
    }
    void TearDown() override {
        for (const int id : listeners)
            CardFaceSettings::RemoveListener(id);
        platform::PlayerPrefs::DeleteAll();
        platform::PlayerPrefs::Save();
    }

    void Listen(CardFaceSettings::Listener listener) {
        listeners.push_back(CardFaceSettings::AddListener(std::move(listener)));
    }

    std::vector<int> listeners;
};

TEST_F(CardFaceSettingsTest, TheOptionsStartOffAndLastToTheNextRun) {
    EXPECT_EQ(CardFaceSettings::Current(), CardFaceOptions{});
    CardFaceSettings::SetFourColourDeck(true);
    CardFaceSettings::SetLargeIndex(true);

    // The next run reads the file: nothing waits in memory for a save.
    platform::PlayerPrefs::Reload();
    EXPECT_EQ(CardFaceSettings::Current(),
              (CardFaceOptions{.fourColourDeck = true, .largeIndex = true}));
    CardFaceSettings::SetFourColourDeck(false);
    platform::PlayerPrefs::Reload();
    EXPECT_EQ(CardFaceSettings::Current(), CardFaceOptions{.largeIndex = true});
}

// What the listeners see: the options after each change, and nothing for a setting that
// changes nothing.
TEST_F(CardFaceSettingsTest, ListenersHearEachChangeOnceWithTheNewOptions) {
    std::vector<CardFaceOptions> heard;
    Listen([&heard] { heard.push_back(CardFaceSettings::Current()); });
    CardFaceSettings::SetFourColourDeck(true);
    CardFaceSettings::SetFourColourDeck(true);
    CardFaceSettings::SetLargeIndex(true);
    CardFaceSettings::SetFourColourDeck(false);
    CardFaceSettings::SetLargeIndex(true);
    EXPECT_EQ(heard, (std::vector<CardFaceOptions>{{.fourColourDeck = true},
                                                   {.fourColourDeck = true, .largeIndex = true},
                                                   {.largeIndex = true}}));
}

TEST_F(CardFaceSettingsTest, ARemovedListenerIsNotCalledEvenWithinTheChange) {
    std::vector<std::string> calls;
    int second = 0;
    Listen([&] {
        calls.push_back("first");
        CardFaceSettings::RemoveListener(second);
    });
    second = CardFaceSettings::AddListener([&calls] { calls.push_back("second"); });
    // One that removes itself runs to its end.
    int self = 0;
    self = CardFaceSettings::AddListener([&] {
        CardFaceSettings::RemoveListener(self);
        calls.push_back("self");
    });
    CardFaceSettings::SetLargeIndex(true);
    CardFaceSettings::SetLargeIndex(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self", "first"}));
}

// A hand-edited preferences file turns no option on by accident.
TEST_F(CardFaceSettingsTest, AStoredValueOtherThanOneReadsAsOff) {
    platform::PlayerPrefs::SetInt(CardFaceSettings::kFourColourDeckKey, 2);
    platform::PlayerPrefs::SetString(CardFaceSettings::kLargeIndexKey, "1");
    EXPECT_EQ(CardFaceSettings::Current(), CardFaceOptions{});
    CardFaceSettings::SetLargeIndex(true);
    EXPECT_TRUE(CardFaceSettings::IsLargeIndex());
}

}  // namespace
