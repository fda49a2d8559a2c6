#pragma once

#include "platform/core/Component.h"

// Authoring marker: the object is meant to be inactive in the scene. No run-time effect.
class ShouldBeInactive : public platform::Component {};
