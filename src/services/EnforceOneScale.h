#pragma once

#include "services/EnforceTransform.h"

// Pins unit scale while authoring; at run time it only switches off at start.
class EnforceOneScale : public EnforceTransform {};
