/*
 * Answers whether a tutorial moment has been completed and records its completion, through a table
 * that pairs each moment's getter and setter on the user data. Both operations fetch the user data
 * anew on each call and share one lookup. Without user data or a flag, a moment counts as
 * completed and saving does nothing.
 */
#include "rules/TutorialProgress.h"

#include <iterator>

#include "services/UserData.h"
#include "services/UserDataManager.h"

namespace {

using Getter = bool (UserData::*)() const;
using Setter = void (UserData::*)(bool);

struct Flag {
    Getter completed;
    Setter setCompleted;
};

// The user data's flag of each moment; `None` has none.
const Flag* FlagOf(TutorialMoments moment) {
    // The order must follow the enum from FirstTimeTwoOfClubs on, because the position is computed
    // from the enum value; a swapped pair would read and write another moment's flag.
    static constexpr Flag kFlags[] = {
        {&UserData::completedFTUI_FirstTwoOfClubs, &UserData::SetCompletedFTUI_FirstTwoOfClubs},
        {&UserData::completedFTUI_FirstTimeHeartTaken,
         &UserData::SetCompletedFTUI_FirstTimeHeartTaken},
        {&UserData::completedFTUI_FirstTimeOpponentReceivesHeart,
         &UserData::SetCompletedFTUI_FirstTimeOpponentReceivesHeart},
        {&UserData::completedFTUI_FirstTimeQueenTaken,
         &UserData::SetCompletedFTUI_FirstTimeQueenTaken},
        {&UserData::completedFTUI_FirstTimeOpponentReceivesQueen,
         &UserData::SetCompletedFTUI_FirstTimeOpponentReceivesQueen},
        {&UserData::completedFTUI_FirstTimeGoldenPlayer,
         &UserData::SetCompletedFTUI_FirstTimeGoldenPlayer},
        {&UserData::completedFTUI_FirstTimeRankBonus,
         &UserData::SetCompletedFTUI_FirstTimeRankBonus},
        {&UserData::completedFTUI_FirstTimerHits30Seconds,
         &UserData::SetCompletedFTUI_FirstTimerHits30Seconds},
    };
    // FirstTimeQueenTaken, value 4, gives index 3; None gives -1 and is turned away below.
    const int index =
        static_cast<int>(moment) - static_cast<int>(TutorialMoments::FirstTimeTwoOfClubs);
    if (index < 0 || index >= static_cast<int>(std::size(kFlags)))
        return nullptr;
    return &kFlags[index];
}

}  // namespace

namespace TutorialProgress {

bool IsCompleted(TutorialMoments moment) {
    const UserData* userData = UserDataManager::UserDataInstance();
    const Flag* flag = FlagOf(moment);
    // The null tests must stay in front, since the short circuit keeps the member call from using
    // a null pointer.
    return userData == nullptr || flag == nullptr || (userData->*flag->completed)();
}

void SaveCompleted(TutorialMoments moment) {
    UserData* userData = UserDataManager::UserDataInstance();
    if (const Flag* flag = FlagOf(moment); userData != nullptr && flag != nullptr)
        (userData->*flag->setCompleted)(true);
}

}  // namespace TutorialProgress
