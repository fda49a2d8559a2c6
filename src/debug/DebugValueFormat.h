#pragma once

#include <string>

// How the debug panels write a value into a label.
namespace DebugValueFormat {

// The shortest text that reads back as the value ("300", "0.3").
std::string Plain(float value);
// Exactly `decimals` digits after the point ("0.30" for 0.3 and 2).
std::string Fixed(float value, int decimals);

}  // namespace DebugValueFormat
