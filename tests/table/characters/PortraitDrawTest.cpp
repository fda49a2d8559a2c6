// The match's portrait draw and how its portraits reach the bot seats: names leave the
// roster as they are drawn, the seats take them in the order of their parents' names, and
// a value outside the roster is refused.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/UiObject.h"
#include "sdk/ScriptedTournamentService.h"
#include "sdk/TournamentServiceScope.h"
#include "support/NamedCase.h"
#include "support/SceneTest.h"
#include "table/characters/BotCharacterAnimator.h"
#include "table/characters/BotCharacterPortraitCreator.h"
#include "table/characters/BotCharacterPortraitRandomizer.h"
#include "table/characters/OpponentsTemplateRefs.h"
#include "table/characters/PortraitDraw.h"

// Failures name the characters.
void PrintTo(OpponentPortrait portrait, std::ostream* os) {
    *os << (IsOpponentPortrait(portrait) ? OpponentPortraitName(portrait) : "?");
}

namespace {

using testsupport::PrintTo;
using Portraits = std::vector<OpponentPortrait>;

// One draw to play: the service hands out `values` in order, and their number is also the number
// of seats. A value times the count of names left, rounded down, is the index of the name taken:
// 0.95 with ten names left gives 9.5 and so index 9, and with nine left 8.55 and so index 8.
struct DrawCase {
    const char* name;
    std::vector<float> values;
    Portraits expected;
};

class PortraitDraw : public testing::TestWithParam<DrawCase> {};

TEST_P(PortraitDraw, EachSeatTakesANameLeftInTheRoster) {
    const DrawCase& row = GetParam();
    // The service is declared before the scope that installs it, so it is destroyed after the
    // scope has ended.
    ScriptedTournamentService service(row.values);
    const TournamentServiceScope scope(service);
    EXPECT_EQ(DrawOpponentPortraits(static_cast<int>(row.values.size())), row.expected);
    EXPECT_EQ(service.DrawCount(), row.values.size()) << "one draw per seat";
}

// GoogleTest builds the test names from the case names, so these must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, PortraitDraw,
    testing::Values(
        DrawCase{"TheFirstNameLeftEachTime",
                 {0.0f, 0.0f, 0.0f},
                 {OpponentPortrait::Nadia, OpponentPortrait::Emily, OpponentPortrait::Jenny}},
        // 9 of 10, 8 of 9, 7 of 8: the last name left each time.
        DrawCase{"TheLastNameLeftEachTime",
                 {0.95f, 0.95f, 0.95f},
                 {OpponentPortrait::Zhao, OpponentPortrait::Allyson, OpponentPortrait::Eric}},
        // 3 of 10 is Cyndy; without her, 3 of 9 is Luke; then 4 of 8 is Joe.
        DrawCase{"IndexesCloseOverTheNamesTaken",
                 {0.35f, 0.35f, 0.5f},
                 {OpponentPortrait::Cyndy, OpponentPortrait::Luke, OpponentPortrait::Joe}},
        DrawCase{"NoSeatsNoDraw", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The counts lie on either side of what a roster of ten can fill. Zero is a valid count, as the
// case without seats shows. The script is empty and the draw count stays 0, so the refusal has to
// come before the service is asked for anything.
TEST(PortraitDrawErrors, ACountOutsideTheRosterIsRefusedBeforeAnyDraw) {
    for (const int seats : {-1, 11}) {
        SCOPED_TRACE(seats);
        ScriptedTournamentService service({});
        const TournamentServiceScope scope(service);
        EXPECT_THROW(DrawOpponentPortraits(seats), std::invalid_argument);
        EXPECT_EQ(service.DrawCount(), 0u);
    }
}

// Templates that make an object named after the character, with its animator.
OpponentsTemplateRefs::Templates NamedTemplates() {
    // The table is indexed by the enum's value, so a portrait's template must sit at the position
    // of its own enumerator.
    OpponentsTemplateRefs::Templates templates;
    for (const OpponentPortrait who : kOpponentPortraits) {
        // `who` is captured by value because the template is called long after the loop variable
        // is gone.
        templates[static_cast<std::size_t>(who)] =
            [who](platform::GameObject& parent) -> platform::GameObject& {
            platform::GameObject& portrait =
                platform::CreateUiObject(parent, std::string(OpponentPortraitName(who)));
            // The name is set on the animator as well, since that is where Shown reads it back.
            portrait.AddComponent<BotCharacterAnimator>().SetCharacterName(
                std::string(OpponentPortraitName(who)));
            return portrait;
        };
    }
    return templates;
}

class PortraitSeats : public testsupport::SceneTest {
protected:
    PortraitSeats() {
        platform::GameObject& refs = platform::CreateUiRoot(scene, "Templates");
        refs.AddComponent<OpponentsTemplateRefs>().SetTemplates(NamedTemplates());
    }

    // Builds a root with the given name and puts the creator on a child. That child is called
    // "Portrait" for every seat, so only the parent's name can tell two seats apart when the
    // randomizer sorts them.
    BotCharacterPortraitCreator& Seat(const std::string& parentName) {
        platform::GameObject& seat = platform::CreateUiRoot(scene, parentName);
        return platform::CreateUiObject(seat, "Portrait")
            .AddComponent<BotCharacterPortraitCreator>();
    }

    // The names of the live portraits under the creator.
    static std::vector<std::string> Shown(const BotCharacterPortraitCreator& creator) {
        // Called without an argument, the search passes over inactive objects, so a portrait that
        // has been replaced and switched off is not listed.
        std::vector<std::string> names;
        for (const BotCharacterAnimator* animator :
             creator.gameObject().GetComponentsInChildren<BotCharacterAnimator>())
            names.push_back(animator->characterName());
        return names;
    }
};

TEST_F(PortraitSeats, TheDrawnPortraitsGoToTheSeatsInTheOrderOfTheirParentsNames) {
    // Made out of order: the draw's order is the parents' names, not creation.
    BotCharacterPortraitCreator& right = Seat("Bot Seat View 2");
    BotCharacterPortraitCreator& left = Seat("Bot Seat View 0");
    BotCharacterPortraitCreator& top = Seat("Bot Seat View 1");
    platform::GameObject& object = platform::CreateUiRoot(scene, "Randomizer");
    // The list is given directly instead of being drawn, which leaves only the hand-out to the
    // seats under test. The tick that follows lets the randomizer do it: the first name goes to
    // seat 0, the second to seat 1 and the third to seat 2.
    object.AddComponent<BotCharacterPortraitRandomizer>().SetDrawnPortraits(
        {OpponentPortrait::Luke, OpponentPortrait::Zhao, OpponentPortrait::Emily});
    app.Tick(0.0f);

    EXPECT_EQ(Shown(left), std::vector<std::string>{"Luke"});
    EXPECT_EQ(Shown(top), std::vector<std::string>{"Zhao"});
    EXPECT_EQ(Shown(right), std::vector<std::string>{"Emily"});
}

TEST_F(PortraitSeats, ANewPortraitReplacesTheOldAndAValueOutsideTheRosterIsAnArgumentError) {
    BotCharacterPortraitCreator& creator = Seat("Bot Seat View 0");
    app.Tick(0.0f);
    // Keep this reference only until the tick after the replacement: the old portrait is first
    // switched off and then removed from the hierarchy, so its state has to be read in between.
    BotCharacterAnimator& joe = creator.CreateOpponentPortrait(OpponentPortrait::Joe);
    EXPECT_EQ(joe.characterName(), "Joe");
    app.Tick(0.0f);
    creator.CreateOpponentPortrait(OpponentPortrait::Allyson);
    EXPECT_FALSE(joe.gameObject().activeSelf()) << "out of sight at once";
    app.Tick(0.0f);
    EXPECT_EQ(Shown(creator), std::vector<std::string>{"Allyson"});
    // Passing true counts inactive portraits too, which shows that the old one is really gone and
    // not merely hidden.
    EXPECT_EQ(creator.gameObject().GetComponentsInChildren<BotCharacterAnimator>(true).size(), 1u);

    // These are the values next to the valid enum range of 0 to 9. The check after the throw shows
    // that the argument is refused before the portrait already on the seat is touched.
    for (const int value : {-1, 10}) {
        SCOPED_TRACE(value);
        EXPECT_THROW(creator.CreateOpponentPortrait(static_cast<OpponentPortrait>(value)),
                     std::invalid_argument);
        EXPECT_EQ(Shown(creator), std::vector<std::string>{"Allyson"});
    }
}

}  // namespace
