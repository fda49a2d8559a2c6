#pragma once

#include <array>

#include "platform/core/ObjectTemplate.h"
#include "services/SceneSingleton.h"
#include "table/characters/OpponentPortrait.h"

// The portrait template of each roster entry, in the roster's order.
class OpponentsTemplateRefs : public SceneSingleton<OpponentsTemplateRefs> {
public:
    using Templates = std::array<platform::ObjectTemplate, kOpponentPortraitCount>;

    void SetTemplates(Templates templates) { _templates = std::move(templates); }
    // Throws std::invalid_argument for a value outside the roster, std::logic_error for an
    // entry with no template.
    const platform::ObjectTemplate& TemplateFor(OpponentPortrait portrait) const;

private:
    Templates _templates;
};
