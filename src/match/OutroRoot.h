#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

class OutroController;
class OutroScoreLine;
class OutroScoreRankLine;
class ScoreController;
class TextValueCountUpAnim;

namespace platform {
class Image;
}

// The outro panel: the location's character, the score breakdown line by line, the
// medals per hand and the total counting up, with the "done" button.
class OutroRoot : public platform::Component {
public:
    struct Lines {
        OutroScoreLine* opponentsHeartsLine = nullptr;
        OutroScoreLine* opponentsQueenLine = nullptr;
        OutroScoreLine* shootingToTheMoonLine = nullptr;
        OutroScoreLine* timeLine = nullptr;
        OutroScoreRankLine* rankScore = nullptr;
        OutroScoreLine* penaltyHeartsLine = nullptr;
        OutroScoreLine* penaltyQueenLine = nullptr;
        OutroScoreLine* totalScoreLine = nullptr;
        TextValueCountUpAnim* totalScoreValueField = nullptr;
    };
    void SetLines(const Lines& lines) { _lines = lines; }
    void SetLevelCharacterImage(platform::Image& image);

    // The location's assets are in place: its character picture (a sprite name) shows,
    // or the picture hides when the location has none.
    void UpdateLevelAssets(const std::string& characterSprite);

    void ConnectOutroController(OutroController* outro, ScoreController* score);
    // Fills every line from the score controller.
    void SetScoreTextValues() const;
    // Counts the total up to the current score.
    void PlayScoreAnimation() const;
    // Shows the total at once.
    void CompleteTextRollup() const;
    // Shows or hides the panel; shown, it draws above its siblings.
    void Show(bool shown);
    // The panel's "done" button.
    void UserSelectsDone() const;

private:
    platform::ObjectRef<platform::Image> levelCharacterImage;
    Lines _lines;
    // On the match's object, which outlives the panel.
    OutroController* myOutroController = nullptr;
    ScoreController* myScoreController = nullptr;
};
