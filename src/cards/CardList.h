#pragma once

#include <vector>

class Card;

// An ordered list of cards that it does not own; index 0 is the top.
using CardList = std::vector<const Card*>;
