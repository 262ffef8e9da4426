// The small helpers: enumeration steps, random picks, numbers, links and the rich-text log.
#include <gtest/gtest.h>

#include <numbers>
#include <set>

#include "core/constants/constants.h"
#include "core/ids/currency.h"
#include "core/ids/effect_type.h"
#include "core/utils/collections.h"
#include "core/utils/complex_log.h"
#include "core/utils/enum_steps.h"
#include "core/utils/links.h"
#include "core/utils/numbers.h"
#include "engine/engine.h"

// InstantSoft and IncomeBoostByAds are the two ends where stepping wraps round. A number that is
// no member, such as 4, does not go to its nearest neighbours: Next gives InstantSoft and Previous
// gives IncomeBoostByAds, the same members a wrap would reach.
TEST(EnumSteps, WalkInOrderOfValueAndWrap) {
    EXPECT_EQ(Next(EffectType::ClientContractBonus), EffectType::MarketingRoomBonus);  // over the gap at 4
    EXPECT_EQ(Next(EffectType::IncomeBoostByAds), EffectType::InstantSoft);
    EXPECT_EQ(Previous(EffectType::InstantSoft), EffectType::IncomeBoostByAds);
    EXPECT_EQ(Previous(EffectType::IncomeBoostByAds), EffectType::InstantCashWithBoost);
    EXPECT_EQ(Next(static_cast<EffectType>(4)), EffectType::InstantSoft);
    EXPECT_EQ(Previous(static_cast<EffectType>(4)), EffectType::IncomeBoostByAds);
    EXPECT_EQ(Next(EarnSource::Ignore), EarnSource::income);
}

TEST(EnumSteps, RandomListsAreDistinctAndRefuseImpossibleCounts) {
    std::vector<std::string> errors;
    // GenerateRandomEnumList takes no engine, yet its errors arrive in this engine's log, so the
    // engine has to exist before the first call and outlive the last.
    Engine engine({.seed = 7, .log = [&](LogLevel level, std::string_view text) {
                       if (level == LogLevel::Error) errors.emplace_back(text);
                   }});
    auto two = GenerateRandomEnumList<TruckId>(2, {TruckId::Truck2});
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
    EXPECT_NE(two[0], TruckId::Truck2);
    EXPECT_NE(two[1], TruckId::Truck2);
    std::set<TruckId> seen;
    // Each call draws a single truck; repeats collapse in the set, so its size tells how many
    // different trucks were ever drawn.
    for (int i = 0; i < 50; ++i) seen.insert(GenerateRandomEnumList<TruckId>(1)[0]);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(errors.empty());

    // A request that cannot be met gives an empty list and one logged error, not an exception.
    // Three loaders are more than there are, and excluding Loader1 and Loader2 leaves nothing to
    // draw from.
    EXPECT_TRUE(GenerateRandomEnumList<LoaderId>(3).empty());
    EXPECT_TRUE(GenerateRandomEnumList<LoaderId>(1, {LoaderId::Loader1, LoaderId::Loader2}).empty());
    EXPECT_EQ(errors, (std::vector<std::string>{"Requested count exceeds the number of available unique values.",
                                                "No values available after excluding specified values."}));
}

TEST(Collections, RandomPicksCoverEveryElementAndTolerateNone) {
    Engine engine({.seed = 3});
    std::vector<int> numbers{1, 2, 3};
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) seen.insert(GetRandomElement(numbers));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    // An empty vector gives a value-initialised element, 0 for int and nullptr for a pointer, so a
    // caller can't tell this 0 from a stored one.
    EXPECT_EQ(GetRandomElement(std::vector<int>{}), 0);
    EXPECT_EQ(GetRandomElement(std::vector<const char*>{}), nullptr);

    std::set<int> taken;
    while (!numbers.empty()) taken.insert(GetRandomElementAndRemove(numbers));
    EXPECT_EQ(taken, (std::set<int>{1, 2, 3}));
    // Unlike GetRandomElement, the removing variant throws on an empty vector. The loop above ends
    // because every call takes one element out.
    EXPECT_THROW(GetRandomElementAndRemove(numbers), std::invalid_argument);
}

TEST(Collections, ALaterTableEntryReplacesAnEarlierOne) {
    // Key 1 occurs twice, so three rows make two entries and the later 4 wins over 0.5.
    std::vector<ValueByKey<int, double>> table{{1, 0.5}, {3, 2}, {1, 4}};
    auto map = ToDictionary(table);
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map[1], 4);
}

