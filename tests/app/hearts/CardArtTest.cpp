/*
 * Paints card faces, backs and the full sprite set into textures, draws them on a black headless
 * window and judges the pixels read back. The fixture turns a suit, a rank and options, or a deck
 * number, into a picture; the ink counter sorts its pixels into four inks, and the tests compare
 * those counts, raw pixel words or average colours. The regions and thresholds are pixel figures
 * for a card of 100 by 140, so a new card size means new figures. Face checks that must hold under
 * each choice of options are parameterised; the rest compare an option with the default picture.
 */
#include "app/hearts/CardArt.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/sdl/SpriteRegistry.h"
#include "services/settings/CardFaceOptions.h"
#include "support/HeadlessWindow.h"
#include "support/NamedCase.h"

namespace {

using platform::Color;

// The ace counts as 1 and the king as 13, whatever order the game ranks them in: the ace of
// diamonds is card_diamonds_1, the queen of spades card_spades_12. Backs carry their deck number,
// counted from 1.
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
    // The fan test compares units of the card's width directly with pixel columns, which needs the
    // width to stay 100.
    static constexpr int kCardWidth = 100;
    static constexpr int kCardHeight = 140;

    CardArtPixels() : HeadlessWindow(kCardWidth, kCardHeight) {}

    // Clearing to opaque black first lets transparent parts of a picture, such as the rounded
    // corners, read back as black. The quad has the picture's own size, so nothing is scaled and a
    // pixel position on the card is the same position in the result.
    platform::Pixels Show(const platform::Texture& picture) {
        painter->Clear({0.0f, 0.0f, 0.0f, 1.0f});
        const float w = static_cast<float>(picture.width());
        const float h = static_cast<float>(picture.height());
        painter->DrawTexture(picture, {{{0, 0}, {w, 0}, {w, h}, {0, h}}}, {1, 1, 1, 1});
        return window->ReadPixels();
    }

    // Each call paints the face afresh. Without options it gives the default picture, the one the
    // option tests hold the others against.
    platform::Pixels Face(Suit suit, Rank rank, const CardFaceOptions& faces = {}) {
        return Show(painter->PaintTexture(
            kCardWidth, kCardHeight, CardArt::kUnitsWide,
            [&](platform::Painter& art) { CardArt::PaintFace(art, suit, rank, faces); }));
    }

    platform::Pixels Back(int deck) {
        return Show(
            painter->PaintTexture(kCardWidth, kCardHeight, CardArt::kUnitsWide,
                                  [&](platform::Painter& art) { CardArt::PaintBack(art, deck); }));
    }
};

// The values index the counts in InkCount, so they must stay 0 to 3 without gaps.
enum class Ink { Red = 0, Black = 1, Green = 2, Blue = 3 };

// Holds the pixels that passed for one of the four inks. White paper, greys and blends are left
// out of the sum, so a sum equal to one ink's count proves that the other three are absent.
struct InkCount {
    std::array<int, 4> pixels{};

    int operator[](Ink ink) const { return pixels[static_cast<std::size_t>(ink)]; }
    int All() const { return pixels[0] + pixels[1] + pixels[2] + pixels[3]; }
};

// Pixels strongly of one ink inside x0..x1, y0..y1, away from the card's grey edge; the
// blends at the glyphs' edges count as none.
InkCount CountInk(const platform::Pixels& pixels, int x0, int y0, int x1, int y1) {
    // The upper bounds are exclusive: a call with y and y + 1 looks at a single row. The window's
    // black background would count as black ink, so a region has to stay inside the card.
    InkCount count;
    const auto add = [&count](Ink ink) { ++count.pixels[static_cast<std::size_t>(ink)]; };
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Color c = pixels.At(x, y);
            // The ranges do not overlap, so the order of the tests does not matter. A half blend
            // of black and white, 0.5 in each channel, fits none of them, and neither does red
            // half blended with white at 1, 0.5, 0.5.
            if (c.r > 0.6f && c.g < 0.3f && c.b < 0.3f)
                add(Ink::Red);
            else if (c.r < 0.3f && c.g < 0.3f && c.b < 0.3f)
                add(Ink::Black);
            else if (c.r < 0.3f && c.g > 0.4f && c.b < 0.35f)
                add(Ink::Green);
            else if (c.r < 0.3f && c.g < 0.5f && c.b > 0.6f)
                add(Ink::Blue);
        }
    }
    return count;
}

std::string FaceName(int suit, int rank) {
    return CardArt::FaceSpriteName(static_cast<Suit>(suit), static_cast<Rank>(rank));
}

// How every face is painted with one choice of the options.
struct FacesCase {
    const char* name;
    CardFaceOptions faces;
    Ink clubs;
    Ink diamonds;

    // Hearts are red and spades black in each case; clubs and diamonds take the case's own inks
    // because the four-colour deck changes those two.
    Ink InkOf(Suit suit) const {
        switch (suit) {
            case Suit::Clubs:
                return clubs;
            case Suit::Diamonds:
                return diamonds;
            case Suit::Hearts:
                return Ink::Red;
            default:
                return Ink::Black;
        }
    }
};
using testsupport::PrintTo;

