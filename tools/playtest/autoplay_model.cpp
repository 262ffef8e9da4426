/*
 * Plays the economy as arithmetic over the designer balances, with no scene behind it. A caller
 * takes a snapshot with See, hands the Intent chosen from it to Apply, then lets Advance credit
 * income for the time that passes. Purchases feed back through shared state: higher levels change
 * the chain estimate, and experience can bring player levels, which pay dollars and gold and
 * unlock more objects. Energy and the highest price seen belong to the current location and
 * restart at zero after a move, while the wallet and experience carry over.
 */
#include "autoplay_model.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/balances/game_balances.h"
#include "data/state/game_state_model.h"

namespace {

constexpr int MaxLevel = 500;

std::vector<ObjectId> LocationObjects() {
    std::vector<ObjectId> ids;
    for (auto id : EnumValues<ConveyorId>()) ids.emplace_back(id);
    for (auto id : EnumValues<LoaderId>()) ids.emplace_back(id);
    for (auto id : EnumValues<TruckId>()) ids.emplace_back(id);
    ids.emplace_back(RoomId::PowerRoom);
    ids.emplace_back(RoomId::Marketing);
    return ids;
}

}  // namespace

EconomyModel::EconomyModel(const GameBalances& balances) : _balances(balances) {
    _dollars = balances.StartDollars.ToDouble();
    _gold = balances.StartGold.ToDouble();
    // Seeds an entry at level 0 for each object in each location, so later `.at(id)` lookups
    // succeed. This has to precede Unlock, because the assignment would clear the unlocked flags.
    for (auto location : EnumValues<GameLevelId>())
        for (const auto& id : LocationObjects()) _objects[location][id] = {};
    Unlock(1);
}

// Opens what one player level grants, possibly in a location other than the current one. A level
// with no row changes nothing, and names that do not convert to an id are skipped.
void EconomyModel::Unlock(int playerLevel) {
    const auto* row = _balances.GetLevelInfo(playerLevel);
    if (!row) return;
    for (auto object : row->ObjectsToUnlock) {
        auto id = ObjectsIdsConverter::ConvertSpecificId(object);
        if (id) _objects[row->ObjectsLevel][*id].unlocked = true;
    }
    if (row->UnlocksLevel && row->GameLevelToUnlock != GameLevelId::Level1) _offered = row->GameLevelToUnlock;
}

// Spends experience on as many levels as it covers and keeps the rest. With a multiplier of 10 in
// level 2's row, going from level 1 costs 10 * 2 = 20, so 25 points leave 5 towards level 3.
// Without a next row, points just accumulate.
void EconomyModel::AddExperience(std::int64_t experience) {
    _experience += experience;
    while (const auto* next = _balances.GetLevelInfo(_playerLevel + 1)) {
        const std::int64_t required = next->RequiredExperienceLevelMultiplier * (_playerLevel + 1);
        if (_experience < required) break;
        _experience -= required;
        ++_playerLevel;
        // The new-level screen's reward, claimed without the ad.
        _dollars += InstantCash() * next->InstantCashMultiplier;
        _gold += next->GoldBard;
        Unlock(_playerLevel);
        Tell(fmt::format("player level {}", _playerLevel));
    }
}

ChainFlows EconomyModel::Chain(const std::vector<ObjectId>& stepped) const {
    OwnedObjects owned;
    for (const auto& [id, object] : _objects.at(_location)) owned[id] = object;
    // Raises levels in the local copy, leaving the model untouched; an id listed twice gains two
    // levels.
    for (const auto& id : stepped) ++owned[id].level;
    return EstimateChain(_balances, _location, owned);
}

double EconomyModel::MarketingMultiplier() const {
    const int marketing = _objects.at(_location).at(RoomId::Marketing).level;
    // The bonus is a percentage: 50 gives a multiplier of 1.5.
    return marketing == 0 ? 1 : 1 + _balances.GetMarketingIncomeBonus(_location, marketing).ToDouble() / 100;
}

SeenFactory EconomyModel::See() const {
    SeenFactory seen;
    seen.played = _played;
    seen.dollars = _dollars;
    seen.freeEnergy = _availableEnergy - _usedEnergy;
    const auto chain = Chain();
    seen.income = chain.Income();
    // Captures the model itself, so the snapshot must not outlive it, and calls made after an
    // Apply answer for the new state. Like `income`, it leaves out marketing and reputation.
    seen.incomeWith = [this](const std::vector<ObjectId>& stepped) { return Chain(stepped).Income(); };
    seen.location = _location;
    if (_offered) {
        for (const auto& row : _balances.PriceForLevel)
            if (row.key == *_offered) seen.nextLocationPrice = row.value.ToDouble();
        seen.nextLocationStart = (_balances.GetConveyorBalance(*_offered, ConveyorId::Conveyor1).PurchasePrice +
                                  _balances.GetLoaderBalance(*_offered, LoaderId::Loader1).PurchasePrice +
                                  _balances.GetTruckBalance(*_offered, TruckId::Truck1).PurchasePrice)
                                     .ToDouble();
    }
    OwnedObjects owned;
    for (const auto& [id, object] : _objects.at(_location)) owned[id] = object;
    for (const auto& [id, object] : _objects.at(_location))
        seen.objects.push_back(SeeCard(_balances, _location, id, owned, object.unlocked, chain));
    return seen;
}

double EconomyModel::Income() const {
    // Reputation comes from a default-constructed game state, so it stays at the starting level
    // for the whole run.
    const double reputation =
        _balances.reputationBonusesBalances.GetReputationBonuses(GameStateModel{}.reputationLevel).IncomeMultiplier;
    return Chain().Income() * MarketingMultiplier() * reputation;
}

