#pragma once

#include "platform/core/Component.h"

// Authoring marker: the object is meant to be active in the scene. No run-time effect.
class ShouldBeActive : public platform::Component {};
