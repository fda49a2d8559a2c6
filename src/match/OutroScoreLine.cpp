/*
 * Fills in the two texts of a score line; a text whose reference yields null is skipped, so a line
 * may lack either.
 */
#include "match/OutroScoreLine.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "services/NumberFormat.h"

void OutroScoreLine::Show(int score, int eventCount, bool showCount) const {
    if (platform::Text* text = _scoreText.Get())
        text->SetText(Utility::FormatN0(score));
    if (platform::Text* count = _eventCountText.Get()) {
        count->SetText(Utility::FormatN0(eventCount));
        count->gameObject().SetActive(showCount);
    }
}
