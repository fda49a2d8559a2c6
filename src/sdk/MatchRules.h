#pragma once

#include <map>
#include <string>

// The game parameters a tournament sends for a match: text keys to text values.
using MatchRules = std::map<std::string, std::string>;
