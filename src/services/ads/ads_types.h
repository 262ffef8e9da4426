/*
 * Names an ad's kind and how its showing ended, under fixed integer values.
 */
#pragma once

#include "core/named_enum.h"

NAMED_ENUM(AdsType, int, Rewarded = 0, Interstitial = 1);
NAMED_ENUM(AdsResult, int, Watched = 0, Clicked = 1, Canceled = 2);
