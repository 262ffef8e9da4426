/*
 * Checks that a game state survives being written as JSON and read back, and that the save system
 * copes with saves that are damaged, unreadable, moved or absent. One late-game state with fixed
 * values serves as the sample for most tests, and an in-memory store takes the place of files. The
 * rules differ by damage: a save that can be read is repaired field by field, while one that
 * cannot is set aside and the backup tried, and after that a new game begins. A text is stored
 * under a key made of the data folder and a suffix, which ties the reader to the save system.
 */
#include <gtest/gtest.h>

#include "data/state/game_save_system.h"
#include "data/state/game_state_json.h"
#include "data_fixture.h"

namespace {

// The folder given to the save system in the repair and backup tests plus the suffix, so a text
// written under this key counts as that system's own entry.
constexpr const char* Key = "/home/player/.local/share/rivetwing/bvx_data";

/// A state as a player has it many hours in: every record and dictionary filled, values of every size.
GameStateModel LateGameState() {
    // Everything below is fixed and nothing is read from the clock, so two calls give equal states
    // and tests can compare a loaded state with a fresh call.
    GameStateModel state;
    state.playerLevelData = {27, 123456789012, 345};
    state.currentGameLevel = GameLevelId::Level3;
    state.lastUnlockedGameLevel = GameLevelId::Level3;
    state.completedActions = {GameActionId::OpenTasks, GameActionId::PositiveRateUsAnswered};
    state.stateVersion = 1;
    state.lastSeenAt = 1'700'123'456;
    state.showWelcomeBackPopupAt = 1'700'120'000;
    state.dollars = BigAmount(123.456789012345678, 7);
    state.gameRating = 0;
    // The sum of 0.1 and 0.2 is not exactly 0.3 as a double and needs 17 digits to come back the
    // same. The zero entry checks that an empty amount is still kept as an entry.
    state.uncollectedCurrencies = {{CurrencyType::Dollars, BigAmount(0.1 + 0.2, 3)}, {CurrencyType::Ads, 0}};
    state.gold = 1234;
    state.goldBarPrice = BigAmount(999.999999999, 5);
    state.lastRateUsLevel = 340;
    for (auto level : EnumValues<GameLevelId>()) {
        for (auto id : EnumValues<ConveyorId>()) {
            // Levels run down from the maximum of 500, one less for each id, so a list read back
            // in another order would not be equal.
            ConveyorsModel conveyor{{500 - static_cast<int>(id), true, true}, BigAmount(1.0 / 3.0, 4), id};
            state.conveyors[level].push_back(conveyor);
        }
        state.loaders[level] = {{{250, true, true}, LoaderId::Loader1}, {{0, false, true}, LoaderId::Loader2}};
        state.trucks[level] = {{{77, true, true}, TruckId::Truck3, 1'700'123'400}};
        state.rooms[level] = {{{3, false, true}, RoomId::BankBoost}, {{499, false, true}, RoomId::PowerRoom}};
        state.energy[level] = {BigAmount(1.5, 2), BigAmount(2.25, 1), true};
        state.contracts[level] = {{{TruckId::Truck2, {ContractId::AeroXcel, 1'700'000'000, 1'700'003'600}}},
                                  {ContractId::StarWing, ContractId::Doeing}};
        state.passiveIncome[level] = {14399, BigAmount(12.5, 9)};
        state.shortTasks[level] = {ActiveTasksGroupData{1, {{true, true, 5}, {true, false, 0}, {false, false, 2}}}};
        GameActionsModel actions;
        actions.totalUpgrades = 9001;
        actions.spend = BigAmount(7.77, 12);
        // Keys of three kinds share one dictionary, so the kind has to be written along with the
        // number.
        actions.upgradesPerObject = {{RoomId::PowerRoom, 499}, {ConveyorId::Conveyor1, 500}, {LoaderId::Loader1, 3}};
        actions.uses = {{GoodType::InstantCash, 4}};
        actions.contractsPerTruck = {{TruckId::Truck1, 2}};
        actions.contractsPerRarity = {{ContractRarity::Legendary, 1}};
        actions.managersPerObject = {{TruckId::Truck1, true}, {ConveyorId::Conveyor1, true}};
        state.gameActionsData[level] = actions;
    }
    state.freeShopModels = {{CurrencyType::Gold, {3, 1'700'050'000}}};
    state.activeEffects = {{EffectType::IncomeBoostByAds, {{1.5, 300, 600, EventId::None}}},
                           {EffectType::ConveyorSpeedMultiplier, {{0.8, 10, 60, EventId::Event1}}}};
    EventModel answered{EventId::Event1, BigAmount(4.5, 3),
                        1'700'000'100,   1'700'000'700,
                        false,           ChoiceModel{EventResult::Positive, 0, EventResult::Positive, 0, 0}};
    state.activeEvents = {{EventId::Event1, answered}};
    // The awaited request has no choice yet, in contrast to the answered event above, so both the
    // filled and the empty form of the choice are saved.
    state.awaitedModel = EventModel{EventId::Event1, 10, 0, 1'700'000'120, true, std::nullopt};
    state.tutorialsData.tutorialsProgress = {{TutorialScenarioId::FirstTutorial, {true, 0}}};
    state.reputationLevel = 5;
    state.uncollectedReputation = 2;
    // A float rather than a double: 0.1 has no exact binary form, and the value must come back as
    // the same float.
    state.lastOrthographicSize = 0.1f;
    return state;
}

// Fails softly: a text that cannot be read marks the test as failed and yields an empty state, so
// the caller goes on without touching an empty optional. The fatal assertions of the test library
// cannot be used here because the function returns a value.
GameStateModel ReadBack(const std::string& text) {
    auto loaded = GameStateJson::Read(text, Key, GameSaveSystem::KeySuffix);
    EXPECT_TRUE(loaded.has_value());
    return loaded ? loaded->state : GameStateModel{};
}

/// A save store in memory, for the rules that do not depend on files.
struct MemoryStore : SaveFile {
    // An empty optional means that the slot holds nothing, which is how a missing file looks to
    // the save system.
    std::optional<std::string> save, backup;
    std::vector<std::string> setAside;
    std::optional<std::string> Read(SaveFile::Slot slot) override {
        return slot == SaveFile::Slot::Save ? save : backup;
    }
    bool Write(std::string_view text) override {
        // The old save becomes the backup before it is replaced. With no save present, an existing
        // backup is left alone.
        if (save) backup = save;
        save = std::string(text);
        return true;
    }
    std::string SetAside(SaveFile::Slot slot) override {
        // Moves the text out of its slot, so a later read of that slot finds nothing. The slot
        // must hold a text when this is called.
        auto& text = slot == SaveFile::Slot::Save ? save : backup;
        setAside.push_back(*text);
        text.reset();
        return "aside";
    }
};

}  // namespace

TEST(GameState, ALateGameStateSurvivesSavingAndLoadingUnchanged) {
    LoggingEngine log;
    auto state = LateGameState();
    auto text = GameStateJson::Write(state, Key);
    auto loaded = GameStateJson::Read(text, Key, GameSaveSystem::KeySuffix);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->repairs.empty());
    EXPECT_EQ(loaded->state, state);
    // Writing the loaded state gives the same text again, so neither the order of entries nor the
    // digits drift from save to save.
    EXPECT_EQ(GameStateJson::Write(loaded->state, Key), text);
    EXPECT_NE(text.find(GameStateJson::ToLine(state)), std::string::npos);
    // Exactly, not by the approximate equality of amounts.
    EXPECT_TRUE(loaded->state.dollars.IsExactly(state.dollars));
    // Compared as plain doubles, so a third, which has no finite decimal form, must have been
    // written with enough digits.
    EXPECT_EQ(loaded->state.conveyors[GameLevelId::Level2][0].productsInStorage.Coefficient(), 1.0 / 3.0);
}

TEST(GameState, TypedKeysKeepTheirKind) {
    GameStateModel state;
    state.gameActionsData[GameLevelId::Level1].upgradesPerObject = {{RoomId::PowerRoom, 3}, {ConveyorId::Conveyor1, 4}};
    auto loaded = ReadBack(GameStateJson::Write(state, Key));
    const auto& counts = loaded.gameActionsData[GameLevelId::Level1].upgradesPerObject;
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_TRUE(counts.contains(RoomId::PowerRoom));
    EXPECT_FALSE(counts.contains(LoaderId::Loader1));  // same number as Conveyor1, another kind
    EXPECT_EQ(counts.at(ConveyorId::Conveyor1), BigAmount(4));
}

TEST(GameState, AFirstStartHasTheDesignersMoneyAndNothingElse) {
    LoggingEngine log;
    auto balances = SmallBalances();
    // Set apart from the fixture's own value, so the 1500 found in the new state can only come
    // from the balances.
    balances.StartDollars = 1500;
    auto state = GameStateModel::CreateEmptyGameStateModel(balances);
    EXPECT_EQ(state.stateVersion, 1);
    EXPECT_EQ(state.playerLevelData, (PlayerLevelData{1, 0, 0}));
    EXPECT_EQ(state.reputationLevel, 3);
    EXPECT_EQ(state.dollars, BigAmount(1500));
    EXPECT_EQ(state.gold, BigAmount(100));
    EXPECT_EQ(state.lastSeenAt, LoggingEngine::Start);
    EXPECT_FALSE(state.awaitedModel || state.notificationModel);
    EXPECT_TRUE(state.conveyors.empty() && state.activeEffects.empty() &&
                state.tutorialsData.tutorialsProgress.empty());
    EXPECT_EQ(ContractModel{}.contractId, ContractId::Default);
}

TEST(GameState, ExperienceComesOffTheUncollectedPartOnlyWhenPositive) {
    // The values are level, experience and uncollected experience. Each call returns a new record
    // and leaves this one alone, so every line starts again from 10 and 30. Adding 50 gives 60 and
    // stops the uncollected part at 0, while adding 20 gives 30 and leaves 10.
    PlayerLevelData data{2, 10, 30};
    EXPECT_EQ(data.AddExperience(0), data);
    EXPECT_EQ(data.AddExperience(-5), data);
    EXPECT_EQ(data.AddExperience(50), (PlayerLevelData{2, 60, 0}));
    EXPECT_EQ(data.AddExperience(20), (PlayerLevelData{2, 30, 10}));
    EXPECT_EQ(data.AddUncollectedExperience(-4), (PlayerLevelData{2, 10, 26}));
}

TEST(SaveSystem, ReadableButBrokenSavesAreRepairedAndKeepTheRest) {
    LoggingEngine log;
    auto balances = SmallBalances();
    auto state = LateGameState();
    // Level 0 is below the first level. The repair resets the whole record to 1, 0, 0, so the 500
    // and the 20 go too.
    state.playerLevelData = {0, 500, 20};
    state.stateVersion = 0;
    state.conveyors[GameLevelId::Level1][0].level = 900;
    // A group the balances do not have, with a single task. It is replaced by group 1 with its
    // three tasks, and a warning names group 7.
    state.shortTasks[GameLevelId::Level2] = {ActiveTasksGroupData{7, {{true, true, 1}}}};
    state.tutorialsData.tutorialsProgress[TutorialScenarioId::FirstTutorial] = {false, 99};
    auto text = GameStateJson::Write(state, Key);
    // What older or damaged saves hold: a missing dictionary, absent lists, ids and events the game lost.
    auto edit = [&](std::string_view from, std::string_view to) {
        auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    edit(R"("rooms":[)", R"("roomsOld":[)");
    // The first level's list becomes null and its former content moves to key 9, which is no
    // level. Both entries are dropped, which leaves the lists of the other two levels.
    edit(R"("conveyors":[{"key":0,"value":[)", R"("conveyors":[{"key":0,"value":null},{"key":9,"value":[)");
    edit(R"("loaderId":1)", R"("loaderId":7)");
    // Puts an event with nothing but its id in front of the valid one. It is dropped with a
    // warning, and the one behind it must remain.
    edit(R"("activeEvents":[{"key":1)", R"("activeEvents":[{"key":3,"value":{"eventId":3}},{"key":1)");

    MemoryStore store;
    store.save = text;
    GameSaveSystem saves(balances, store, "/home/player/.local/share/rivetwing/");
    auto loaded = saves.RetrieveGameState();

    EXPECT_EQ(loaded.playerLevelData, (PlayerLevelData{1, 0, 0}));
    EXPECT_EQ(loaded.stateVersion, 1);
    EXPECT_TRUE(loaded.rooms.empty());
    EXPECT_FALSE(loaded.conveyors.contains(GameLevelId::Level1));
    EXPECT_EQ(loaded.conveyors.size(), 2u);
    EXPECT_EQ(loaded.conveyors[GameLevelId::Level2][0].level, 500);
    EXPECT_EQ(loaded.loaders[GameLevelId::Level1].size(), 1u);  // the loader of an unknown id is dropped
    EXPECT_EQ(loaded.shortTasks[GameLevelId::Level2].activeTasksGroup->groupId, 1);
    EXPECT_EQ(loaded.shortTasks[GameLevelId::Level2].activeTasksGroup->savedTasks.size(), 3u);
    EXPECT_EQ(loaded.tutorialsData.tutorialsProgress[TutorialScenarioId::FirstTutorial].lastStep, 0);
    EXPECT_EQ(loaded.activeEvents.size(), 1u);
    // Compared with a fresh sample, because the money was not damaged and must come through the
    // repairs unchanged.
    EXPECT_EQ(loaded.dollars, LateGameState().dollars);
    EXPECT_TRUE(log.Warned("rooms was absent"));
    EXPECT_TRUE(log.Warned("task group 7"));
    EXPECT_TRUE(log.Warned("event Event3"));
    // Setting aside is for saves that cannot be read; a repaired one stays in its slot.
    EXPECT_TRUE(store.setAside.empty());
}

TEST(SaveSystem, AnUnreadableSaveIsSetAsideAndTheBackupTakesItsPlace) {
    auto good = GameStateJson::Write(LateGameState(), Key);
    // Opens a hundred thousand arrays and closes none, which would exhaust the stack of a parser
    // that recurses without a limit.
    std::string deep(100000, '[');
    const std::vector<std::pair<const char*, std::string>> unreadable = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"garbled", "\x01\xff" + good},
        {"wrong types", R"({"/home/player/.local/share/rivetwing/bvx_data":{"dollars":"lots"}})"},
        {"not an object", "[1,2,3]"},
        {"nested without end", deep},
    };
    for (const auto& [what, text] : unreadable) {
        SCOPED_TRACE(what);
        // Created anew for each case, so a warning from an earlier case cannot satisfy the check
        // below.
        LoggingEngine log;
        auto balances = SmallBalances();
        MemoryStore store;
        store.save = text;
        store.backup = good;
        GameSaveSystem saves(balances, store, "/home/player/.local/share/rivetwing/");
        EXPECT_EQ(saves.RetrieveGameState(), LateGameState());
        ASSERT_EQ(store.setAside.size(), 1u);
        // The rejected text is kept byte for byte, so nothing of the player's save is lost.
        EXPECT_EQ(store.setAside[0], text);
        EXPECT_TRUE(log.Warned("set aside"));

        // Without a readable backup the player starts a new game, and both copies stay set aside.
        store.save = text;
        // Both slots are filled again because the first retrieval emptied the save slot. With the
        // list cleared as well, the count of two below belongs to this retrieval alone.
        store.backup = text;
        store.setAside.clear();
        EXPECT_EQ(saves.RetrieveGameState().playerLevelData.Level, 1);
        EXPECT_EQ(store.setAside.size(), 2u);
    }
}

TEST(SaveSystem, AMovedDataFolderFindsItsStateAndSavesItUnderTheNewKey) {
    LoggingEngine log;
    auto balances = SmallBalances();
    MemoryStore store;
    // The folder differs from the one the save system is given, and only the suffix is the same,
    // so the state has to be found by that.
    store.save = GameStateJson::Write(LateGameState(), "/old/folder/bvx_data");
    GameSaveSystem saves(balances, store, "/new/folder/");
    auto state = saves.RetrieveGameState();
    // Both sides are written under the same key, so the texts differ only if the states do.
    EXPECT_EQ(GameStateJson::Write(state, Key), GameStateJson::Write(LateGameState(), Key));
    saves.SaveGameState(state);
    EXPECT_EQ(store.save->find("/old/folder/"), std::string::npos);
    EXPECT_NE(store.save->find("\"/new/folder/bvx_data\""), std::string::npos);
}

TEST(SaveSystem, NoSaveMeansAFirstStart) {
    LoggingEngine log;
    auto balances = SmallBalances();
    MemoryStore store;
    // Valid JSON that holds no entry of this game. It counts as having no save, so a new game
    // starts without a warning.
    store.save = R"({"someone else's entry":{}})";
    GameSaveSystem saves(balances, store, "/data/");
    auto state = saves.RetrieveGameState();
    EXPECT_EQ(state.stateVersion, 1);
    EXPECT_EQ(state.currentGameLevel, GameLevelId::Level1);
    EXPECT_TRUE(log.warnings.empty());
}
