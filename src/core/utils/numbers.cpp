/*
 * Small numeric helpers for powers, truncation, plane geometry and short number texts; the
 * templates at the top serve the typed overloads below.
 */
#include "core/utils/numbers.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "engine/random/random.h"

namespace {

// Halves the power at each call, so the multiplications grow with its logarithm: for 5, `half` is
// base², `square` is base⁴, and the odd power adds one more base.
template <class T>
T ElevateBySquaring(const T& base, unsigned power) {
    if (power == 0) return T(1);
    if (power == 1) return base;
    T half = ElevateBySquaring(base, power / 2);
    T square = half * half;
    return power % 2 == 1 ? square * base : square;
}

// Cuts toward zero instead of rounding: 1.29 at precision 1 gives 12.9, then 12, then 1.2.
template <class T>
T CutDecimals(T number, int precision) {
    T scale = std::pow(T(10), static_cast<T>(precision));
    // Truncated as a double rather than through a 32-bit integer, which large numbers would overflow.
    return std::trunc(number * scale) / scale;
}

/// The value in units, cut down to `decimals` decimals, with its unit's letter.
std::string Shortened(int number, double unit, int decimals, char letter) {
    // Rounding down never overstates an amount: 1999 shows as "1.99K", not "2K".
    double scale = std::pow(10.0, decimals);
    double cut = std::floor(number / unit * scale) / scale;
    return fmt::format("{}{}", cut, letter);  // shortest form: "1.5K", not "1.50K"
}

}  // namespace

BigAmount Elevate(const BigAmount& base, unsigned power) {
    return ElevateBySquaring(base, power);
}
float Elevate(float base, unsigned power) {
    return ElevateBySquaring(base, power);
}

float Round(float number, int precision) {
    return CutDecimals(number, precision);
}
double Round(double number, int precision) {
    return CutDecimals(number, precision);
}

// With y pointing up, a quarter turn takes (1, 0) about the zero point to (0, -1).
glm::vec2 RotateAroundClockwise(glm::vec2 point, glm::vec2 origin, float radians) {
    glm::vec2 d = point - origin;
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {origin.x + d.x * c + d.y * s, origin.y + d.y * c - d.x * s};
}

glm::vec2 RandomOnUnitCircle() {
    float angle = Random::Shared().Range(0.0f, 2 * std::numbers::pi_v<float>);
    return {std::cos(angle), std::sin(angle)};
}

// Decimals shrink as the number grows: 12345 gives "12.3K" and 999999 gives "999K". Negative
// numbers are written in full.
std::string NumberToString(int number) {
    if (number < 1000) return std::to_string(number);
    if (number < 10'000) return Shortened(number, 1e3, 2, 'K');
    if (number < 100'000) return Shortened(number, 1e3, 1, 'K');
    if (number < 1'000'000) return Shortened(number, 1e3, 0, 'K');
    if (number < 10'000'000) return Shortened(number, 1e6, 2, 'M');
    return Shortened(number, 1e6, 1, 'M');
}
