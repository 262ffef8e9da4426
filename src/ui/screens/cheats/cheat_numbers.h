#pragma once

#include <cstdint>
#include <string_view>

// The cheats' inputs read numbers the same in every locale: "1.5" and "1,5" are both one and a half, and
// surrounding spaces are ignored. Anything else that is not a finite number in range, "nan" and "inf"
// included, reads as 0, so no text can put a value in the save that the save cannot hold.

double ParseCheatDouble(std::string_view text);
std::int32_t ParseCheatInt(std::string_view text);
