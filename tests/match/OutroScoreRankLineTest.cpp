/*
 * Checks the row of medals that shows the human's place in the hands of a match. Places are
 * recorded on the human's score tracking while hands pass, then SetRankMedals turns them into
 * pictures, one per hand of the match. Places count from 0, so place 1 picks the second sprite of
 * the list.
 */
#include "match/OutroScoreRankLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MatchSceneTest.h"
#include "engine/HumanPlayer.h"
#include "engine/events/GameEventInfo.h"
#include "platform/ui/Image.h"
#include "rules/HumanPlayerScoreTraking.h"

namespace {

using matchtest::Lines;

// The place line of a three-hand match, its row holding the template medal, and the
// human's score tracking.
class OutroScoreRankLineTest : public matchtest::MatchSceneTest {
protected:
    OutroScoreRankLineTest() {
        BuildMatch();
        platform::GameObject& lineObject = platform::CreateUiRoot(scene, "Rank Line");
        line = &lineObject.AddComponent<OutroScoreRankLine>();
        row = &platform::CreateUiObject(lineObject, "Medals");
        // The callback makes a medal with the template picture already set, which is what a hand
        // without a place keeps showing. The sprite names are indexed by place, from 0 for gold to
        // 3 for wood.
        line->SetMedals(*row,
                        [](platform::GameObject& parent) -> platform::GameObject& {
                            platform::GameObject& medal = platform::CreateUiObject(parent, "Medal");
                            medal.AddComponent<platform::Image>().SetSprite("medal template");
                            return medal;
                        },
                        {"gold", "silver", "bronze", "wood"});
        human = std::make_unique<HumanPlayer>(*rules, "Human Player", *score);
    }
    // The human was built from the rules and score of the base fixture, so it goes before the base
    // is torn down.
    ~OutroScoreRankLineTest() override { human.reset(); }

    // The hand ends in `place` (none when below 0) and the next one starts.
    void FinishHand(int round, int place) {
        // The place goes in before the event, as it belongs to the hand that the event brings to
        // an end.
        if (place >= 0)
            human->HumanScoreTracking().SetPlayerRoundRank(place);
        GameEventInfo next;
        next.CurrentRound = round + 1;
        EventSystemHandler::Instance().DispatchEvent(EventsIDs::NEW_ROUND_START, this, &next);
    }

    Lines MedalSprites() const {
        Lines sprites;
        for (const platform::Image* medal : line->RankMedals())
            sprites.push_back(medal->sprite());
        return sprites;
    }

    OutroScoreRankLine* line = nullptr;
    platform::GameObject* row = nullptr;
    std::unique_ptr<HumanPlayer> human;
};

TEST_F(OutroScoreRankLineTest, OneMedalPerHandTheTemplateWhereNoPlaceWasGiven) {
    ASSERT_EQ(score->totalAmoutnOfRounds(), 3);
    FinishHand(0, 1);
    FinishHand(1, -1);
    // The third hand gets its place without a round start after it, since the match has no fourth
    // hand.
    human->HumanScoreTracking().SetPlayerRoundRank(3);

    line->SetRankMedals(human->HumanScoreTracking(), score->totalAmoutnOfRounds());
    EXPECT_EQ(MedalSprites(), (Lines{"silver", "medal template", "wood"}));
    EXPECT_EQ(row->transform().childCount(), 3);

    // Shown again (a second outro on the same panel), the row keeps its three medals.
    line->SetRankMedals(human->HumanScoreTracking(), score->totalAmoutnOfRounds());
    EXPECT_EQ(row->transform().childCount(), 3);
}

TEST_F(OutroScoreRankLineTest, HandsNotPlayedKeepTheTemplatePicture) {
    // The first hand alone has a place and no further round starts; the row is still filled up to
    // three medals.
    human->HumanScoreTracking().SetPlayerRoundRank(0);
    line->SetRankMedals(human->HumanScoreTracking(), score->totalAmoutnOfRounds());
    EXPECT_EQ(MedalSprites(), (Lines{"gold", "medal template", "medal template"}));
}

}  // namespace
