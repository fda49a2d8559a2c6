#pragma once

#include <vector>

#include "table/characters/OpponentPortrait.h"

// The match's portrait draw, made by the app and the simulator alike so both take the
// same tournament values: for each of `seats` seats in turn, one SkillzRandom
// NextInt(0, names left) picks a name out of the roster, which is then gone. Throws
// std::invalid_argument for a count below zero or above the roster's size.
std::vector<OpponentPortrait> DrawOpponentPortraits(int seats);
