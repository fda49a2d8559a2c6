#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/Text.h"

// One line of the outro's breakdown: the points of one kind and how many times they
// were earned.
class OutroScoreLine : public platform::Component {
public:
    void SetTexts(platform::Text* scoreText, platform::Text* eventCountText) {
        _scoreText = scoreText;
        _eventCountText = eventCountText;
    }
    // Both numbers with thousands separators; the count is hidden unless `showCount`.
    void Show(int score, int eventCount, bool showCount) const;

private:
    platform::ObjectRef<platform::Text> _scoreText;
    platform::ObjectRef<platform::Text> _eventCountText;
};
