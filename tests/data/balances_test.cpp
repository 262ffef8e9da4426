/*
 * Pins growth curves to worked numbers, then checks milestone ranges, table lookups, event
 * variants, the loader and the formula reader. The curve tests build a single balance by hand with
 * few coefficient rows, so an expected value can be recomputed on paper. The milestone and event
 * tests start from SmallBalances, whose ranges and variants they rely on. The loader tests read
 * the shipped folder as it is, then a temporary copy that is damaged and repaired step by step.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "data/balances/balances_loader.h"
#include "data/balances/formula_evaluator.h"
#include "data/state/game_state_model.h"
#include "data_fixture.h"
#include "support/shipped_data.h"

TEST(BalanceCurves, WorkedExamples) {
    LoggingEngine log;
    RoomBalance room{.baseUpgradePrice = 100, .levelsCoefficients = {{1, 1.1, 2}, {50, 1.05, 0}}};
    // Nine steps above the first row: 100 * 1.1^9 = 235.79, and the fraction is dropped.
    EXPECT_EQ(room.GetUpgradePrice(10).ToDouble(), 235);
    // A later row adds to the earlier growth instead of replacing it: 100 * 1.1^59 * 1.05^10 =
    // 45088.05, where 59 counts from level 1 and 10 from level 50.
    EXPECT_EQ(room.GetUpgradePrice(60).ToDouble(), 45088);

    ConveyorBalanceSo energy{.baseEnergy = 1, .levelsCoefficients = {{1, 1, 0, 0, 2}, {10, 1, 0, 0, 3}}};
    // Energy is a sum over the rows reached: 1 + 2 = 3 at level 5, and 1 + 2 + 3 = 6 once level 10
    // is reached. A row counts from its own level on.
    EXPECT_EQ(energy.GetRequiredEnergy(5).ToDouble(), 3);
    EXPECT_EQ(energy.GetRequiredEnergy(10).ToDouble(), 6);

    LoaderBalanceSo loader{.baseCapacity = 50, .levelsCoefficients = {{0, 1, 2, 1.1, 0}, {10, 1, 1.5, 1.05, 0}}};
    EXPECT_EQ(loader.GetCapacity(0).ToDouble(), 50);
    // The fixed factor is the third column of the row in force, raised to that row's level, while
    // growth builds up over both rows: 50 * 1.5^10 * 1.1^12 * 1.05^2 = 9976.39. At level 0 the
    // fixed factor is 2^0 = 1, which leaves the base of 50.
    EXPECT_NEAR(loader.GetCapacity(12).ToDouble(), 9976.39, 0.01);

    ConveyorBalanceSo product{.baseItemPrice = 10, .levelsCoefficients = {{0, 1, 2, 1.1, 0}}};
    EXPECT_EQ(product.GetItemPrice(0).ToDouble(), 20);
    // For an item price the fixed factor is multiplied in as it stands, not raised to the row's
    // level: 10 * 2 * 1.1^3 = 26.62. That is why level 0 already gives 20.
    EXPECT_NEAR(product.GetItemPrice(3).ToDouble(), 26.62, 1e-9);

    TruckBalanceSo truck;
    EXPECT_EQ(truck.GetLoadSpeed(0), 4);
    // The speed value falls from 4 toward 2. The tolerance is smaller than the remaining 4.6e-12,
    // so a result of exactly 2 would fail.
    EXPECT_NEAR(truck.GetLoadSpeed(500), 2.0000000000046, 1e-12);

    MarketingBalances marketing{.levelsCoefficients = {{0, 1, 1, 1, 1, 1, 1}}};
    EXPECT_EQ(marketing.GetContractChanceBalances(7), (std::pair{0.002, 0.0005}));
    EXPECT_DOUBLE_EQ(marketing.GetRateChange(7), 99.75);
}

TEST(BalanceCurves, AnchorsLevelZeroAndEmptyRows) {
    LoggingEngine log;
    // Rows above the level: the first row anchors and keeps its fixed power, no growth is taken.
    LoaderBalanceSo loader{.baseCapacity = 10, .levelsCoefficients = {{5, 1, 2, 3, 0}}};
    // The row's level, 5, is the exponent even though level 2 is asked for: 2^5 = 32.
    EXPECT_EQ(loader.GetCapacity(2).ToDouble(), 10 * 32);
    EXPECT_EQ(&loader.GetCoefficientsByLevel(2), &loader.levelsCoefficients[0]);

    EnergyBalances power{.baseEnergy = 10, .level1Energy = 7};
    // Level 1 has a fixed value of its own and needs no rows; any other level asked for here goes
    // through the rows, and an empty table throws.
    EXPECT_EQ(power.GetEnergy(1).ToDouble(), 7);
    EXPECT_THROW(power.GetEnergy(2), std::out_of_range);
    power.levelsCoefficients = {{0, 1, 1.5}};
    EXPECT_EQ(power.GetEnergy(2).ToDouble(), 22);  // floor(10 * 1.5^2)

    RoomBalance flat{.baseUpgradePrice = BigAmount(235.79)};
    // A room without rows keeps its base price at every level, but the fraction is still dropped.
    // A loader without rows throws instead.
    EXPECT_EQ(flat.GetUpgradePrice(3).ToDouble(), 235);
    flat.baseUpgradePrice = 1000;
    EXPECT_EQ(flat.GetUpgradePrice(3).ToDouble(), 1000);
    EXPECT_THROW(LoaderBalanceSo{}.GetCapacity(1), std::out_of_range);
}

// Dropping the fraction must not pass such an amount through a double, since it would not fit. The
// price has to come back exactly equal to the base.
TEST(BalanceCurves, APriceBeyondTheRangeOfADoubleStaysAsItIs) {
    RoomBalance room{.baseUpgradePrice = BigAmount(5, 200)};
    auto price = room.GetUpgradePrice(1);
    EXPECT_FALSE(price.IsZero());
    EXPECT_TRUE(price.IsExactly(BigAmount(5, 200)));
}

// Rows go in by level and not by order of calls: 10, then 1, ends up as 1, 10. The second call for
// level 10 overwrites its row, so there are two rows and the last coefficient is 1.3.
TEST(BalanceCurves, EditorToolsAddMissingRowsInOrder) {
    RoomBalance room;
    room.SetCoefficientsForLevel(10, 1.2);
    room.SetCoefficientsForLevel(1, 1.1);
    room.SetCoefficientsForLevel(10, 1.3);
    ASSERT_EQ(room.levelsCoefficients.size(), 2u);
    EXPECT_EQ(room.levelsCoefficients[0].Level, 1);
    EXPECT_EQ(room.levelsCoefficients[1].UpgradeCoefficient, 1.3);
}

// Levels of 0 and below map to Null, and levels past the last range throw. The way back gives the
// first level of a range, with 0 for Null. Milestone7 throws because the fixture gives it no
// range.
TEST(Milestones, RangesAndTheirStarts) {
    auto balances = SmallBalances();
    const auto& milestones = balances.milestonesBalances;
    EXPECT_EQ(milestones.GetDataMilestonesByLevel(0), DataMilestone::Null);
    EXPECT_EQ(milestones.GetVisualMilestonesByLevel(-3), VisualMilestone::Null);
    EXPECT_EQ(milestones.GetDataMilestonesByLevel(9), DataMilestone::Milestone0);
    EXPECT_EQ(milestones.GetDataMilestonesByLevel(10), DataMilestone::Milestone1);
    EXPECT_EQ(milestones.GetLevelForMilestone(DataMilestone::Milestone1), 10);
    EXPECT_EQ(milestones.GetLevelForMilestone(DataMilestone::Null), 0);
    EXPECT_EQ(milestones.GetLevelForMilestone(VisualMilestone::Null), 0);
    EXPECT_THROW(milestones.GetDataMilestonesByLevel(501), std::out_of_range);
    EXPECT_THROW(milestones.GetLevelForMilestone(DataMilestone::Milestone7), std::out_of_range);
}

TEST(GameBalancesLookups, StepTablesExperienceAndLevels) {
    // The row with the highest threshold not above the rating wins, whatever the order of the
    // rows. At 99 both rows for 10 qualify; the first one gives 2, so neither the larger
    // coefficient 3 nor the last row is chosen.
    StepTable table{{5, 1.5}, {10, 2}, {10, 3}, {1, 1.2}};
    EXPECT_EQ(GameBalances::GetMaxCoefficientByRating(table, 0), 1);
    EXPECT_EQ(GameBalances::GetMaxCoefficientByRating(table, 5), 1.5);
    EXPECT_EQ(GameBalances::GetMaxCoefficientByRating(table, 99), 2);
    GameBalances defaults;
    EXPECT_EQ(defaults.GetSpeedUpRatingModifier(0), 2);
    EXPECT_EQ(defaults.GetShopCashRatingBonus(99), 1);
    EXPECT_EQ(defaults.MaxOfflineTime(), 14400);
    EXPECT_EQ(defaults.MinOfflineTime(), 600);
    EXPECT_EQ(defaults.PopupDelayTime(), 300);

    auto balances = SmallBalances();
    auto& experience = balances.levelDependBalances[0].ExperienceBalances;
    // The table is keyed by one enumeration for all objects, while callers pass the id type of the
    // object. An object or milestone without an entry is worth 0 experience.
    experience.experienceForPurchase = {{AllGameObjects::Conveyor2, 40}, {AllGameObjects::PowerRoom, 7}};
    EXPECT_EQ(balances.GetPurchaseExperience(GameLevelId::Level1, ConveyorId::Conveyor2), 40);
    EXPECT_EQ(balances.GetPurchaseExperience(GameLevelId::Level1, RoomId::PowerRoom), 7);
    EXPECT_EQ(balances.GetPurchaseExperience(GameLevelId::Level1, LoaderId::Loader1), 0);
    EXPECT_EQ(balances.GetExperienceForMilestone(GameLevelId::Level1, DataMilestone::Milestone3), 0);

    balances.levelRewards.levelsBalances = {{1, {}},
                                            {2, {.UnlocksLevel = true, .GameLevelToUnlock = GameLevelId::Level2}}};
    EXPECT_EQ(balances.GetLevelInfo(3), nullptr);
    // The player level is found through the reward that unlocks the location. Level3 is unlocked
    // by no row here, so asking for it throws, whereas GetLevelInfo reports an unknown level with
    // a null pointer.
    EXPECT_EQ(balances.GetRequiredPlayerLevelForLevel(GameLevelId::Level2), 2);
    EXPECT_THROW(balances.GetRequiredPlayerLevelForLevel(GameLevelId::Level3), std::out_of_range);
}

TEST(GameBalancesLookups, TheChoiceOfAnEventPicksItsVariant) {
    auto balances = SmallBalances();
    EventModel model{.eventId = EventId::Event1};
    EXPECT_EQ(balances.GetEventVariantData(model), nullptr);
    model.choice = ChoiceModel{.additionalResult = EventResult::Negative, .mainResult = EventResult::Positive};
    ASSERT_NE(balances.GetEventVariantData(model), nullptr);
    // The main result picks the side and the additional one only tells that there was a follow-up:
    // Positive with a Negative follow-up still reads PostPositiveVariants.
    EXPECT_EQ(balances.GetEventVariantData(model)->ResultDescription1, "better still");
    model.choice->additionalResult = EventResult::Bribe;  // 0: no follow-up
    EXPECT_EQ(balances.GetEventVariantData(model)->ResultDescription1, "good");
}

TEST(BalancesLoader, TheShippedDataLoadsAndPassesItsChecks) {
    LoggingEngine log;
    auto balances = BalancesLoader::Load(ShippedBalancesFolder());
    EXPECT_EQ(balances.levelDependBalances.size(), 3u);
    for (auto level : EnumValues<GameLevelId>()) {
        EXPECT_GE(balances.GetTasksData(level).tasks.size(), 15u);
        // Every kind of task is used somewhere on each location.
        std::set<TaskAction> kinds;
        for (const auto& group : balances.GetTasksData(level).tasks)
            for (const auto& task : group.tasks) kinds.insert(task.GetTaskAction());
        EXPECT_EQ(kinds.size(), EnumValues<TaskAction>().size()) << ToString(level);
    }
    EXPECT_EQ(balances.GetEvents().size(), 8u);
}

TEST(BalancesLoader, AMistakeNamesTheFileTheFieldAndTheReason) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    auto folder = std::filesystem::temp_directory_path() / fmt::format("rivetwing-balances-{}", ::getpid());
    // The copy below does not overwrite, so files left over from an aborted run would make it
    // fail.
    std::filesystem::remove_all(folder);
    std::filesystem::copy(ShippedBalancesFolder(), folder, std::filesystem::copy_options::recursive);
    auto breakFile = [&](const std::string& file, const std::string& from, const std::string& to) {
        std::ifstream in(folder / file);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        auto at = text.find(from);
        // A failed assertion leaves only this lambda, not the test. It catches a pattern that no
        // longer occurs in the shipped data, which would otherwise leave the file unchanged.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, from.size(), to);
        std::ofstream(folder / file) << text;
    };
    auto expectError = [&](std::string_view part) {
        try {
            BalancesLoader::Load(folder);
            ADD_FAILURE() << "loaded";
        } catch (const BalancesError& error) {
            EXPECT_NE(std::string(error.what()).find(part), std::string::npos) << error.what();
        }
    };
    // The index in the expected message counts from 0, so conveyors[2] is the third entry.
    breakFile("level2/objects.json", "\"Id\": \"Conveyor3\"", "\"Id\": \"Conveyer3\"");
    expectError("level2/objects.json: conveyors[2].Id: \"Conveyer3\" is not a member");
    breakFile("level2/objects.json", "\"Id\": \"Conveyer3\"", "\"Id\": \"Conveyor2\"");
    expectError("level2/objects.json: conveyors");
    // This undoes the duplicate id before the next mistake is made in another file. The price is
    // part of the pattern because the first bare "Conveyor2" in the file is the genuine one.
    breakFile("level2/objects.json", "\"Id\": \"Conveyor2\",\n      \"PurchasePrice\": 4800000.0",
              "\"Id\": \"Conveyor3\",\n      \"PurchasePrice\": 4800000.0");
    // The range now ends one level early, so level 24 is covered by no visual milestone.
    breakFile("milestones.json", "\"endLevel\": 24", "\"endLevel\": 23");
    expectError("milestones.json: visualMilestones: level 24 lies in 0 ranges");
    std::filesystem::remove_all(folder);
}

TEST(FormulaEvaluator, ReadsTheRowsOfASpreadsheetCurve) {
    LoggingEngine log;
    std::string formula =
        R"(=100 * (1.1 ^ B2) * (1.05 ^ MAX(B2-50, 0)) * IF(B2<10, 2, IF(B2<100, 3, IF(B2<500, 1.2 ^ 500, 1.5 ^ 500)))\r\n)";
    auto conditional = FormulaEvaluator::ExtractConditionalCoefficientsByComplex(formula);
    // Each bound of the nested IF becomes the start of the next row: below 10 gives {0, 2}, below
    // 100 gives {10, 3}. A power such as 1.2 ^ 500 is stored by its base alone.
    EXPECT_EQ(conditional, (FormulaEvaluator::Coefficients{{0, 2}, {10, 3}, {100, 1.2}, {500, 1.5}}));
    auto base = FormulaEvaluator::ExtractBaseCoefficientsByComplex(formula);
    // The number subtracted inside MAX is the row's start, so B2-50 gives {50, 1.05}. A closing
    // row at 500 follows, with 1 here and with the trailing 1.3 in the simple formula below.
    EXPECT_EQ(base, (FormulaEvaluator::Coefficients{{0, 1.1}, {50, 1.05}, {500, 1}}));
    auto simple = FormulaEvaluator::ExtractBaseCoefficients("=10 * (1.2 ^ (C3)) * (1.1 ^ ((C3-20)),1.3)");
    EXPECT_EQ(simple, (FormulaEvaluator::Coefficients{{0, 1.2}, {20, 1.1}, {500, 1.3}}));
}
