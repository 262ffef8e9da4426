#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>

#include "core/named_enum.h"
#include "engine/reactive/property.h"

/// How the fraction of an amount's text is rounded: up for prices and rewards, so they never show below
/// what they are; down for the main screen's counters, which never show more than the player has; to the
/// nearest for diagnostics.
NAMED_ENUM(AmountRounding, int, Up, Down, Nearest);

/// An amount of money, a price, a capacity or a counter of any size: coefficient × 1000^magnitude.
///
/// Every operation leaves it normalised, 0.01 <= |coefficient| < 1000, or zero (coefficient 0, magnitude 0).
/// A coefficient that is not finite gives zero. The magnitude saturates: an amount too large for it stays
/// at the largest amount of its sign, one too small for it becomes zero.
class BigAmount {
public:
    static constexpr std::int32_t MaxMagnitude = INT32_MAX;
    static constexpr std::int32_t MinMagnitude = INT32_MIN;
    /// A term this many magnitudes smaller than the other is ignored by addition and subtraction.
    static constexpr std::int64_t IgnoredMagnitudes = 16;

    constexpr BigAmount() = default;
    BigAmount(double value);  // NOLINT(google-explicit-constructor): amounts mix freely with numbers
    BigAmount(double coefficient, std::int64_t magnitude);

    double Coefficient() const { return _coefficient; }
    std::int32_t Magnitude() const { return _magnitude; }
    bool IsZero() const { return _coefficient == 0; }
    int Sign() const { return (_coefficient > 0) - (_coefficient < 0); }
    /// The value as a double: infinite when it does not fit.
    double ToDouble() const;

    /// Below one thousand the truncated whole number; above, three significant digits and a suffix:
    /// "1.50K", "12.3M", "999B", "1T", "2.25a", "100zz", "1aaa".
    std::string ToText(AmountRounding rounding = AmountRounding::Up) const;

    BigAmount operator-() const { return {-_coefficient, _magnitude}; }
    friend BigAmount operator+(const BigAmount& a, const BigAmount& b);
    friend BigAmount operator-(const BigAmount& a, const BigAmount& b) { return a + -b; }
    friend BigAmount operator*(const BigAmount& a, const BigAmount& b);
    /// Division by zero gives zero.
    friend BigAmount operator/(const BigAmount& a, const BigAmount& b);
    BigAmount& operator+=(const BigAmount& other) { return *this = *this + other; }
    BigAmount& operator-=(const BigAmount& other) { return *this = *this - other; }
    BigAmount& operator*=(const BigAmount& other) { return *this = *this * other; }
    BigAmount& operator/=(const BigAmount& other) { return *this = *this / other; }

    /// Orders by sign first, then by the values aligned on the larger magnitude.
    static int Compare(const BigAmount& a, const BigAmount& b);
    friend bool operator<(const BigAmount& a, const BigAmount& b) { return Compare(a, b) < 0; }
    friend bool operator>(const BigAmount& a, const BigAmount& b) { return Compare(a, b) > 0; }
    friend bool operator<=(const BigAmount& a, const BigAmount& b) { return Compare(a, b) <= 0; }
    friend bool operator>=(const BigAmount& a, const BigAmount& b) { return Compare(a, b) >= 0; }

    /// Approximate: the magnitudes differ by at most one and the values agree in whole thousandths of the
    /// lower magnitude's unit. Reactive properties use `IsExactly` instead, so a small credit to a large
    /// amount is still a change.
    friend bool operator==(const BigAmount& a, const BigAmount& b);
    bool IsExactly(const BigAmount& other) const {
        return _coefficient == other._coefficient && _magnitude == other._magnitude;
    }

    static BigAmount Min(const BigAmount& a, const BigAmount& b) { return b < a ? b : a; }
    static BigAmount Max(const BigAmount& a, const BigAmount& b) { return a < b ? b : a; }

private:
    double _coefficient = 0;
    std::int32_t _magnitude = 0;
};

/// A property of an amount publishes every exact change (see `BigAmount::operator==`).
template <>
struct SameValue<BigAmount> {
    bool operator()(const BigAmount& a, const BigAmount& b) const { return a.IsExactly(b); }
};

template <>
struct fmt::formatter<BigAmount> : TextFormatter {
    template <class Context>
    auto format(const BigAmount& amount, Context& context) const {
        return fmt::format_to(context.out(), "{}", amount.ToText());
    }
};
