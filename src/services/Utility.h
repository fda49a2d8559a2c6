#pragma once

// Every part of the Utility namespace in one include.
#include "services/UtilityEnum.h"
#include "services/UtilityLogging.h"
#include "services/UtilityRandom.h"
#include "services/UtilityText.h"
#include "services/UtilityUid.h"
#include "services/UtilityValues.h"
