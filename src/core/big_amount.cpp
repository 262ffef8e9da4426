#include "core/big_amount.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Unit = 1000;
constexpr double MinCoefficient = 0.01;
// Forgives the last bits of the coefficient when rounding its text, so that 1.23 never shows as 1.24.
constexpr double TextRoundingSlack = 1e-6;

/// 1000^power, exact up to 1000^5 and infinite for large powers.
double PowerOfUnit(std::int64_t power) {
    return std::pow(Unit, static_cast<double>(power));
}

std::string MagnitudeSuffix(std::int64_t magnitude) {
    static constexpr const char* Named[] = {"", "K", "M", "B", "T"};
    if (magnitude <= 4) return Named[magnitude];
    // Bijective base 26: 5 is "a", 30 is "z", 31 is "aa".
    std::string letters;
    for (std::int64_t n = magnitude - 4; n > 0; n /= 26) {
        --n;
        letters.push_back(static_cast<char>('a' + n % 26));
    }
    std::reverse(letters.begin(), letters.end());
    return letters;
}

}  // namespace

BigAmount::BigAmount(double value) : BigAmount(value, 0) {}

BigAmount::BigAmount(double coefficient, std::int64_t magnitude) {
    if (!std::isfinite(coefficient) || coefficient == 0) return;
    // Far outside the range the result saturates or vanishes all the same; this keeps the counting in range.
    magnitude =
        std::clamp<std::int64_t>(magnitude, std::int64_t{MinMagnitude} - 1000, std::int64_t{MaxMagnitude} + 1000);
    // A finite double has at most about 103 units of 1000 either way, so these loops are short.
    while (std::abs(coefficient) >= Unit) {
        coefficient /= Unit;
        ++magnitude;
    }
    while (std::abs(coefficient) < MinCoefficient) {
        coefficient *= Unit;
        --magnitude;
    }
    if (magnitude < MinMagnitude) return;
    if (magnitude > MaxMagnitude) {
        coefficient = std::copysign(std::nextafter(Unit, 0.0), coefficient);
        magnitude = MaxMagnitude;
    }
    _coefficient = coefficient;
    _magnitude = static_cast<std::int32_t>(magnitude);
}

double BigAmount::ToDouble() const {
    return _coefficient * PowerOfUnit(_magnitude);
}

BigAmount operator+(const BigAmount& a, const BigAmount& b) {
    if (a.IsZero()) return b;
    if (b.IsZero()) return a;
    const BigAmount& larger = a._magnitude >= b._magnitude ? a : b;
    const BigAmount& smaller = a._magnitude >= b._magnitude ? b : a;
    std::int64_t gap = std::int64_t{larger._magnitude} - smaller._magnitude;
    if (gap >= BigAmount::IgnoredMagnitudes) return larger;
    return {larger._coefficient + smaller._coefficient / PowerOfUnit(gap), larger._magnitude};
}

BigAmount operator*(const BigAmount& a, const BigAmount& b) {
    return {a._coefficient * b._coefficient, std::int64_t{a._magnitude} + b._magnitude};
}

BigAmount operator/(const BigAmount& a, const BigAmount& b) {
    if (b.IsZero()) return {};
    return {a._coefficient / b._coefficient, std::int64_t{a._magnitude} - b._magnitude};
}

int BigAmount::Compare(const BigAmount& a, const BigAmount& b) {
    if (a.Sign() != b.Sign()) return a.Sign() < b.Sign() ? -1 : 1;
    std::int32_t top = std::max(a._magnitude, b._magnitude);
    double alignedA = a._coefficient / PowerOfUnit(std::int64_t{top} - a._magnitude);
    double alignedB = b._coefficient / PowerOfUnit(std::int64_t{top} - b._magnitude);
    return (alignedA > alignedB) - (alignedA < alignedB);
}

bool operator==(const BigAmount& a, const BigAmount& b) {
    if (a.IsZero() || b.IsZero()) return a.IsZero() && b.IsZero();
    std::int64_t gap = std::int64_t{a._magnitude} - b._magnitude;
    if (gap < -1 || gap > 1) return false;
    std::int32_t bottom = std::min(a._magnitude, b._magnitude);
    double thousandthsA = a._coefficient * PowerOfUnit(std::int64_t{a._magnitude} - bottom) * Unit;
    double thousandthsB = b._coefficient * PowerOfUnit(std::int64_t{b._magnitude} - bottom) * Unit;
    return std::llround(thousandthsA) == std::llround(thousandthsB);
}

std::string BigAmount::ToText(AmountRounding rounding) const {
    double coefficient = std::abs(_coefficient);
    std::int64_t magnitude = _magnitude;
    if (magnitude >= 1 && coefficient < 1) {
        coefficient *= Unit;
        --magnitude;
    }
    std::string sign = _coefficient < 0 ? "-" : "";
    if (magnitude <= 0) {
        auto whole = static_cast<long long>(coefficient * PowerOfUnit(magnitude));
        return whole == 0 ? "0" : sign + std::to_string(whole);
    }

    // Three significant digits: two, one or no decimals for a whole part of one, two or three digits.
    int decimals = coefficient < 10 ? 2 : coefficient < 100 ? 1 : 0;
    long long scale = decimals == 2 ? 100 : decimals == 1 ? 10 : 1;
    double scaled = coefficient * static_cast<double>(scale);
    double rounded = rounding == AmountRounding::Up     ? std::ceil(scaled - TextRoundingSlack)
                     : rounding == AmountRounding::Down ? std::floor(scaled + TextRoundingSlack)
                                                        : std::round(scaled);
    auto units = static_cast<long long>(rounded);
    long long whole = units / scale;
    long long fraction = units % scale;  // a fraction that rounded up to a whole unit has carried into `whole`

    std::string text = sign + std::to_string(whole);
    if (fraction != 0) text += fmt::format(".{:0{}}", fraction, decimals);
    return text + MagnitudeSuffix(magnitude);
}
