/*
 * Composes a game state for the chosen progress and writes it as save text under the key. It
 * starts from the empty state, sets levels and money, then fills in objects for every location up
 * to the last unlocked one.
 */
#include "app/start_saves.h"

#include "data/balances/game_balances.h"
#include "data/state/game_state_json.h"

namespace {

constexpr int MidGameObjectLevel = 40;
constexpr int MaxObjectLevel = 500;  // what a save may hold

template <class Model, class Balance>
std::vector<Model> Objects(const std::vector<Balance>& balances, int level, bool allManaged) {
    std::vector<Model> models;
    for (std::size_t i = 0; i < balances.size(); ++i) {
        Model model;
        model.level = level;
        model.isUnlocked = true;
        // Without `allManaged` the even indexes get managers: of five objects, those at 0, 2 and
        // 4.
        model.hasManager = allManaged || i % 2 == 0;
        // Each model type has its own id field; only the one it declares is compiled in and set.
        if constexpr (requires { model.conveyorId; }) model.conveyorId = balances[i].Id;
        if constexpr (requires { model.loaderId; }) model.loaderId = balances[i].Id;
        if constexpr (requires { model.truckId; }) model.truckId = balances[i].Id;
        if constexpr (requires { model.roomId; }) model.roomId = balances[i].Id;
        models.push_back(model);
    }
    return models;
}

// Counts up from 1 until the next level has no info, so a gap in the balances would end the count
// there.
int HighestPlayerLevel(const GameBalances& balances) {
    int level = 1;
    while (balances.GetLevelInfo(level + 1)) ++level;
    return level;
}

}  // namespace

std::string StartSaveText(const GameBalances& balances, SaveProgress progress, GameLevelId location,
                          std::string_view key) {
    const bool maxed = progress == SaveProgress::Maxed;
    auto state = GameStateModel::CreateEmptyGameStateModel(balances);
    // The starting location is always unlocked: mid-game opens Level2 at least, and a later
    // `location` raises that.
    state.lastUnlockedGameLevel = std::max(maxed ? GameLevelId::Level3 : GameLevelId::Level2, location);
    state.currentGameLevel = location;
    state.playerLevelData.Level = maxed ? HighestPlayerLevel(balances) : std::min(10, HighestPlayerLevel(balances));
    state.dollars = BigAmount(maxed ? 5e60 : 2e7);
    state.gold = BigAmount(maxed ? 1e6 : 300);
    const int objectLevel = maxed ? MaxObjectLevel : MidGameObjectLevel;
    for (const auto& level : balances.levelDependBalances) {
        if (level.GameLevel > state.lastUnlockedGameLevel) continue;
        const auto id = level.GameLevel;
        state.conveyors[id] = Objects<ConveyorsModel>(level.conveyorsBalances.conveyorsBalances, objectLevel, maxed);
        state.loaders[id] = Objects<LoaderModel>(level.loadersBalances.loaderBalances, objectLevel, maxed);
        state.trucks[id] = Objects<TruckModel>(level.trucksBalances.truckBalance, objectLevel, maxed);
        // Rooms have their own scale: level 50 or 5, not `objectLevel`.
        state.rooms[id] = Objects<RoomModel>(level.roomsBalances.roomsBalances, maxed ? 50 : 5, maxed);
    }
    for (const auto& scenario : balances.tutorialsData.Scenarios) {
        state.tutorialsData.tutorialsProgress[scenario.Id] = {true, 0};
    }
    return GameStateJson::Write(state, key);
}
