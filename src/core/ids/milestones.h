#pragma once

#include "core/named_enum.h"

/// The look of a production object changes at each visual milestone of its level; `Null` is not bought.
NAMED_ENUM(VisualMilestone, int, Null = 0, Milestone0 = 1, Milestone1 = 2, Milestone2 = 3, Milestone3 = 4);

/// Each data milestone of an object's level grants experience; `Null` is not bought.
NAMED_ENUM(DataMilestone, int, Null = 0, Milestone0 = 1, Milestone1 = 2, Milestone2 = 3, Milestone3 = 4, Milestone4 = 5,
           Milestone5 = 6, Milestone6 = 7, Milestone7 = 8, Milestone8 = 9, Milestone9 = 10, Milestone10 = 11,
           Milestone11 = 12, Milestone12 = 13, Milestone13 = 14, Milestone14 = 15, Milestone15 = 16);
