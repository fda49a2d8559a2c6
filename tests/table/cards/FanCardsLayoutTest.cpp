/*
 * Checks where the fan puts its cards, first as the placements Arrange returns for a list of
 * selectable flags, then as views in a scene. The scene tests populate a hand, remove cards and
 * add one, and compare order, transforms, hitboxes and the drag bound with each other. Cards glide
 * to their places over several frames, so a test that reads final places waits first, while one
 * that reads a card in flight does not.
 */
#include "table/cards/FanCardsLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "services/GlobalSettings.h"
#include "support/NamedCase.h"
#include "table/cards/TableCardsTest.h"

namespace {

using platform::Vector3;
using tablecards::ExpectNear;
using tablecards::kFrame;
using tablecards::Name;
using testsupport::PrintTo;

// One hand for Arrange: a selectable flag and an expected rotation in degrees for each card, but
// positions for the two ends only.
struct ArrangeCase {
    const char* name;
    std::vector<bool> selectable;
    std::vector<float> rotations;
    Vector3 first;
    Vector3 last;
};

class FanCardsLayoutArrange : public testsupport::SceneTest,
                              public testing::WithParamInterface<ArrangeCase> {
protected:
    FanCardsLayout& fan = scene.CreateGameObject("Fan").AddComponent<FanCardsLayout>();
};

TEST_P(FanCardsLayoutArrange, PlacesTheCardsOnTheArc) {
    const ArrangeCase& row = GetParam();
    const std::vector<FanCardsLayout::Placement> places = fan.Arrange(row.selectable);

    // Fatal, because the loop and the front and back calls below index by this size.
    ASSERT_EQ(places.size(), row.rotations.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(places[i].rotation, row.rotations[i], 1e-3f);
    }
    ExpectNear(places.front().position, row.first);
    ExpectNear(places.back().position, row.last);
}

// Counts down from the leftmost rotation: Steps(27, 4.5, 13) runs 27, 22.5 and so on to 27 - 4.5 *
// 12 = -27. Multiplying instead of subtracting repeatedly keeps rounding errors from adding up.
std::vector<float> Steps(float from, float step, int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i)
        values.push_back(from - step * static_cast<float>(i));
    return values;
}

// The points follow from a radius of 240. For thirteen cards x is 240 * sin 27 = 108.96 and y is
// 240 * cos 27 - 240 = -26.16. Four cards keep the radius, 240 * sin 10.385 = 43.26, but their
// centre lies at -260.77, and that of a single card at -267.69. In the mixed row the step after
// the playable first card is 9.231 degrees and after each greyed card half of it, 4.615, so the
// rotations run from 10.385 to only -8.077.
INSTANTIATE_TEST_SUITE_P(
    Hands, FanCardsLayoutArrange,
    testing::Values(
        ArrangeCase{"thirteen playable cards span 117 to 63 degrees round a centre at -240",
                    std::vector<bool>(13, true),
                    Steps(27.0f, 4.5f, 13),
                    {-108.96f, -26.16f, 0.0f},
                    {108.96f, -26.16f, 0.0f}},
        ArrangeCase{"one card stands upright at the top of its wider circle",
                    {true},
                    {0.0f},
                    {0.0f, -27.69f, 0.0f},
                    {0.0f, -27.69f, 0.0f}},
        ArrangeCase{"seventeen cards keep the full hand's spacing",
                    std::vector<bool>(17, true),
                    Steps(36.0f, 4.5f, 17),
                    {-141.07f, -45.84f, 0.0f},
                    {141.07f, -45.84f, 0.0f}},
        ArrangeCase{"greyed cards take half a step and the fan leans left",
                    {true, false, false, true},
                    {10.385f, 1.154f, -3.462f, -8.077f},
                    {-43.26f, -24.70f, 0.0f},
                    {33.72f, -23.15f, 0.0f}}),
    [](const testing::TestParamInfo<ArrangeCase>& info) {
        std::string name = info.param.name;
        // Test names cannot hold spaces or signs, so each becomes an underscore; "at -240" turns
        // into "at__240". Names of new rows must still differ after this.
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

// Counts the fan's arrivals.
struct Arrivals {
    void Arrived() { ++count; }
    int count = 0;
};

class FanCardsLayoutTest : public tablecards::TableCardsTest {
protected:
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const UICard* card : fan->cards())
            names.push_back(Name(card));
        return names;
    }
};

