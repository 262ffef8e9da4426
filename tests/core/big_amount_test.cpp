/*
 * Checks a number held as coefficient × 1000^magnitude. Results are brought back to a coefficient
 * of size 1 up to but not including 1000, or to zero at magnitude 0, and the other operations rely
 * on that form. == forgives tiny differences while IsExactly does not. Input that is not finite
 * becomes zero, and magnitudes stop at fixed bounds.
 */
#include "core/big_amount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct TextCase {
    BigAmount amount;
    const char* up;
    const char* down;
};

}  // namespace

TEST(BigAmount, TextHasThreeSignificantDigitsAndASuffix) {
    // Below 1000 the fraction is cut in both modes, so 999.99 gives 999. Above, three digits stay:
    // 1234 is 123.4 hundredths of a K, so Up gives 1.24K and Down 1.23K. A whole result drops its
    // decimals, and rounding up does not move on to the next suffix: 999999.6 gives 1000K. After
    // K, M, B and T, magnitudes 5 to 30 are a to z, and the 676 pairs take 31 to 706.
    const TextCase cases[] = {
        {0, "0", "0"},
        {999.99, "999", "999"},
        {-5.5, "-5", "-5"},
        {BigAmount(0.5, 1), "500", "500"},
        {1000, "1K", "1K"},
        {1500, "1.50K", "1.50K"},
        {1234, "1.24K", "1.23K"},
        {2050, "2.05K", "2.05K"},  // 2.05 × 100 is not exactly 205 in binary
        {12345, "12.4K", "12.3K"},
        {123456, "124K", "123K"},
        {1999.9, "2K", "1.99K"},
        {999999.6, "1000K", "999K"},
        {-1500, "-1.50K", "-1.50K"},
        {BigAmount(0.5, 2), "500K", "500K"},
        {1e6, "1M", "1M"},
        {BigAmount(3.5, 3), "3.50B", "3.50B"},
        {1e12, "1T", "1T"},
        {1e15, "1a", "1a"},
        {BigAmount(1, 30), "1z", "1z"},
        {BigAmount(1, 31), "1aa", "1aa"},
        {BigAmount(999, 706), "999zz", "999zz"},
        {BigAmount(1, 707), "1aaa", "1aaa"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.amount.ToText(AmountRounding::Up), c.up) << c.amount.Coefficient() << "e" << c.amount.Magnitude();
        EXPECT_EQ(c.amount.ToText(AmountRounding::Down), c.down) << c.amount.Coefficient();
    }
    EXPECT_EQ(BigAmount(1234).ToText(), "1.24K");
    EXPECT_EQ(fmt::format("{}", BigAmount(1500)), "1.50K");
}

TEST(BigAmount, NormalisesEveryResult) {
    BigAmount sum = BigAmount(999) + 1;
    EXPECT_EQ(sum.Coefficient(), 1);
    EXPECT_EQ(sum.Magnitude(), 1);

    BigAmount small = BigAmount(0.005);
    // 0.005 is 5 × 1000^-1.
    EXPECT_DOUBLE_EQ(small.Coefficient(), 5);
    EXPECT_EQ(small.Magnitude(), -1);

    BigAmount nothing = BigAmount(5) - 5;
    EXPECT_TRUE(nothing.IsZero());
    EXPECT_EQ(nothing.Magnitude(), 0);
}

TEST(BigAmount, AddsOnTheLargerMagnitudeAndIgnoresFarSmallerTerms) {
    BigAmount sum = BigAmount(1, 1) + BigAmount(500);
    EXPECT_EQ(sum.Coefficient(), 1.5);
    EXPECT_EQ(sum.Magnitude(), 1);

    BigAmount large(1, 20);
    // The terms are 16 magnitudes apart, far beyond a double's precision, so the small one leaves
    // no trace in either order.
    EXPECT_TRUE((large + BigAmount(999, 4)).IsExactly(large));
    EXPECT_TRUE((BigAmount(999, 4) + large).IsExactly(large));
    EXPECT_DOUBLE_EQ((large - BigAmount(1, 19)).ToDouble(), 0.999e60);

    EXPECT_DOUBLE_EQ((BigAmount(1, 1) - 1).ToDouble(), 999);
    EXPECT_DOUBLE_EQ((BigAmount(-2, 2) + BigAmount(3, 2)).ToDouble(), 1e6);
}

TEST(BigAmount, MultipliesAndDividesByAmountsAndNumbers) {
    BigAmount product = BigAmount(2, 3) * BigAmount(5, 2);
    EXPECT_EQ(product.Coefficient(), 10);
    EXPECT_EQ(product.Magnitude(), 5);
    EXPECT_DOUBLE_EQ((BigAmount(3, 1) * 0.5).ToDouble(), 1500);
    EXPECT_DOUBLE_EQ((2 * BigAmount(3, 1)).ToDouble(), 6000);
    EXPECT_DOUBLE_EQ((BigAmount(1, 2) / BigAmount(4, 1)).ToDouble(), 250);
    EXPECT_DOUBLE_EQ((BigAmount(1, 1) / 8).ToDouble(), 125);

    // Division by zero gives zero, not infinity.
    EXPECT_TRUE((BigAmount(7, 3) / BigAmount()).IsZero());
    EXPECT_TRUE((BigAmount(7, 3) / 0).IsZero());
}

