/*
 * Looks up a portrait's template by its roster position.
 */
#include "table/characters/OpponentsTemplateRefs.h"

#include <stdexcept>
#include <string>

const platform::ObjectTemplate& OpponentsTemplateRefs::TemplateFor(
    OpponentPortrait portrait) const {
    // Fetched first because it throws for a value outside the roster, before that value can index
    // the array.
    const std::string name(OpponentPortraitName(portrait));
    const platform::ObjectTemplate& found = _templates[static_cast<std::size_t>(portrait)];
    if (!found)
        throw std::logic_error("OpponentsTemplateRefs: no template for " + name);
    return found;
}