// The pixel fixture already brings in the test base class, so the parameter comes through
// WithParamInterface; TestWithParam would add a second one.
class CardArtFaces : public CardArtPixels, public testing::WithParamInterface<FacesCase> {};

TEST_P(CardArtFaces, EveryFaceIsAWhiteRoundedCardInkedInItsSuitsColour) {
    for (int s = 0; s < 4; ++s) {
        for (int r = 0; r < 13; ++r) {
            SCOPED_TRACE(FaceName(s, r));
            const Suit suit = static_cast<Suit>(s);
            const platform::Pixels pixels = Face(suit, static_cast<Rank>(r), GetParam().faces);
            // The rounded corner shows the background; the paper is white.
            EXPECT_TRUE(ColorNear(pixels.At(0, 0), {0, 0, 0, 1}));
            EXPECT_TRUE(ColorNear(pixels.At(kCardWidth / 2, 3), {1, 1, 1, 1}));
            const Ink ink = GetParam().InkOf(suit);
            const InkCount whole = CountInk(pixels, 3, 3, kCardWidth - 3, kCardHeight - 3);
            // The region is 94 by 134, or 12596 pixels, so 400 asks for about 3 percent of ink:
            // enough to fail a blank or nearly blank face.
            EXPECT_GT(whole[ink], 400);
            EXPECT_EQ(whole.All(), whole[ink]) << "inks other than the suit's";
            // A fan shows only each card's left strip: the index must be in it.
            const InkCount strip = CountInk(pixels, 3, 3, 27, 65);
            // Here the region is 24 by 62, or 1488 pixels, and 120 is about 8 percent of it.
            EXPECT_GT(strip[ink], 120);
        }
    }
}

// The index is what the fan shows of a card: no two faces may share it.
TEST_P(CardArtFaces, NoTwoFacesShowTheSameIndex) {
    // Keeps the strips of the faces seen so far, and each new one is compared with them, so each
    // pair of the 52 faces meets once. With the classic inks hearts and diamonds are both red, so
    // the ten of each has to differ by shape within the strip.
    std::vector<std::vector<std::uint32_t>> strips;
    for (int s = 0; s < 4; ++s) {
        for (int r = 0; r < 13; ++r) {
            const platform::Pixels pixels =
                Face(static_cast<Suit>(s), static_cast<Rank>(r), GetParam().faces);
            // Copied row by row from the picture, which has kCardWidth words to a row: column 3 of
            // row 4 is word 4 * 100 + 3 = 403.
            std::vector<std::uint32_t> strip;
            for (int y = 3; y < 65; ++y) {
                for (int x = 3; x < 27; ++x)
                    strip.push_back(pixels.argb[static_cast<std::size_t>(y) * kCardWidth + x]);
            }
            for (const auto& other : strips)
                EXPECT_NE(strip, other) << FaceName(s, r);
            strips.push_back(strip);
        }
    }
}

// The four-colour deck moves clubs to green and diamonds to blue, while the large index alone
// leaves the inks as they were. The case names become part of the test names, so they must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Options, CardArtFaces,
    testing::Values(FacesCase{"Classic", {}, Ink::Black, Ink::Red},
                    FacesCase{"FourColourDeck", {.fourColourDeck = true}, Ink::Green, Ink::Blue},
                    FacesCase{"LargeIndex", {.largeIndex = true}, Ink::Black, Ink::Red},
                    FacesCase{"FourColourDeckWithLargeIndex",
                              {.fourColourDeck = true, .largeIndex = true},
                              Ink::Green,
                              Ink::Blue}),
    [](const testing::TestParamInfo<FacesCase>& info) { return info.param.name; });

// Pixels as equal as the renderer makes them.
bool SamePicture(const platform::Pixels& a, const platform::Pixels& b) {
    // There is no tolerance, so this relies on two paintings of the same face coming out
    // identical; otherwise hearts and spades would seem changed by the four-colour deck.
    return a.argb == b.argb;
}

// Each option repaints the faces it is about, and only those.
TEST_F(CardArtPixels, EachOptionChangesTheFacesItNamesAndNoOthers) {
    for (int s = 0; s < 4; ++s) {
        for (int r = 0; r < 13; ++r) {
            SCOPED_TRACE(FaceName(s, r));
            const Suit suit = static_cast<Suit>(s);
            const Rank rank = static_cast<Rank>(r);
            const platform::Pixels classic = Face(suit, rank);
            // Hearts and spades must match the default picture pixel for pixel with the
            // four-colour deck on. The large index has to change each of the 52 faces.
            const bool recoloured = suit == Suit::Clubs || suit == Suit::Diamonds;
            EXPECT_EQ(SamePicture(Face(suit, rank, {.fourColourDeck = true}), classic),
                      !recoloured);
            EXPECT_FALSE(SamePicture(Face(suit, rank, {.largeIndex = true}), classic));
        }
    }
}

