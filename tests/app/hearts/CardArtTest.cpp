#include "app/hearts/CardArt.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/sdl/SpriteRegistry.h"
#include "support/HeadlessWindow.h"

namespace {

using platform::Color;

TEST(CardArt, SpriteNamesFollowTheSuitAndRankNumber) {
    struct Row {
        Suit suit;
        Rank rank;
        const char* name;
    };
    for (const Row& row : {Row{Suit::Clubs, Rank::Two, "card_clubs_2"},
                           Row{Suit::Spades, Rank::Queen, "card_spades_12"},
                           Row{Suit::Hearts, Rank::King, "card_hearts_13"},
                           Row{Suit::Diamonds, Rank::Ace, "card_diamonds_1"},
                           Row{Suit::Hearts, Rank::Ten, "card_hearts_10"},
                           Row{Suit::Clubs, Rank::Jack, "card_clubs_11"}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CardArt::FaceSpriteName(row.suit, row.rank), row.name);
    }
    EXPECT_EQ(CardArt::BackSpriteName(1), "Deck - 1");
    EXPECT_EQ(CardArt::BackSpriteName(7), "Deck - 7");
}

// Cards painted 100 pixels wide (140 tall) and drawn 1:1 on black.
class CardArtPixels : public HeadlessWindow {
protected:
    static constexpr int kCardWidth = 100;
    static constexpr int kCardHeight = 140;

    CardArtPixels() : HeadlessWindow(kCardWidth, kCardHeight) {}

    platform::Pixels Show(const platform::Texture& picture) {
        painter->Clear({0.0f, 0.0f, 0.0f, 1.0f});
        const float w = static_cast<float>(picture.width());
        const float h = static_cast<float>(picture.height());
        painter->DrawTexture(picture, {{{0, 0}, {w, 0}, {w, h}, {0, h}}}, {1, 1, 1, 1});
        return window->ReadPixels();
    }

    platform::Pixels Face(Suit suit, Rank rank) {
        return Show(painter->PaintTexture(
            kCardWidth, kCardHeight, CardArt::kUnitsWide,
            [&](platform::Painter& art) { CardArt::PaintFace(art, suit, rank); }));
    }

    platform::Pixels Back(int deck) {
        return Show(
            painter->PaintTexture(kCardWidth, kCardHeight, CardArt::kUnitsWide,
                                  [&](platform::Painter& art) { CardArt::PaintBack(art, deck); }));
    }
};

struct InkCount {
    int red = 0;
    int black = 0;
};

// Strongly red pixels and near-black ones inside x0..x1, y0..y1, away from the card's
// grey edge.
InkCount CountInk(const platform::Pixels& pixels, int x0, int y0, int x1, int y1) {
    InkCount count;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Color c = pixels.At(x, y);
            if (c.r > 0.6f && c.g < 0.3f && c.b < 0.3f)
                ++count.red;
            else if (c.r < 0.3f && c.g < 0.3f && c.b < 0.3f)
                ++count.black;
        }
    }
    return count;
}

TEST_F(CardArtPixels, EveryFaceIsAWhiteRoundedCardInkedInItsSuitsColour) {
    for (int s = 0; s < 4; ++s) {
        for (int r = 0; r < 13; ++r) {
            const Suit suit = static_cast<Suit>(s);
            const Rank rank = static_cast<Rank>(r);
            SCOPED_TRACE(CardArt::FaceSpriteName(suit, rank));
            const platform::Pixels pixels = Face(suit, rank);
            // The rounded corner shows the background; the paper is white.
            EXPECT_TRUE(ColorNear(pixels.At(0, 0), {0, 0, 0, 1}));
            EXPECT_TRUE(ColorNear(pixels.At(kCardWidth / 2, 3), {1, 1, 1, 1}));
            const bool red = suit == Suit::Hearts || suit == Suit::Diamonds;
            const InkCount whole = CountInk(pixels, 3, 3, kCardWidth - 3, kCardHeight - 3);
            EXPECT_GT(red ? whole.red : whole.black, 400);
            EXPECT_EQ(red ? whole.black : whole.red, 0);
            // A fan shows only each card's left strip: the index must be in it.
            const InkCount strip = CountInk(pixels, 3, 3, 27, 65);
            EXPECT_GT(red ? strip.red : strip.black, 120);
        }
    }
}