double EconomyModel::NextLocationGold() const {
    const auto& list = _balances.autoUpgradeList.Milestones();
    int completed = 0;
    for (const auto& entry : list) {
        const auto id = ObjectsIdsConverter::ConvertSpecificId(entry.RelatedObject);
        const auto owned = id ? _objects.at(_location).find(*id) : _objects.at(_location).end();
        if (owned != _objects.at(_location).end() &&
            _balances.GetDataMilestonesByLevel(owned->second.level) >= entry.Milestone)
            ++completed;
    }
    // With 10 list entries and 4 reached, the price is 100 + 25 * 6 = 250; with all reached it is
    // 100. Entries that match no object here count as not reached.
    return 100 + 25 * std::max(0, static_cast<int>(list.size()) - completed);
}

double EconomyModel::GoldBar() const {
    return _highestPrice / _balances.BaseGoldBarCost;
}

double EconomyModel::InstantCash() const {
    return GoldBar() * _balances.InstantCashToGoldDependency;
}

double EconomyModel::FullAbsence() const {
    // Each truck bought earns the average truck's capacity over the reduction, every minute away.
    double capacity = 0;
    for (auto id : EnumValues<TruckId>()) {
        const int level = _objects.at(_location).at(id).level;
        if (level > 0) capacity += _balances.GetTruckBalance(_location, id).GetCapacity(level).ToDouble();
    }
    // Trucks carrying 300 and 500 with a reduction of 4 earn 200 a minute, so 120 minutes bring
    // 24000 before marketing.
    const double perMinute = capacity / _balances.OfflineIncomeReduction;
    return perMinute * _balances.MaxOfflineMinutes * MarketingMultiplier();
}

bool EconomyModel::AllAtTop() const {
    if (_location != GameLevelId::Level3) return false;
    // Covers locked objects and both rooms too, since the map holds them from the start.
    return std::ranges::all_of(_objects.at(_location),
                               [](const auto& entry) { return entry.second.level >= MaxLevel; });
}

void EconomyModel::Apply(const Intent& intent) {
    if (intent.kind == Intent::Kind::Wait || intent.price > _dollars) return;
    auto& objects = _objects[_location];
    const std::string where = std::string(ToString(_location));
    switch (intent.kind) {
        case Intent::Kind::MoveOn: {
            _dollars -= intent.price;
            // Needs an offered location: MoveOn is valid only while `_offered` is set. `where` was
            // taken earlier so the message can still name the place left behind.
            _location = *_offered;
            _offered.reset();
            _usedEnergy = 0;
            _availableEnergy = 0;
            _highestPrice = 0;
            Tell("location " + where + " -> " + std::string(ToString(_location)));
            return;
        }
        case Intent::Kind::Hire: {
            auto& owned = objects.at(intent.id);
            _dollars -= intent.price;
            owned.manager = true;
            AddExperience(_balances.GetManagerPurchaseExperience(_location, intent.id));
            Tell(fmt::format("{} {} manager", where, intent.id));
            return;
        }
        case Intent::Kind::Buy: {
            auto& owned = objects.at(intent.id);
            const auto step = NextStep(_balances, _location, intent.id, owned.level);
            // Checked before anything is paid, so a step needing 15 energy with 10 free leaves the
            // state as it was.
            if (step.energy > _availableEnergy - _usedEnergy) return;
            _dollars -= step.dollars;
            _usedEnergy += step.energy;
            const auto before = _balances.GetDataMilestonesByLevel(owned.level);
            ++owned.level;
            if (intent.id == ObjectId(RoomId::PowerRoom))
                _availableEnergy += _balances.GetEnergyForLevel(_location, owned.level).ToDouble();
            const auto after = _balances.GetDataMilestonesByLevel(owned.level);
            if (owned.level == 1) Tell(fmt::format("{} {} bought", where, intent.id));
            if (owned.level > 1 && after != before) Tell(fmt::format("{} {} stage {}", where, intent.id, owned.level));
            std::int64_t experience = 0;
            if (owned.level == 1) experience += _balances.GetPurchaseExperience(_location, intent.id);
            // A first purchase earns purchase experience only, even if level 1 also changes the
            // stage.
            if (after != before && owned.level > 1) experience += _balances.GetExperienceForMilestone(_location, after);
            // Must come before AddExperience, whose level reward is priced through InstantCash
            // from the highest price.
            RaiseGoldBarPrice();
            AddExperience(experience);
            return;
        }
        case Intent::Kind::Wait: return;
    }
}

void EconomyModel::RaiseGoldBarPrice() {
    // As the game reckons it: in each group, the next prices of the objects up to the first one not bought,
    // whose purchase price counts, and the managers not hired yet.
    const auto& objects = _objects.at(_location);
    // Remembers just one link, so this relies on the map order keeping a link's objects together.
    // With conveyors at levels 3, 0 and 0, the first counts its next price, the second its
    // purchase price, and the third is skipped.
    std::optional<Link> stopped;
    for (const auto& [id, owned] : objects) {
        const Link link = LinkOf(id);
        if (stopped == link) continue;
        const double next = NextStep(_balances, _location, id, owned.level).dollars;
        if (owned.level < 1) {
            _highestPrice = std::max(_highestPrice, next);
            stopped = link;
            continue;
        }
        if (owned.level >= MaxLevel) continue;
        _highestPrice = std::max(_highestPrice, next);
        if (!owned.manager) _highestPrice = std::max(_highestPrice, ManagerPriceOf(_balances, _location, id));
    }
}

// Income is held constant over the whole interval, so callers should keep steps short between
// purchases.
void EconomyModel::Advance(double seconds) {
    _dollars += Income() * seconds;
    _played += seconds;
}
