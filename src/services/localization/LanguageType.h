/*
 * Numbers the languages; LanguageTypeIsoCode::isoCodes must keep the same order.
 */
#pragma once

enum class LanguageType : int {
    None = 0,
    English = 1,
    German = 2,
    Spanish = 3,
    French = 4,
    Italian = 5,
    Japanese = 6,
    Portuguese = 7,
    Russian = 8,
    ChineseSimplified = 9,
};
