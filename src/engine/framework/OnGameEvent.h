#pragma once

#include "engine/BoundCallback.h"
#include "engine/framework/GameEvent.h"

// A listener of the scene dispatcher:
// `void T::Method(const void* sender, const GameEvent& evt)` bound to its receiver.
using OnGameEvent = BoundCallback<const void*, const GameEvent&>;
