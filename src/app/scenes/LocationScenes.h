#pragma once

// The seven location scenes "Location - 1" ... "Location - 7", each a LocationDefine with
// its background (a picture of the place with a table top, and a footer along the
// bottom), its deck, its tints and its character, and the deck scenes "Deck - 1" ...
// "Deck - 7" whose card art the locations name. Pictures come from assets/locations/N/.
namespace LocationScenes {

void Register();

}  // namespace LocationScenes