// The index is what the fan shows of a card: no two faces may share it.
TEST_F(CardArtPixels, NoTwoFacesShowTheSameIndex) {
    std::vector<std::vector<std::uint32_t>> strips;
    for (int s = 0; s < 4; ++s) {
        for (int r = 0; r < 13; ++r) {
            const platform::Pixels pixels = Face(static_cast<Suit>(s), static_cast<Rank>(r));
            std::vector<std::uint32_t> strip;
            for (int y = 3; y < 65; ++y) {
                for (int x = 3; x < 27; ++x)
                    strip.push_back(pixels.argb[static_cast<std::size_t>(y) * kCardWidth + x]);
            }
            for (const auto& other : strips)
                EXPECT_NE(strip, other)
                    << CardArt::FaceSpriteName(static_cast<Suit>(s), static_cast<Rank>(r));
            strips.push_back(strip);
        }
    }
}

TEST_F(CardArtPixels, EachBackHasItsOwnColourAndPattern) {
    std::vector<Color> fields;
    for (int deck = 1; deck <= CardArt::kBackCount; ++deck) {
        SCOPED_TRACE(CardArt::BackSpriteName(deck));
        const platform::Pixels pixels = Back(deck);
        EXPECT_TRUE(ColorNear(pixels.At(kCardWidth / 2, 2), {1, 1, 1, 1}));
        // The field's average colour, between the border and the emblem.
        Color sum{0, 0, 0, 0};
        int count = 0;
        for (int y = 10; y < 40; ++y) {
            for (int x = 10; x < kCardWidth - 10; ++x) {
                const Color c = pixels.At(x, y);
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 0};
                ++count;
            }
        }
        const Color field{sum.r / count, sum.g / count, sum.b / count, 1};
        for (std::size_t other = 0; other < fields.size(); ++other) {
            const float distance = std::abs(field.r - fields[other].r) +
                                   std::abs(field.g - fields[other].g) +
                                   std::abs(field.b - fields[other].b);
            EXPECT_GT(distance, 0.15f) << "looks like Deck - " << other + 1;
        }
        fields.push_back(field);
        // Patterned: the field is not one flat colour.
        std::set<std::uint32_t> shades;
        for (int y = 10; y < 40; ++y) {
            for (int x = 10; x < kCardWidth - 10; ++x)
                shades.insert(pixels.argb[static_cast<std::size_t>(y) * kCardWidth + x]);
        }
        EXPECT_GE(shades.size(), 2u);
    }
}

TEST_F(CardArtPixels, PaintAllRegistersEveryPictureAtTheAskedSize) {
    platform::SpriteRegistry sprites;
    EXPECT_EQ(CardArt::PaintAll(*painter, sprites, 60), CardArt::kSpriteCount);
    EXPECT_EQ(sprites.size(), static_cast<std::size_t>(CardArt::kSpriteCount));
    for (int s = 0; s < 4; ++s) {
        for (int r = 0; r < 13; ++r) {
            const std::string name =
                CardArt::FaceSpriteName(static_cast<Suit>(s), static_cast<Rank>(r));
            SCOPED_TRACE(name);
            const platform::Texture* picture = sprites.Find(name);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->width(), 60);
            EXPECT_EQ(picture->height(), 84);
        }
    }
    for (int deck = 1; deck <= CardArt::kBackCount; ++deck)
        EXPECT_NE(sprites.Find(CardArt::BackSpriteName(deck)), nullptr) << deck;
    EXPECT_NE(sprites.Find(CardArt::kHighlightSprite), nullptr);
    EXPECT_NE(sprites.Find(CardArt::kShadowSprite), nullptr);
}

}  // namespace
