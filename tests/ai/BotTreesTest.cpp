/*
 * Checks that the bots' behaviour trees fit the code that runs them: the .xml files in the ai
 * assets folder must load with the bot task registry, and seats 0 to 2 must each name a tree the
 * resources can find.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ai/HeartsAIBrainFactory.h"
#include "ai/HeartsAITasks.h"
#include "platform/bt/TreeLoadError.h"
#include "platform/bt/TreeLoader.h"
#include "platform/core/Resources.h"

namespace {

TEST(BotTrees, EveryTreeFileLoadsWithTheBotTasks) {
    const platform::bt::TreeLoader loader(HeartsAITaskRegistry());
    int trees = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(platform::Resources::AssetsFolder() / "ai")) {
        if (entry.path().extension() != ".xml")
            continue;
        ++trees;
        SCOPED_TRACE(entry.path().filename().string());
        try {
            EXPECT_NE(loader.FromFile(entry.path()), nullptr);
        } catch (const platform::bt::TreeLoadError& error) {
            // Caught inside the loop, so one broken tree is reported under its file name and the
            // rest are still tried.
            ADD_FAILURE() << error.what();
        }
    }
    // A folder without .xml files would otherwise pass, as the loop would check nothing.
    EXPECT_GT(trees, 0) << "no tree files in assets/ai";
}

TEST(BotTrees, EveryBotSeatNamesATreeFileOfTheAssets) {
    for (int seat = 0; seat < 3; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_TRUE(platform::Resources::Find(BotTreeForSeat(seat)).has_value())
            << BotTreeForSeat(seat);
    }
}

}  // namespace