// The lowest inked row of the top-left index, in the columns left of the middle's suit
// and frame.
int IndexBottom(const platform::Pixels& pixels) {
    // Looks at one row at a time and keeps the last with ink, so the gap between rank and suit
    // does not end the search: ink in rows 8 to 30 and 36 to 50 gives 50. Without ink the result
    // is 0.
    int bottom = 0;
    for (int y = 3; y < 100; ++y) {
        if (CountInk(pixels, 3, y, 14, y + 1).All() > 0)
            bottom = y;
    }
    return bottom;
}

// The rightmost inked column of the top-left rank, above the court frames.
int RankRight(const platform::Pixels& pixels) {
    // The search runs on to column 44, well past the 31 allowed, so a rank that is too wide gives
    // a larger number instead of being cut off at the limit.
    int right = 0;
    for (int x = 3; x < 45; ++x) {
        if (CountInk(pixels, x, 3, x + 1, 26).All() > 0)
            right = x;
    }
    return right;
}

// A fan of thirteen shows about 31 units of each card's 100: the large index reaches
// further down that strip and stays inside it.
TEST_F(CardArtPixels, TheLargeIndexFillsMoreOfTheStripAFanShows) {
    constexpr int kFanStrip = 31;
    for (int s = 0; s < 4; ++s) {
        for (int r = 0; r < 13; ++r) {
            SCOPED_TRACE(FaceName(s, r));
            const Suit suit = static_cast<Suit>(s);
            const Rank rank = static_cast<Rank>(r);
            const platform::Pixels large = Face(suit, rank, {.largeIndex = true});
            // Twelve rows is the least gain accepted: if the default index ends at row 50, the
            // large one must reach row 62 or lower.
            EXPECT_GE(IndexBottom(large), IndexBottom(Face(suit, rank)) + 12);
            EXPECT_LE(RankRight(large), kFanStrip);
        }
    }
}

TEST_F(CardArtPixels, EachBackHasItsOwnColourAndPattern) {
    // Average colours of the decks painted so far. Comparing each new deck with these covers each
    // pair once.
    std::vector<Color> fields;
    for (int deck = 1; deck <= CardArt::kBackCount; ++deck) {
        SCOPED_TRACE(CardArt::BackSpriteName(deck));
        const platform::Pixels pixels = Back(deck);
        EXPECT_TRUE(ColorNear(pixels.At(kCardWidth / 2, 2), {1, 1, 1, 1}));
        // The field's average colour, between the border and the emblem.
        Color sum{0, 0, 0, 0};
        // The sampled field is 80 columns by 30 rows, so this ends at 2400 and the division below
        // cannot be by zero.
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
            // Sums the differences of the three channels: 0.2, 0.3, 0.6 against 0.25, 0.3, 0.55
            // gives 0.1, which is too close to tell two decks apart.
            const float distance = std::abs(field.r - fields[other].r) +
                                   std::abs(field.g - fields[other].g) +
                                   std::abs(field.b - fields[other].b);
            // The list starts at 0 and deck numbers at 1, hence the added one in the message.
            EXPECT_GT(distance, 0.15f) << "looks like Deck - " << other + 1;
        }
        fields.push_back(field);
        // Patterned: the field is not one flat colour.
        std::set<std::uint32_t> shades;
        // Collects the distinct pixel words of the same field; a plain fill would leave a single
        // one.
        for (int y = 10; y < 40; ++y) {
            for (int x = 10; x < kCardWidth - 10; ++x)
                shades.insert(pixels.argb[static_cast<std::size_t>(y) * kCardWidth + x]);
        }
        EXPECT_GE(shades.size(), 2u);
    }
}

TEST_F(CardArtPixels, PaintAllRegistersEveryPictureAtTheAskedSize) {
    platform::SpriteRegistry sprites;
    // The height follows from the width by the card's 100 to 140 shape: 60 * 140 / 100 = 84.
    EXPECT_EQ(CardArt::PaintAll(*painter, sprites, 60, {}), CardArt::kSpriteCount);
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

TEST_F(CardArtPixels, PaintAllPaintsTheFacesWithTheOptionsGiven) {
    platform::SpriteRegistry sprites;
    // Painted at the fixture's card width, so the region and the threshold of 400 used for single
    // faces hold here too.
    CardArt::PaintAll(*painter, sprites, kCardWidth, {.fourColourDeck = true});
    // A diamond shows whether the options reached the painting: her ink is red by default and blue
    // in the four-colour deck.
    const platform::Texture* queen =
        sprites.Find(CardArt::FaceSpriteName(Suit::Diamonds, Rank::Queen));
    ASSERT_NE(queen, nullptr);
    const InkCount ink = CountInk(Show(*queen), 3, 3, kCardWidth - 3, kCardHeight - 3);
    EXPECT_GT(ink[Ink::Blue], 400);
    EXPECT_EQ(ink.All(), ink[Ink::Blue]);
}

}  // namespace
