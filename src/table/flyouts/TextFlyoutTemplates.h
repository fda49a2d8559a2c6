#pragma once

#include "platform/core/GameObject.h"
#include "table/flyouts/TextFlyoutContainer.h"

// Builds the table's flyout container over the whole canvas, with one template per style
// of TextFlyoutManager, sized and coloured for the green felt. Every text a flyout shows
// comes from its caller.
TextFlyoutContainer& BuildTextFlyoutTemplates(platform::GameObject& canvasObject);