TEST(BigAmount, ComparesBySignThenByAlignedValue) {
    EXPECT_LT(BigAmount(-1, 30), BigAmount(1));
    EXPECT_LT(BigAmount(-1, 30), BigAmount(-1, 2));
    // Zero is stored at magnitude 0, above that of the tiny amount, so comparing magnitudes before
    // signs would get this wrong.
    EXPECT_LT(BigAmount(), BigAmount(0.01, -5));
    EXPECT_LT(BigAmount(500), BigAmount(0.6, 1));
    EXPECT_EQ(BigAmount::Compare(BigAmount(0.5, 1), BigAmount(500)), 0);
    EXPECT_GT(BigAmount(1, 5), BigAmount(999, 4));
    EXPECT_GE(BigAmount(1, 1), 1000);
    EXPECT_LE(BigAmount(1, 1), 1000);
    EXPECT_EQ(BigAmount::Max(BigAmount(2, 1), 900).Magnitude(), 1);
    EXPECT_EQ(BigAmount::Min(BigAmount(2, 1), 900).Coefficient(), 900);
}

TEST(BigAmount, EqualityForgivesLessThanAThousandthOfTheLowerUnit) {
    // 0.3 apart is 0.0003 at magnitude 1, within the tolerance; a whole 1 apart at that size is
    // not.
    EXPECT_EQ(BigAmount(1000.4), BigAmount(1000.1));
    EXPECT_EQ(BigAmount(0.5, 1), BigAmount(500));
    EXPECT_NE(BigAmount(1001), BigAmount(1000));
    EXPECT_NE(BigAmount(1, 3), BigAmount(1000, 1));  // magnitudes two apart are never equal
    EXPECT_EQ(BigAmount(), BigAmount(0));
    EXPECT_NE(BigAmount(), BigAmount(1));
    EXPECT_EQ(BigAmount(0.1) + 0.2, BigAmount(0.3));
}

TEST(BigAmount, PropertiesPublishEveryExactChange) {
    Property<BigAmount> balance(BigAmount(1, 4));
    int published = 0;
    Subscription watch = balance.SubscribeChanges([&](const BigAmount&) { ++published; });

    BigAmount credited = balance.Value() + BigAmount(1, 0);
    ASSERT_EQ(credited, balance.Value());  // approximately equal, yet a change
    // A balance of 10^12 that gains 1 still equals its old value under ==, so a change check built
    // on == would swallow small credits.
    balance.Set(credited);
    balance.Set(credited);
    EXPECT_EQ(published, 1);
}

TEST(BigAmount, NotANumberAndInfinityGiveZero) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(BigAmount(nan).IsZero());
    EXPECT_TRUE(BigAmount(inf).IsZero());
    EXPECT_TRUE(BigAmount(-inf, 3).IsZero());
    EXPECT_TRUE((BigAmount(5, 2) * nan).IsZero());
    EXPECT_TRUE((BigAmount(5, 2) / nan).IsZero());
    // NaN counts as zero in the sum and changes nothing, whereas multiplying by it gives zero.
    EXPECT_EQ((BigAmount(5, 2) + nan).Coefficient(), 5);
    EXPECT_EQ(BigAmount(nan).ToText(), "0");
}

TEST(BigAmount, MagnitudesSaturateInsteadOfOverflowing) {
    BigAmount top(1, BigAmount::MaxMagnitude);
    BigAmount bottom(1, BigAmount::MinMagnitude);

    BigAmount squared = top * top;
    EXPECT_EQ(squared.Magnitude(), BigAmount::MaxMagnitude);
    // A saturated amount has its coefficient just under 1000 at the highest magnitude, so it still
    // compares above top.
    EXPECT_GT(squared.Coefficient(), 999);
    EXPECT_LT(squared.Coefficient(), 1000);
    EXPECT_EQ((-top * top).Sign(), -1);
    EXPECT_EQ((top / bottom).Magnitude(), BigAmount::MaxMagnitude);
    EXPECT_TRUE((bottom * bottom).IsZero());
    EXPECT_TRUE((bottom / top).IsZero());
    EXPECT_TRUE(BigAmount(1, std::int64_t{BigAmount::MinMagnitude} - 1).IsZero());
    // Normalising 1e-300 lowers the magnitude further, which must not wrap past INT64_MIN into a
    // huge amount.
    EXPECT_TRUE(BigAmount(1e-300, INT64_MIN).IsZero());
    EXPECT_EQ(BigAmount(1e300, INT64_MAX).Magnitude(), BigAmount::MaxMagnitude);

    // The gap between these magnitudes does not fit in 32 bits, so aligning the terms needs a
    // wider type.
    EXPECT_TRUE((top + bottom).IsExactly(top));
    EXPECT_LT(bottom, top);
    EXPECT_LT(top, squared);
    EXPECT_NE(top, bottom);
    EXPECT_TRUE(std::isinf(top.ToDouble()));
    // 1e308 is 100 × 1000^102.
    EXPECT_EQ(BigAmount(1e308).Magnitude(), 102);
    EXPECT_EQ(BigAmount(5e-324).Magnitude(), -108);
    EXPECT_EQ(top.ToText(), "1fxshrxs");  // 2^31 - 5 in bijective base 26
}
