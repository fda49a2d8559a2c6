#pragma once

#include <filesystem>
#include <fstream>

#include "services/UserData.h"

// The data folder of a player who has seen every tutorial, as the plain save the game
// reads at launch: runs that leave the human's seat to a driver (the printed taps, a
// real pointer) go straight to the table and no panel waits for a tap the driver does
// not make.
inline void MarkEveryTutorialSeen(const std::filesystem::path& dataFolder) {
    UserData seen;
    seen.SetCompletedFTUI_Initial(true);
    seen.SetCompletedFTUI_FirstTwoOfClubs(true);
    seen.SetCompletedFTUI_FirstTimeOpponentReceivesHeart(true);
    seen.SetCompletedFTUI_FirstTimeOpponentReceivesQueen(true);
    seen.SetCompletedFTUI_FirstTimeHeartTaken(true);
    seen.SetCompletedFTUI_FirstTimeQueenTaken(true);
    seen.SetCompletedFTUI_FirstTimeGoldenPlayer(true);
    seen.SetCompletedFTUI_FirstTimeRankBonus(true);
    seen.SetCompletedFTUI_FirstTimerHits30Seconds(true);
    std::ofstream(dataFolder / "PlayerPrefs.txt") << seen.SitDownUserData();
}
