/*
 * Shows the score controller's figures and passes the "done" press to the outro controller. It
 * keeps no copy of the numbers: each call reads them afresh, so SetScoreTextValues has to run
 * again if the score changes. Until ConnectOutroController has supplied both controllers, the
 * score methods and the button do nothing.
 */
#include "match/OutroRoot.h"

#include "match/OutroController.h"
#include "match/OutroScoreLine.h"
#include "match/OutroScoreRankLine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "rules/HumanPlayerScoreTraking.h"
#include "rules/ScoreController.h"
#include "table/flyouts/TextValueCountUpAnim.h"

void OutroRoot::ConnectOutroController(OutroController* outro, ScoreController* score) {
    myOutroController = outro;
    myScoreController = score;
}

void OutroRoot::SetScoreTextValues() const {
    const ScoreController* s = myScoreController;
    if (s == nullptr)
        return;
    // A line the scene does not supply is skipped, so a partial layout still fills the rest.
    const auto show = [](const OutroScoreLine* line, int score, int count, bool showCount) {
        if (line != nullptr)
            line->Show(score, count, showCount);
    };
    show(_lines.opponentsHeartsLine, s->opponentHeartTakenScore(),
         s->opponentHeartTakenScoreEventCount(), true);
    show(_lines.opponentsQueenLine, s->opponentQueenTakenScore(),
         s->opponentQueenTakenScoreEventCount(), true);
    // The count is hidden when there were no such events, while the hearts and queen lines show
    // theirs even at 0.
    show(_lines.shootingToTheMoonLine, s->shootingToTheMoonScore(),
         s->shootingToTheMoonScoreEventCount(), s->shootingToTheMoonScoreEventCount() > 0);
    show(_lines.timeLine, s->timeBonusScore(), s->timeBonusScoreEventCount(), true);
    show(_lines.rankScore, s->placeScore(), 0, false);
    show(_lines.penaltyHeartsLine, s->penaltyHeartTakenScore(),
         s->penaltyHeartTakenScoreEventCount(), true);
    show(_lines.penaltyQueenLine, s->penaltyQueenTakenScore(),
         s->penaltyQueenTakenScoreEventCount(), true);
    // The count-up field shows the total.
    show(_lines.totalScoreLine, 0, 0, false);
    // The rank line shows its score without a count and gets its medals here, if the hand-by-hand
    // tracking exists.
    if (_lines.rankScore != nullptr && s->HumanPlayerScoreTraking() != nullptr)
        _lines.rankScore->SetRankMedals(*s->HumanPlayerScoreTraking(), s->totalAmoutnOfRounds());
}

void OutroRoot::PlayScoreAnimation() const {
    if (_lines.totalScoreValueField != nullptr && myScoreController != nullptr)
        _lines.totalScoreValueField->StartCountUp(myScoreController->actualScore());
}

// The score is passed again because the submission may come before PlayScoreAnimation has run,
// within the outro's first 2.9 seconds.
void OutroRoot::CompleteTextRollup() const {
    if (_lines.totalScoreValueField != nullptr && myScoreController != nullptr)
        _lines.totalScoreValueField->CompleteCountUp(myScoreController->actualScore());
}

void OutroRoot::Show(bool shown) {
    gameObject().SetActive(shown);
    if (shown)
        transform().SetAsLastSibling();
}

void OutroRoot::SetLevelCharacterImage(platform::Image& image) {
    levelCharacterImage = &image;
}

// Does nothing until SetLevelCharacterImage has been called. An empty name hides the picture's
// object, and a later call with a name shows it again.
void OutroRoot::UpdateLevelAssets(const std::string& characterSprite) {
    if (!levelCharacterImage)
        return;
    levelCharacterImage->SetSprite(characterSprite);
    levelCharacterImage->gameObject().SetActive(!characterSprite.empty());
}

void OutroRoot::UserSelectsDone() const {
    if (OutroController* outro = myOutroController)
        outro->UserSelectsDone();
}
