/*
 * Defines the passing strategies with fixed numbers and, through EnumNames, the text name of each
 * one. The two lists must be kept in step by hand.
 */
#pragma once

#include <string_view>
#include <utility>

#include "services/UtilityEnum.h"

// A bot's passing strategies; authored configuration and trees store these values, so
// they never change (1 and 2 are retired).
enum class PassStrategy {
    PassRandom = 0,
    LowDiamonds = 3,
    HighDiamonds = 4,
    SaveLowClubs = 5,
    SaveHighClubs = 6,
    SaveLowSpades = 7,
    SaveHighSpades = 8,
    Pass2OfClubs = 9,
    PassQOfSpades = 10,
    PassQKAOfSpades = 11,
    PassKAOfSpades = 12,
    PassAtLeastOneDiamond = 13,
    // A new strategy takes an unused number from 15 up and needs its own pair in the table below.
    PassAtLeastOneClub = 14,
};

template <>
struct EnumNames<PassStrategy> {
    // The position in this table is not the enum value: SaveLowClubs is 5 but stands at index 3.
    // Look entries up by their first member.
    static constexpr std::pair<PassStrategy, std::string_view> entries[] = {
        {PassStrategy::PassRandom, "PassRandom"},
        {PassStrategy::LowDiamonds, "LowDiamonds"},
        {PassStrategy::HighDiamonds, "HighDiamonds"},
        {PassStrategy::SaveLowClubs, "SaveLowClubs"},
        {PassStrategy::SaveHighClubs, "SaveHighClubs"},
        {PassStrategy::SaveLowSpades, "SaveLowSpades"},
        {PassStrategy::SaveHighSpades, "SaveHighSpades"},
        {PassStrategy::Pass2OfClubs, "Pass2OfClubs"},
        {PassStrategy::PassQOfSpades, "PassQOfSpades"},
        {PassStrategy::PassQKAOfSpades, "PassQKAOfSpades"},
        {PassStrategy::PassKAOfSpades, "PassKAOfSpades"},
        {PassStrategy::PassAtLeastOneDiamond, "PassAtLeastOneDiamond"},
        {PassStrategy::PassAtLeastOneClub, "PassAtLeastOneClub"},
    };
};
