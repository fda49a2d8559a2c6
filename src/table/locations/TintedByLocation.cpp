/*
 * Sets a graphic's colour from the current LocationDefine when the marker starts. A pointer to a
 * Theme member selects the tint, so images and texts share one template.
 */
#include "table/locations/TintedByLocation.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "table/locations/LocationDefine.h"

namespace {

// Without a location the graphic keeps its own colour.
template <class Graphic>
void Tint(const platform::Component& marker, platform::Color LocationDefine::Theme::*tint) {
    // The tint is read once, so the location has to be registered before the marker's Start for it
    // to apply.
    const LocationDefine* location = LocationDefine::Instance();
    auto* graphic = marker.gameObject().GetComponent<Graphic>();
    if (location != nullptr && graphic != nullptr)
        graphic->SetColor(location->theme().*tint);
}

}  // namespace

void TintedByLocationImage::Start() {
    Tint<platform::Image>(*this, &LocationDefine::Theme::cardTintColor);
}

void TintedByLocationText::Start() {
    Tint<platform::Text>(*this, &LocationDefine::Theme::textTintColor);
}
