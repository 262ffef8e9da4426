/*
 * Turns text typed into the cheats into numbers without using the locale. Both parsers trim the
 * text first, then demand that the whole rest is one number, and give 0 on failure.
 */
#include "ui/screens/cheats/cheat_numbers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars rejects a leading plus, so one is removed here. Spaces after it stay, and "+ 5"
    // reads as 0.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    return text;
}
}  // namespace

double ParseCheatDouble(std::string_view text) {
    // Copied because the commas are replaced in place: " +1,5 " becomes "1,5", then "1.5".
    std::string number(Trimmed(text));
    for (char& c : number) {
        if (c == ',') c = '.';
    }
    // Only digits, one sign, a point and an exponent: from_chars alone would also take "nan" and "inf".
    for (char c : number) {
        const bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E';
        if (!allowed) return 0;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Stopping early counts as failure: "1,234.5" turns into "1.234.5", parsing ends at the second
    // point, and the result is 0. So does overflow, as in "1e999".
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) return 0;
    return value;
}

std::int32_t ParseCheatInt(std::string_view text) {
    const std::string_view number = Trimmed(text);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Whole numbers only: "1.5" stops at the point and gives 0, as does 3000000000, which is out
    // of range.
    if (error != std::errc() || end != number.data() + number.size()) return 0;
    return value;
}