TEST_F(FanCardsLayoutTest, ABotsHandIsSortedAndEachCardGlidesToItsPlace) {
    platform::GameObject& hand = platform::CreateUiObject(canvasObject, "Fan");
    fan = &hand.AddComponent<FanCardsLayout>();
    fan->cardScale = 0.8f;
    Arrivals arrivals;
    fan->OnDistributeCardsComplete.Subscribe(
        MulticastCallback<>::Callback::Bind<&Arrivals::Arrived>(&arrivals));
    views = Views("QS 2C AH 5D 3C", hand);
    // 3C is switched off before Populate, which is why the order below has four names for five
    // views.
    views.back()->gameObject().SetActive(false);
    fan->Populate();

    // Sorted by suit first, clubs, diamonds, spades, hearts: the ace of hearts comes after the
    // queen of spades.
    EXPECT_EQ(Order(), (std::vector<std::string>{"2C", "5D", "QS", "AH"}));
    for (std::size_t i = 0; i < fan->cards().size(); ++i)
        EXPECT_EQ(fan->cards()[i]->transform().GetSiblingIndex(), static_cast<int>(i));
    // Populate only starts the glides; no frame has passed, so no card can have landed.
    EXPECT_EQ(arrivals.count, 0);

    Wait(TableTimings::T() + 2.0f * kFrame);
    // One call for each card that lands, not one for the whole hand.
    EXPECT_EQ(arrivals.count, 4);
    // Interactable was not called on these views, and the places they take are those of four
    // unselectable cards.
    const auto places = fan->Arrange(std::vector<bool>(4, false));
    for (std::size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(i);
        const platform::RectTransform& rect = fan->cards()[i]->rectTransform();
        EXPECT_NEAR(rect.anchoredPosition().x, places[i].position.x, 1e-3f);
        EXPECT_NEAR(rect.anchoredPosition().y, places[i].position.y, 1e-3f);
        EXPECT_NEAR(rect.localEulerAngles().z, places[i].rotation, 1e-3f);
        ExpectNear(rect.localScale(), {0.8f, 0.8f, 1.0f});
    }
    // Only the human's fan bounds the drag.
    EXPECT_EQ(drag->dragAreaLowestBound(), std::numeric_limits<float>::max());
}

TEST_F(FanCardsLayoutTest, HitboxesLieOverTheirCardsInWorldSpaceLeaningFiveDegreesFurther) {
    // Dealt out of order on purpose: views keeps this order while the fan sorts, so the loop below
    // pairs hitboxes with fan->cards() and not with views.
    BuildHumanFan("3H 2C KD 9C 5C", "2C 5C 9C 3H");
    Wait(TableTimings::T() + 2.0f * kFrame);

    ASSERT_EQ(Order(), (std::vector<std::string>{"2C", "5C", "9C", "KD", "3H"}));
    ASSERT_EQ(input->Hitboxes().size(), 5u);
    float lowestCardCorner = std::numeric_limits<float>::max();
    float lowestCancelCorner = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < fan->cards().size(); ++i) {
        SCOPED_TRACE(i);
        const UICard& card = *fan->cards()[i];
        EXPECT_EQ(Hitbox(i).uiCard(), &card);
        ExpectNear(Hitbox(i).transform().position(), card.transform().position(), 0.05f);
        EXPECT_NEAR(Hitbox(i).transform().eulerAngles().z, card.transform().eulerAngles().z - 5.0f,
                    1e-3f);
        for (const Vector3& corner : card.rectTransform().GetWorldCorners())
            lowestCardCorner = std::min(lowestCardCorner, corner.y);
        for (const Vector3& corner : Hitbox(i).GetCorners())
            lowestCancelCorner = std::min(lowestCancelCorner, corner.y);
    }
    // The bound comes from the hitbox corners. It lies below the lowest card corner because each
    // hitbox has a cancel area reaching under its card.
    EXPECT_FLOAT_EQ(drag->dragAreaLowestBound(), lowestCancelCorner);
    EXPECT_LT(drag->dragAreaLowestBound(), lowestCardCorner);
}

