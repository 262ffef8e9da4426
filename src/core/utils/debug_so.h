#pragma once

#include "core/big_amount.h"
#include "engine/log/log.h"

/// A designer's check of an amount's text under each rounding.
struct DebugSo {
    BigAmount value;
    AmountRounding rounding = AmountRounding::Nearest;

    void Format() const { Log::Info("Strategy {} {}", rounding, value.ToText(rounding)); }
};
