/*
 * Checks enums that know their own member names: listing the members, turning them into text and
 * parsing them back. The names and values come from the text of the declaration, so the sample
 * enum is written to be awkward to read.
 */
#include "core/named_enum.h"

#include <gtest/gtest.h>

#include "core/ids/currency.h"
#include "core/ids/effect_type.h"

namespace {
// Mixes implicit, explicit and negative values with a comment and a trailing comma. Counting goes
// on from the last explicit value, which gives 0, 5, 6, -2 and -1.
NAMED_ENUM(Sample, int, First, Jump = 5, AfterJump, /* a comment */ Negative = -2, AfterNegative, );
}

TEST(NamedEnum, ReadsNamesAndValuesFromTheDeclaration) {
    constexpr auto values = EnumValues<Sample>();
    // As a static_assert, this also requires the member list to be usable at compile time.
    static_assert(values.size() == 5);
    EXPECT_EQ(ToUnderlying(values[0]), 0);
    EXPECT_EQ(ToUnderlying(values[1]), 5);
    EXPECT_EQ(ToUnderlying(values[2]), 6);
    EXPECT_EQ(ToUnderlying(values[3]), -2);
    EXPECT_EQ(ToUnderlying(values[4]), -1);
    static_assert(ToString(Sample::AfterJump) == "AfterJump");
    EXPECT_EQ(ToString(Sample::Negative), "Negative");
}

TEST(NamedEnum, ParsesOnlyExactNamesAndMembers) {
    EXPECT_EQ(Parse<EffectType>("IncomeBoostByAds"), EffectType::IncomeBoostByAds);
    EXPECT_EQ(Parse<EarnSource>("Ignore"), EarnSource::Ignore);
    EXPECT_EQ(Parse<EffectType>("incomeboostbyads"), std::nullopt);
    EXPECT_EQ(Parse<EffectType>(""), std::nullopt);
    EXPECT_EQ(FromUnderlying<EffectType>(20), EffectType::IncomeBoostByAds);
    // A number between or beyond the declared values is refused instead of being cast to a
    // nameless member.
    EXPECT_EQ(FromUnderlying<EffectType>(4), std::nullopt);
    EXPECT_EQ(FromUnderlying<CurrencyType>(2), std::nullopt);
    for (auto value : EnumValues<EffectType>()) EXPECT_EQ(Parse<EffectType>(ToString(value)), value);
}

TEST(NamedEnum, PrintsMembersByNameAndOthersByNumber) {
    EXPECT_EQ(fmt::format("{} {}", CurrencyType::Gold, EarnSource::instant_cash), "Gold instant_cash");
    EXPECT_EQ(fmt::format("{}", static_cast<CurrencyType>(2)), "2");
    EXPECT_EQ(ToString(static_cast<CurrencyType>(2)), "");
}
