#pragma once

#include <cstdint>

#include "engine/time/time.h"

/// Whole seconds of UTC Unix time: the one clock of every saved time stamp, deadline and countdown.
inline std::int32_t GetCurrentUtcTime() {
    return Time::UtcNow();
}
