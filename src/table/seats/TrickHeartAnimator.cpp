/*
 * Switches a seat between two heart looks, hiding both before showing one.
 */
#include "table/seats/TrickHeartAnimator.h"

void TrickHeartAnimator::SetUp(bool isGolden) {
    normalHeart.SetActive(false);
    goldenHeart.SetActive(false);
    currentStyle = isGolden ? &goldenHeart : &normalHeart;
    currentStyle->SetActive(true);
}
