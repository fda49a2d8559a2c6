#pragma once

#include "platform/bt/TaskRegistry.h"

// Registers every bot action and condition under its class name, with the attributes the
// tree files may give it.
void RegisterHeartsAITasks(platform::bt::TaskRegistry& registry);

// One registry for the whole process with every bot task in it, built on first use.
const platform::bt::TaskRegistry& HeartsAITaskRegistry();
