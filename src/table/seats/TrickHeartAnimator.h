#pragma once

#include "platform/core/Component.h"
#include "table/seats/AnimatedHeart.h"

// The two looks of a seat's heart icon; the golden one marks the golden opponent.
class TrickHeartAnimator : public platform::Component {
public:
    AnimatedHeart normalHeart;
    AnimatedHeart goldenHeart;

    // Hides both looks, then shows the golden or the normal one and makes it current.
    void SetUp(bool isGolden);
    const AnimatedHeart& CurrentStyle() const { return *currentStyle; }

private:
    const AnimatedHeart* currentStyle = &normalHeart;
};
