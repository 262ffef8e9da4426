/*
 * Works out the instant cash reward and ties the player's level to its results: experience for
 * objects already owned, unlocked objects, and level rewards. Unlocking and rewards both start
 * from a subscription to NewLevelReached made in Initialize. Level rewards scale the instant cash
 * amount, so the gold price, effect and rating of the moment move them as well. A level reached
 * during a tutorial is held until the tutorial finishes, another level arrives or the manager is
 * disposed.
 */
#include "economy/managers/balance_managers.h"

#include "core/utils/complex_log.h"
#include "data/balances/game_balances.h"
#include "data/proxies/conveyors_data_proxy.h"
#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/loaders_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/rooms_data_proxy.h"
#include "data/proxies/truck_parkings_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"

BigAmount InstantCashManager::CalculateReward() const {
    double rating = _reputation.ReputationIncomeMultiplier();
    double dependency = _balances.InstantCashToGoldDependency;
    double effect = _effects.GetEffectBonus(EffectType::InstantCashWithBoost, 1);
    // A plain product: a gold bar price of 200, a dependency of 0.5, an effect of 2 and a rating
    // of 1.5 give 300. A factor of 0 makes the whole reward 0.
    BigAmount reward = _wallet.GoldBarPrice * BigAmount(dependency) * BigAmount(effect) * BigAmount(rating);
    ComplexLog::Create()
        .Append("Instant Cash", LoggerTextColor::Yellow, LoggerTextStyle::Bold)
        .Append(fmt::format("Rating multiplier: {}", rating))
        .Append(fmt::format("Gold price: {}", _wallet.GoldBarPrice.ToText()))
        .Append(fmt::format("Cash to gold balances dependency: {}", dependency))
        .Append(fmt::format("Effect multiplier: {}", effect))
        .Append(fmt::format("Reward: {}", reward.ToText()), LoggerTextColor::Pink)
        .Print();
    return reward;
}

namespace {

// Id appears in no parameter and cannot be deduced, so callers name both template arguments.
template <class Group, class Id>
void GrantOwned(const Group& group, GameLevelId level, const GameBalances& balances, PlayerLevelDataProxy& player) {
    for (auto id : EnumValues<Id>()) {
        const auto& proxy = group.GetObjectDataProxy(level, id);
        DataMilestone milestone = proxy.GetDataMilestone();
        if (milestone == DataMilestone::Null) continue;
        std::int64_t experience = 0;
        // Adds up the reached milestone and those below it, not just the last: at the third, with
        // amounts of 10, 20 and 30, the sum is 60. Counting down by number relies on milestones
        // numbered without gaps.
        for (int m = static_cast<int>(milestone); m >= static_cast<int>(DataMilestone::Milestone1); --m)
            experience += balances.GetExperienceForMilestone(level, static_cast<DataMilestone>(m));
        experience += balances.GetPurchaseExperience(level, ObjectId(id));
        if (proxy.HasManager()) experience += balances.GetManagerPurchaseExperience(level, ObjectId(id));
        player.AddExperience(experience);
    }
}

}  // namespace

void ExperienceManager::Initialize() {
    bool anyOwned = _groups.conveyors.AnyPurchased() || _groups.trucks.AnyPurchased() ||
                    _groups.loaders.AnyPurchased() || _groups.rooms.AnyPurchased();
    // Tested once before the loop, so a level gained from the first grants does not stop the
    // remaining ones.
    if (_playerLevel.PlayerLevel() > 1 || !anyOwned) return;
    for (auto level : EnumValues<GameLevelId>()) {
        GrantOwned<ConveyorsDataProxy, ConveyorId>(_groups.conveyors, level, _balances, _playerLevel);
        GrantOwned<TruckParkingsDataProxy, TruckId>(_groups.trucks, level, _balances, _playerLevel);
        GrantOwned<LoadersDataProxy, LoaderId>(_groups.loaders, level, _balances, _playerLevel);
        GrantOwned<RoomsDataProxy, RoomId>(_groups.rooms, level, _balances, _playerLevel);
    }
}

