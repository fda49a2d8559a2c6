/*
 * Checks the scene component that holds a deck's card pictures. One test starts it with no manager
 * to register with, which must end in a warning; the other fills its four suit arrays and looks
 * pictures up by rank and suit.
 */
#include "cards/SolitaireDeckDefine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

using platform::LogCapture;
using platform::LogLevel;
using Lines = std::vector<std::string>;

TEST(SolitaireDeckDefine, StartWithoutAManagerWarns) {
    LogCapture capture;
    platform::Application app;
    platform::Scene& location = platform::SceneManager::CreateScene("Location_Beach");
    location.CreateGameObject("deck").AddComponent<SolitaireDeckDefine>();
    // Registration is attempted when the component starts, which happens in this tick, so the
    // warning cannot appear earlier.
    app.Tick(0.1f);
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              Lines{"SolitaireDeckDefine :: no DeckManager to register the deck of Location_Beach "
                    "with; was the managers scene opened?"});
}

TEST(SolitaireDeckDefine, MainImageForCardPicksTheSuitArrayAndRejectsOtherIndices) {
    platform::Application app;
    auto& define = platform::SceneManager::CreateScene("Location_Beach")
                       .CreateGameObject("deck")
                       .AddComponent<SolitaireDeckDefine>();
    // Each picture name carries its suit and its position, so a lookup in the wrong array or at
    // the wrong place shows up as a different string.
    for (std::size_t i = 0; i < SolitaireDeckDefine::kCardsPerSuit; ++i) {
        define.clubCards[i] = "club_" + std::to_string(i);
        define.spadeCards[i] = "spade_" + std::to_string(i);
        define.diamondCards[i] = "diamond_" + std::to_string(i);
        define.heartCards[i] = "heart_" + std::to_string(i);
    }
    struct Row {
        // The rank is a plain int so that rows can hold 13 and -1, which must give no picture
        // instead of an access outside the array.
        int rank;
        Suit suit;
        std::optional<std::string> picture;
    };
    const Row rows[] = {
        {0, Suit::Clubs, "club_0"},
        {12, Suit::Spades, "spade_12"},
        {5, Suit::Diamonds, "diamond_5"},
        {9, Suit::Hearts, "heart_9"},
        // One past the Ace would read past the array.
        {13, Suit::Hearts, std::nullopt},
        {-1, Suit::Clubs, std::nullopt},
        {3, static_cast<Suit>(4), std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.rank) + " of suit " +
                     std::to_string(static_cast<int>(row.suit)));
        EXPECT_EQ(define.MainImageForCard(row.rank, row.suit), row.picture);
    }
}
