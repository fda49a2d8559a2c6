#pragma once

#include <string>

// Where a submitted report line first differs from the one its replay wrote, for
// hearts-sim --verify.
namespace ReportDifference {

// The first key, in the submitted line's order, whose value differs or that only one
// line has, as a path such as hands[1].tricks[4].winner followed by the hand and trick
// it lies in; nothing when the lines are the same. Lines with the same values written
// otherwise (spacing, key order) differ "in how the line is written".
std::string First(const std::string& submitted, const std::string& replayed);

}  // namespace ReportDifference
