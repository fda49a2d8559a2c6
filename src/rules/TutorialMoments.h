#pragma once

#include <string_view>
#include <utility>

#include "services/UtilityEnum.h"

// The moments of a match at which a first-time tutorial panel may open; each is shown
// once per user and then stored as completed in the user data.
enum class TutorialMoments : int {
    None = 0,
    FirstTimeTwoOfClubs = 1,
    FirstTimeHeartTaken = 2,
    FirstTimeOpponentReceivesHeart = 3,
    FirstTimeQueenTaken = 4,
    FirstTimeOpponentReceivesQueen = 5,
    FirstTimeGoldenPlayer = 6,
    FirstTimeRankBonus = 7,
    FirstTimerHits30Seconds = 8,
};

template <>
struct EnumNames<TutorialMoments> {
    static constexpr std::pair<TutorialMoments, std::string_view> entries[] = {
        {TutorialMoments::None, "None"},
        {TutorialMoments::FirstTimeTwoOfClubs, "FirstTimeTwoOfClubs"},
        {TutorialMoments::FirstTimeHeartTaken, "FirstTimeHeartTaken"},
        {TutorialMoments::FirstTimeOpponentReceivesHeart, "FirstTimeOpponentReceivesHeart"},
        {TutorialMoments::FirstTimeQueenTaken, "FirstTimeQueenTaken"},
        {TutorialMoments::FirstTimeOpponentReceivesQueen, "FirstTimeOpponentReceivesQueen"},
        {TutorialMoments::FirstTimeGoldenPlayer, "FirstTimeGoldenPlayer"},
        {TutorialMoments::FirstTimeRankBonus, "FirstTimeRankBonus"},
        {TutorialMoments::FirstTimerHits30Seconds, "FirstTimerHits30Seconds"},
    };
};
