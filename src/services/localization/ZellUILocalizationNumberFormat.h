#pragma once

// The number formats of a language, named after the standard numeric format strings they
// stand for ("C", "D", "E", "F", "N", "N0", "P"; General is the plain form).
enum class ZellUILocalizationNumberFormat : int {
    General = 0,
    Currency = 1,
    Decimal = 2,
    Scientific = 3,
    FixedPoint = 4,
    Number = 5,
    NumberNoDecimals = 6,
    Percent = 7,
};
