#pragma once

#include "core/named_enum.h"

/// Dollars are the soft currency, gold bars the hard one; values key saved dictionaries (there is no 2).
NAMED_ENUM(CurrencyType, int, Dollars = 0, Gold = 1, Ads = 3);

/// Why an amount was credited; the names are sent to analytics as they stand.
NAMED_ENUM(EarnSource, int, Ignore = -1, income = 0, offline = 1, gold = 2, reputation = 3, tasks = 4, shop = 5,
           instant_cash = 6, truck_speedup = 7, purchase = 8, free_soft = 9);