TEST(Numbers, ShortCountsAreCutDown) {
    // Digits are cut, never rounded up: 12399 is 12.399K and shows as 12.3K, and 999999 stays 999K
    // instead of turning into 1M. At most three digits are kept, and -5000 is printed without a
    // suffix.
    const std::pair<int, const char*> cases[] = {
        {999, "999"},     {1000, "1K"},    {1500, "1.5K"},     {1239, "1.23K"},     {9999, "9.99K"},  {12399, "12.3K"},
        {999999, "999K"}, {1000000, "1M"}, {1239999, "1.23M"}, {12399999, "12.3M"}, {-5000, "-5000"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(NumberToString(number), text) << number;
}

TEST(Numbers, PowersRoundingAndRotation) {
    EXPECT_EQ(Elevate(2.0f, 0), 1);
    EXPECT_EQ(Elevate(2.0f, 10), 1024);
    // Raising to a power multiplies the magnitude, so (1, 1) cubed is coefficient 1 at magnitude
    // 3.
    BigAmount cubed = Elevate(BigAmount(1, 1), 3);
    EXPECT_EQ(cubed.Magnitude(), 3);
    EXPECT_DOUBLE_EQ(cubed.Coefficient(), 1);

    EXPECT_DOUBLE_EQ(Round(2.789, 2), 2.78);
    // Round cuts toward zero: -2.789 at one digit is -2.7, where rounding down would give -2.8.
    EXPECT_DOUBLE_EQ(Round(-2.789, 1), -2.7);
    EXPECT_FLOAT_EQ(Round(1.99f, 0), 1);
    EXPECT_DOUBLE_EQ(Round(5e9 + 0.25, 1), 5e9 + 0.2);  // beyond 32 bits

    // The offset from the centre is (0, 1). A clockwise quarter turn makes it (1, 0), and adding
    // the centre back gives (2, 1).
    glm::vec2 turned = RotateAroundClockwise({1, 2}, {1, 1}, std::numbers::pi_v<float> / 2);
    EXPECT_NEAR(turned.x, 2, 1e-6);
    EXPECT_NEAR(turned.y, 1, 1e-6);

    Engine engine({});
    EXPECT_NEAR(glm::length(RandomOnUnitCircle()), 1, 1e-6);
}

TEST(Links, EscapeSpacesAsPercentTwenty) {
    EXPECT_EQ(MyEscapeURL("Version 1.2+ & more"), "Version%201.2%2B%20%26%20more");
    // Escaping works on bytes, so one accented letter stored as two UTF-8 bytes becomes two
    // escapes.
    EXPECT_EQ(MyEscapeURL("\xC3\xA9"), "%C3%A9");
    struct Opener : UrlOpener {
        std::string opened;
        // Assigning the view to a string copies the text, so it can be compared after the call has
        // returned.
        void Open(std::string_view url) override { opened = url; }
    } opener;
    RateApp(opener,
            Settings{.applicationId = "org.example.rivetwing", .storePageUrl = "https://store.example.org/?id="});
    EXPECT_EQ(opener.opened, "https://store.example.org/?id=org.example.rivetwing");
}

TEST(ComplexLog, WrapsEachPieceInColourStyleAndSize) {
    std::string printed;
    Engine engine({.log = [&](LogLevel, std::string_view text) { printed = text; }});
    ComplexLog log = ComplexLog::Create();
    log.Append("Offline", LoggerTextColor::Yellow, LoggerTextStyle::Bold, 24)
        .Append(BigAmount(1500))
        .Append("skipped", LoggerTextColor::Red, LoggerTextStyle::Italic, 0, "")
        .Endl();
    // Tags nest with size outermost, then style, then colour. The default ending is a line break
    // placed inside the colour tag; passing "" removes it, and a size of 0 leaves out the size
    // tag. The last line break comes from Endl.
    EXPECT_EQ(log.Text(),
              "<size=24><b><color=Yellow>Offline\n</color></b></size>"
              "<color=White>1.50K\n</color>"
              "<i><color=Red>skipped</color></i>\n");
    log.Print();
    EXPECT_EQ(printed, log.Text());
}

TEST(Constants, EveryRoomButNoneOpensAScreen) {
    EXPECT_EQ(Constants::ScreenForRoom(RoomId::Contracts), ScreenName::ContractsPopup);
    EXPECT_EQ(Constants::ScreenForRoom(RoomId::BankBoost), ScreenName::TemporaryBoostPopup);
    EXPECT_EQ(Constants::ScreenForRoom(RoomId::None), std::nullopt);
}