TEST_F(FanCardsLayoutTest, AThreePlayerHandShrinksTheFanAndItsHitboxesTogether) {
    // Seventeen cards, and with an empty selectable list all of them are greyed.
    BuildHumanFan("2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC AC 2D 3D 4D 5D", "");
    Wait(1.0f + 2.0f * kFrame);

    ExpectNear(fan->transform().localScale(), {0.85f, 0.85f, 1.0f});
    ExpectNear(hitboxLayer->transform().localScale(), {0.85f, 0.85f, 1.0f});
    for (std::size_t i = 0; i < fan->cards().size(); ++i) {
        SCOPED_TRACE(i);
        // World positions agree only if both layers shrink by the same factor; otherwise the outer
        // hitboxes would drift away from their cards.
        ExpectNear(Hitbox(i).transform().position(), fan->cards()[i]->transform().position(),
                   0.05f);
    }

    // 17 - 3 leaves fourteen cards, at which both layers are back at full size. Each view moves to
    // another parent before the fan is told that it is gone.
    for (UICard* gone : {views[0], views[1], views[2]}) {
        gone->transform().SetParent(&canvasObject.transform(), true);
        fan->RemoveCard(*gone);
    }
    Wait(1.0f + 2.0f * kFrame);
    ExpectNear(fan->transform().localScale(), Vector3::One());
    ExpectNear(hitboxLayer->transform().localScale(), Vector3::One());
}

TEST_F(FanCardsLayoutTest, ARemovedCardLeavesTheFanAndItsHitboxIsHidden) {
    BuildHumanFan("2C 5C 9C KD 3H", "2C 5C 9C KD 3H");
    UICard& taken = *views[1];
    taken.transform().SetParent(&canvasObject.transform(), true);
    fan->RemoveCard(taken);

    EXPECT_EQ(Order(), (std::vector<std::string>{"2C", "9C", "KD", "3H"}));
    EXPECT_FALSE(fan->Contains(taken));
    // Hitboxes go by place in the fan and not by card: taking the card at index 1 moves the later
    // cards down one, so the hitbox left without a card is the last, index 4.
    EXPECT_TRUE(Hitbox(3).gameObject().activeSelf());
    EXPECT_FALSE(Hitbox(4).gameObject().activeSelf());
    // No frame has passed since the fan was built, so the card was taken in mid-glide. A tween
    // left running would pull it towards its old place.
    EXPECT_FALSE(platform::Tweens::IsTweening(taken.rectTransform()));

    // A card the fan does not hold changes nothing.
    GlobalSettings::ALLOW_DEBUG_LOGS = true;
    FanCardsLayout::FAN_LAYOUT_INFO.enableDebug = true;
    platform::LogCapture log;
    fan->RemoveCard(taken);
    fan->Populate();
    // Both switches are shared by the whole program, so they are put back before the checks to
    // keep later tests quiet.
    GlobalSettings::ALLOW_DEBUG_LOGS = false;
    FanCardsLayout::FAN_LAYOUT_INFO.enableDebug = false;
    // One refresh for two calls: removing a card that the fan does not hold lays nothing out
    // again.
    EXPECT_EQ(log.AllTexts(),
              (std::vector<std::string>{"VANTOR :: FanCardsLayout :: RefreshCardsDisplay"}));
}

TEST_F(FanCardsLayoutTest, AnAddedCardJoinsTheFanInOrderFromWhereItWas) {
    BuildHumanFan("2C 9C 3H", "2C 9C 3H");
    platform::GameObject& slot = Box("Slot", {540.0f, 1400.0f}, {100.0f, 140.0f});
    UICard& returning = *Views("5C", slot).front();
    const Vector3 before = returning.transform().position();
    fan->AddCards({&returning});

    EXPECT_EQ(&returning.transform().parent()->gameObject(), &fan->gameObject());
    EXPECT_EQ(Order(), (std::vector<std::string>{"2C", "5C", "9C", "3H"}));
    // Read without a frame in between: changing the parent to a fan under a seat of twice the
    // scale must not make the card jump before it glides.
    ExpectNear(returning.transform().position(), before, 0.05f);
    EXPECT_EQ(Hitbox(1).uiCard(), &returning);
}

}  // namespace
