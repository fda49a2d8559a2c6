/*
 * Numbers the trick strategies and pairs each one with its text name. TreeEnumNames can turn the
 * table into the list of names a tree parameter accepts, so the enum and the table have to be
 * changed together.
 */
#pragma once

#include <string_view>
#include <utility>

#include "services/UtilityEnum.h"

// A bot's trick strategies; authored configuration and trees store these values.
enum class TrickStrategy {
    // Stored data holds the numbers, so a new strategy takes the next free value, 16, and the
    // existing ones are neither renumbered nor reused.
    PlayRandom = 0,
    PlayLowest = 1,
    PlayHighest = 2,
    PlayHighestThatLoses = 3,
    PlayLowestThatWins = 4,
    VoidByWinningDiamonds = 5,
    VoidByWinningClubs = 6,
    VoidByWinningSpades = 7,
    UseQueenOfSpades = 8,
    VoidSpades = 9,
    VoidClubs = 10,
    VoidDiamonds = 11,
    Void = 12,
    PreventShootingToTheMoonFromAnyone = 13,
    PreventShootingToTheMoonFromThePlayer = 14,
    ShootForTheMoonWhenThingsGoBad = 15,
};

template <>
struct EnumNames<TrickStrategy> {
    // Holds one entry for each of the sixteen enumerators. Nothing here forces a new enumerator
    // into the table: left out, it still compiles, but TreeEnumNames does not list it.
    static constexpr std::pair<TrickStrategy, std::string_view> entries[] = {
        {TrickStrategy::PlayRandom, "PlayRandom"},
        {TrickStrategy::PlayLowest, "PlayLowest"},
        {TrickStrategy::PlayHighest, "PlayHighest"},
        {TrickStrategy::PlayHighestThatLoses, "PlayHighestThatLoses"},
        {TrickStrategy::PlayLowestThatWins, "PlayLowestThatWins"},
        {TrickStrategy::VoidByWinningDiamonds, "VoidByWinningDiamonds"},
        {TrickStrategy::VoidByWinningClubs, "VoidByWinningClubs"},
        {TrickStrategy::VoidByWinningSpades, "VoidByWinningSpades"},
        {TrickStrategy::UseQueenOfSpades, "UseQueenOfSpades"},
        {TrickStrategy::VoidSpades, "VoidSpades"},
        {TrickStrategy::VoidClubs, "VoidClubs"},
        {TrickStrategy::VoidDiamonds, "VoidDiamonds"},
        {TrickStrategy::Void, "Void"},
        {TrickStrategy::PreventShootingToTheMoonFromAnyone, "PreventShootingToTheMoonFromAnyone"},
        {TrickStrategy::PreventShootingToTheMoonFromThePlayer,
         "PreventShootingToTheMoonFromThePlayer"},
        {TrickStrategy::ShootForTheMoonWhenThingsGoBad, "ShootForTheMoonWhenThingsGoBad"},
    };
};
