/*
 * Checks two ways of rearranging the table for three players. AlternativeLayout gives a
 * container's children the places of their namesakes in another container and can put them back.
 * BotPlayerLayout does the same kind of move for the bot seats, but only when the match's rules
 * say three players, and it also swaps the seats' arrows. In both, names pair a child with its
 * place, and a child without a place is hidden.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SeatsTable.h"
#include "table/seats/AlternativeLayout.h"
#include "table/seats/BotPlayerLayout.h"

namespace seats {
namespace {

// A child of `parent` named `name` at `position` of size `size`.
platform::RectTransform& Child(platform::GameObject& parent, std::string name,
                               platform::Vector2 position, platform::Vector2 size) {
    // The position is anchored, so it is relative to the parent and not a world point. The
    // parent's object owns the child; the reference is only for the test to read and move it.
    platform::RectTransform& rect =
        platform::RectTransform::Of(platform::CreateUiObject(parent, std::move(name)));
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

// Compares place and size only. Scale is left out because the two layouts treat it differently, so
// tests check it on their own.
void ExpectPlace(const platform::RectTransform& rect, platform::Vector2 position,
                 platform::Vector2 size) {
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, position.x);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, position.y);
    EXPECT_FLOAT_EQ(rect.sizeDelta().x, size.x);
    EXPECT_FLOAT_EQ(rect.sizeDelta().y, size.y);
}

using AlternativeLayoutTest = SeatsTable;

TEST_F(AlternativeLayoutTest, ChildrenTakeTheirNamesakesPlacesOnceAndComeBackWhenReverted) {
    platform::GameObject& panel = platform::CreateUiObject(canvasObject, "Panel");
    platform::GameObject& alternative = platform::CreateUiObject(canvasObject, "Three Players");
    platform::RectTransform& slot = Child(panel, "Slot", {0.0f, -100.0f}, {150.0f, 210.0f});
    // Differs from the scale of its namesake, so a layout that copied scales would show up below.
    slot.SetLocalScale({2.0f, 2.0f, 1.0f});
    // Has no namesake under "Three Players", so applying the layout must hide it.
    platform::RectTransform& left = Child(panel, "Left", {-300.0f, 0.0f}, {100.0f, 100.0f});
    platform::RectTransform& slotPlace =
        Child(alternative, "Slot", {0.0f, 50.0f}, {120.0f, 160.0f});
    auto& layout = panel.AddComponent<AlternativeLayout>();
    layout.SetContainers(platform::RectTransform::Of(panel),
                         platform::RectTransform::Of(alternative));

    layout.Apply();
    ExpectPlace(slot, {0.0f, 50.0f}, {120.0f, 160.0f});
    EXPECT_FLOAT_EQ(slot.localScale().x, 2.0f) << "the scale is not the layout's";
    EXPECT_FALSE(left.gameObject().activeSelf()) << "no place for it";

    // Moving the place after the first Apply shows that a second one does nothing: the slot stays
    // at y 50 and does not go to 999. If it were applied again, the places saved for Revert could
    // be overwritten by the alternative ones.
    slotPlace.SetAnchoredPosition({0.0f, 999.0f});
    layout.Apply();
    ExpectPlace(slot, {0.0f, 50.0f}, {120.0f, 160.0f});

    layout.Revert();
    ExpectPlace(slot, {0.0f, -100.0f}, {150.0f, 210.0f});
    ExpectPlace(left, {-300.0f, 0.0f}, {100.0f, 100.0f});
    EXPECT_TRUE(left.gameObject().activeSelf());

    // Reverts only once applied.
    slot.SetAnchoredPosition({1.0f, 1.0f});
    // The layout is already reverted, so this must leave the slot at (1, 1) and not pull it back
    // to (0, -100).
    layout.Revert();
    ExpectPlace(slot, {1.0f, 1.0f}, {150.0f, 210.0f});
}

// Three bot seats and the three-player arrangement: "Bot 1" and "Bot 2" have places, "Bot 3"
// has none; Bot 1 stays left and Bot 2 moves right, each with its new arrow.
class BotPlayerLayoutTest : public SeatsTable {
protected:
    // The rules come first because Rules takes its parameters only on the first call, and BuildBot
    // does not set them. Call this once per test, before anything else asks for the rules.
    void Arrange(int players) {
        Rules({{{"player_amount", std::to_string(players)}}});
        for (int number = 1; number <= 3; ++number)
            BuildBot(number);
        platform::GameObject& object = platform::CreateUiObject(canvasObject, "Layout");
        Child(object, "Bot 1", {-400.0f, 100.0f}, {200.0f, 300.0f});
        // The half scale is there to be copied: unlike AlternativeLayout, this layout hands its
        // places' scale to the seats.
        Child(object, "Bot 2", {400.0f, 100.0f}, {200.0f, 300.0f})
            .SetLocalScale({0.5f, 0.5f, 1.0f});
        leftArrow = &Child(object, "Left Arrow", {}, {90.0f, 90.0f})
                         .gameObject()
                         .AddComponent<platform::Image>();
        rightArrow = &Child(object, "Right Arrow", {}, {90.0f, 90.0f})
                          .gameObject()
                          .AddComponent<platform::Image>();
        // Inactive while the parts are set, so the layout does not wake without its rules, seats
        // and arrows. The frame ticked at the end lets it do its work before the checks.
        object.SetActive(false);
        auto& layout = object.AddComponent<BotPlayerLayout>();
        layout.SetParts(
            {&Rules(), {bots.begin(), bots.end()}, bots[0], leftArrow, bots[1], rightArrow});
        object.SetActive(true);
        app.Tick(kFrame);
    }

    // `number` counts from 1, as in the seats' names, while `bots` counts from 0.
    const platform::RectTransform& SeatRect(int number) const {
        return platform::RectTransform::Of(
            bots[static_cast<std::size_t>(number - 1)]->gameObject());
    }

    platform::Image* leftArrow = nullptr;
    platform::Image* rightArrow = nullptr;
};

TEST_F(BotPlayerLayoutTest, AThreePlayerMatchMovesTheSeatsThatHaveAPlaceAndHidesTheOther) {
    Arrange(3);

    ExpectPlace(SeatRect(1), {-400.0f, 100.0f}, {200.0f, 300.0f});
    ExpectPlace(SeatRect(2), {400.0f, 100.0f}, {200.0f, 300.0f});
    EXPECT_FLOAT_EQ(SeatRect(2).localScale().x, 0.5f);
    EXPECT_FALSE(bots[2]->gameObject().activeSelf());

    // Turning the arrow on through the seat shows which image it now uses. `arrows` still holds
    // the one BuildSeat made, which must stay off.
    bots[1]->SetArrowDisplay(true);
    EXPECT_TRUE(rightArrow->gameObject().activeSelf());
    EXPECT_FALSE(arrows.at(bots[1])->gameObject().activeSelf()) << "the old arrow stays hidden";
}

TEST_F(BotPlayerLayoutTest, AFourPlayerMatchKeepsEverySeat) {
    Arrange(4);
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        EXPECT_TRUE(bots[static_cast<std::size_t>(number - 1)]->gameObject().activeSelf());
        // BuildSeat sets no size on the seat itself, so 100 is the width it was created with; a
        // seat moved to a place would be 200 wide.
        EXPECT_FLOAT_EQ(SeatRect(number).sizeDelta().x, 100.0f);
    }
    bots[1]->SetArrowDisplay(true);
    // With four players the seat keeps the arrow it was built with.
    EXPECT_TRUE(arrows.at(bots[1])->gameObject().activeSelf());
}

}  // namespace
}  // namespace seats
