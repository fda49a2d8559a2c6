#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "services/UtilityValues.h"

// Marks an object that is visible while authoring a scene but starts invisible: its
// canvas group and its image go fully transparent at start (the image keeps its colour).
class InvisibleOnRun : public platform::Component {
protected:
    void Start() override {
        if (auto* group = gameObject().GetComponent<platform::CanvasGroup>())
            group->SetAlpha(0.0f);
        if (auto* image = gameObject().GetComponent<platform::Image>())
            image->SetColor(Utility::ColorWithNewAlpha(image->color(), 0.0f));
    }
};
