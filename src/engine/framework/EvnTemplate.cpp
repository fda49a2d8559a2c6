/*
 * Builds the shared notify event during static initialisation, named from EventName.
 */
#include "engine/framework/EvnTemplate.h"

const EvnTemplate EvnTemplate::notify;
