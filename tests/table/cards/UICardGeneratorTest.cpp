/*
 * Checks how a card becomes a view: the sprite name worked out from the card, the parts and
 * settings of the finished view, and the error when no picture matches. The base fixture supplies
 * a generator that knows all 52 faces and the back "Deck - 1", so each test changes just the
 * setting it is about. A setting has to be made before GetCard, since the view is built from what
 * the generator holds at that moment.
 */
#include "table/cards/UICardGenerator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "table/cards/TableCardsTest.h"

namespace {

using tablecards::TableCardsTest;

// The name joins the suit and a number: a ten ends in 10, a queen in 12, a king in 13, while the
// ace ends in 1 and not 14.
TEST(UICardGenerator, SpriteNamesCountTheAceAsOneAndTheOthersFromTwo) {
    CardStore store;
    const struct {
        const char* card;
        const char* sprite;
    } cases[] = {{"2C", "card_clubs_2"},
                 {"TD", "card_diamonds_10"},
                 {"QS", "card_spades_12"},
                 {"KH", "card_hearts_13"},
                 {"AD", "card_diamonds_1"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.card);
        EXPECT_EQ(UICardGenerator::GetCardSpriteName(*Cards(store, row.card).front()), row.sprite);
    }
}

class UICardGeneratorTest : public TableCardsTest {
protected:
    // Parent of the views made here. It starts without children, which the missing face test
    // counts on.
    platform::GameObject& deck = platform::CreateUiObject(canvasObject, "Deck");
};

TEST_F(UICardGeneratorTest, ViewIsTheTemplateWithTheCardsFaceAndTheDecksBack) {
    generator->SetCardSize({80.0f, 112.0f});
    const Card& queen = *Cards(store, "QS").front();
    UICard& view = generator->GetCard(queen, deck);

    EXPECT_EQ(view.gameObject().name(), "Card - " + queen.ToString());
    // Compares addresses: the view points at the store's own card.
    EXPECT_EQ(view.card(), &queen);
    EXPECT_EQ(&view.transform().parent()->gameObject(), &deck);
    EXPECT_EQ(view.rectTransform().rect().size(), (platform::Vector2{80.0f, 112.0f}));
    // Siblings are drawn in child order, so the shadow lies under the face and the highlight over
    // everything.
    std::vector<std::string> drawOrder;
    for (int i = 0; i < view.transform().childCount(); ++i)
        drawOrder.push_back(view.transform().GetChild(i).gameObject().name());
    EXPECT_EQ(drawOrder, (std::vector<std::string>{"Shadow", "Front", "Back", "Highlight"}));
    EXPECT_EQ(view.frontImage().sprite(), "card_spades_12");
    EXPECT_EQ(view.backImage().sprite(), "Deck - 1");
    EXPECT_EQ(view.highlightImage().sprite(), UICardGenerator::kHighlightSprite);
    EXPECT_EQ(view.shadowImage().sprite(), UICardGenerator::kShadowSprite);
    EXPECT_NE(view.gameObject().GetComponent<platform::CanvasGroup>(), nullptr);
    // Only the face takes the pointer, so a card's shadow never steals a touch.
    EXPECT_TRUE(view.frontImage().raycastTarget());
    EXPECT_FALSE(view.backImage().raycastTarget());
    EXPECT_FALSE(view.highlightImage().raycastTarget());
    EXPECT_FALSE(view.shadowImage().raycastTarget());
    EXPECT_FALSE(view.highlightImage().enabled());
}

TEST_F(UICardGeneratorTest, ANewBackIsForTheViewsMadeAfterwards) {
    const CardList cards = Cards(store, "2C 3C");
    UICard& before = generator->GetCard(*cards[0], deck);
    generator->SetCardBack("Deck - 4");
    UICard& after = generator->GetCard(*cards[1], deck);

    EXPECT_EQ(before.backImage().sprite(), "Deck - 1");
    EXPECT_EQ(after.backImage().sprite(), "Deck - 4");
}

TEST_F(UICardGeneratorTest, AMissingFaceIsAnErrorNamingTheCardAndBuildsNothing) {
    // Replaces the full list. Only the queen of hearts is left, and the king would need
    // card_hearts_13.
    generator->SetCardSprites({"card_hearts_12"});
    const Card& king = *Cards(store, "KH").front();
    // Caught by hand because the message is checked as well as the type.
    try {
        generator->GetCard(king, deck);
        FAIL() << "a card without a face picture was made";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Card image not found for " + king.ToString());
    }
    // The face has to be looked up before anything is attached to the parent, or a half-built card
    // would stay in the deck.
    EXPECT_EQ(deck.transform().childCount(), 0);
}

}  // namespace