void UnlocksManager::Initialize() {
    // Applies the rows again at each start: a player at level 4 gets rows 1 to 4. Unlock therefore
    // has to accept objects that are already unlocked.
    for (int level = 1; level <= _playerLevel.PlayerLevel(); ++level) UnlockContentForNewLevel(level);
    _subscriptions += _playerLevel.NewLevelReached().Subscribe([this](int level) { UnlockContentForNewLevel(level); });
}

void UnlocksManager::UnlockContentForNewLevel(int level) {
    if (const PlayerLevelBalances* row = _balances.GetLevelInfo(level)) UnlockObjectsOf(*row, _groups);
}

void UnlockObjectsOf(const PlayerLevelBalances& row, ProductionGroups groups) {
    for (AllGameObjects entry : row.ObjectsToUnlock) {
        auto id = ObjectsIdsConverter::ConvertSpecificId(entry);
        // An entry without a specific id is skipped, and the rest of the row still unlocks.
        if (!id) continue;
        std::visit(
            [&](auto specific) {
                using Id = decltype(specific);
                if constexpr (std::is_same_v<Id, ConveyorId>) {
                    groups.conveyors.Unlock(row.ObjectsLevel, specific);
                } else if constexpr (std::is_same_v<Id, LoaderId>) {
                    groups.loaders.Unlock(row.ObjectsLevel, specific);
                } else if constexpr (std::is_same_v<Id, TruckId>) {
                    groups.trucks.Unlock(row.ObjectsLevel, specific);
                } else {
                    // Takes any id type not named above, so a new kind of object needs its own
                    // branch.
                    groups.rooms.Unlock(row.ObjectsLevel, specific);
                }
            },
            *id);
    }
}

// Calculated anew on each call, so the cash for one level can differ between two calls.
std::optional<LevelReward> LevelRewards::Of(int level) const {
    const auto* row = _balances.GetLevelInfo(level);
    if (!row) return std::nullopt;
    return LevelReward{_instantCash.CalculateReward() * row->InstantCashMultiplier,
                       BigAmount(static_cast<double>(row->GoldBard))};
}

void LevelRewards::Credit(const LevelReward& reward, double factor) const {
    _wallet.Add(CurrencyType::Dollars, reward.cash * factor, EarnSource::income, WalletIncomeProcessType::Instant);
    _wallet.Add(CurrencyType::Gold, reward.gold * factor, EarnSource::income, WalletIncomeProcessType::Instant);
}

void PlayerLevelsManager::Initialize() {
    _subscriptions += _playerLevel.NewLevelReached().Subscribe([this](int level) {
        // Ends the older wait first, so its screen cannot appear for a level that is credited just
        // below.
        _tutorialWait.Cancel();
        // Only the latest level waits for the tutorial's end; the one it replaces is not lost.
        CreditWaitingLevel();
        if (!_tutorial.IsAnyActiveTutorial()) {
            _showNewLevelScreen(level);
            return;
        }
        _waitingLevel = level;
        _tutorialWait = _tutorial.TutorialFinished().Subscribe([this, level](bool) {
            _tutorialWait.Cancel();
            // Cleared before the screen is shown, so a later level or Dispose does not credit this
            // one too.
            _waitingLevel.reset();
            _showNewLevelScreen(level);
        });
    });
}

void PlayerLevelsManager::Dispose() {
    _tutorialWait.Cancel();
    // With the wait cancelled, the screen for this level will not come, so its reward is paid
    // here.
    CreditWaitingLevel();
    _subscriptions.Clear();
}

// Pays the plain reward without a screen. Clearing the level makes a second call do nothing; a
// level without a balance row is cleared unpaid.
void PlayerLevelsManager::CreditWaitingLevel() {
    if (!_waitingLevel) return;
    if (auto reward = _rewards.Of(*_waitingLevel)) _rewards.Credit(*reward, 1);
    _waitingLevel.reset();
}
