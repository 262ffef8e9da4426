/*
 * Fills the pool of offers for the current location, replaces it when a refresh is signalled, and
 * times the contracts that trucks are running. `Activate` sets the location that the other methods
 * work on, so it comes first. `CreateContractsListener` picks the contracts to watch, and each
 * change in one of them leads to `OnContractsChanged`, which rebuilds the timers and the
 * availability flag from scratch. A timer that fires finishes its contract.
 */
#include "progression/contracts/contracts_controller.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/utils/collections.h"
#include "data/proxies/contracts_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/rooms_data_proxy.h"
#include "data/proxies/truck_parkings_data_proxy.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "progression/contracts/contracts_chances_data.h"

void ContractsController::Activate() {
    _level = _d.levels.CurrentGameLevel();
    // A pool that already holds offers is kept, so entering the location again does not redraw
    // them.
    if (_d.contracts.GetContractsPool(_level).Size() == 0)
        _d.contracts.SetContractsPool(_level, GenerateContractsPool());
    auto& marketing = _d.rooms.GetObjectDataProxy(_level, RoomId::Marketing);
    // From level 500 on, a reported marketing level asks for a new pool by itself; below that,
    // only a change of visual milestone does.
    _subscriptions += marketing.Level().Subscribe([this](const int& level) {
        if (level >= RegenerationMarketingLevel) _d.contracts.RequestLevelPoolRefresh();
    });
    _subscriptions += marketing.VisualMilestoneChanged().Subscribe(
        [this](const ChangedVisualMilestoneData&) { _d.contracts.RequestLevelPoolRefresh(); });
    _subscriptions += _d.contracts.RefreshContractsPool().Subscribe(
        [this](const bool&) { _d.contracts.SetContractsPool(_level, GenerateContractsPool()); });
    CreateContractsListener();
    // The listener watches only trucks that were bought when it was built, so a purchase has to
    // rebuild it.
    _subscriptions += _d.trucks.NewObjectPurchased().Subscribe(
        [this](const GameLevelId&, TruckParkingDataProxy* const&) { CreateContractsListener(); });
}

void ContractsController::OnApplicationFocus(bool) {
    // Game time stood still during the pause: a contract that ran out meanwhile ends now, as its timer would
    // have ended it, so that its truck takes off the client's colours.
    for (ContractId id : std::exchange(_running, {})) {
        // The loop runs over a list taken out of `_running`, because finishing a contract can call
        // `OnContractsChanged`, which clears and refills that member.
        auto truck = _d.contracts.GetTruckByContract(_level, id);
        if (truck && _d.contracts.GetActiveTruckContract(_level, *truck).Value().IsFinished())
            _d.contracts.FinishContract(_level, id);
    }
    // Contracts that still have time left get new timers here, set to the seconds that now remain.
    CreateContractsListener();
}

void ContractsController::Dispose() {
    _subscriptions.Clear();
    _contractsListener.Clear();
    _timers.clear();
    _running.clear();
}

std::vector<ContractId> ContractsController::GenerateContractsPool() const {
    const int marketingLevel = _d.rooms.GetObjectDataProxy(_level, RoomId::Marketing).Level().Value();
    const ContractsChancesData chances(_level, marketingLevel, _d.balances, _d.effects, _d.reputation);
    std::vector<ContractId> onTrucks;
    for (const auto& [truck, contract] : _d.contracts.GetLevelContracts(_level))
        onTrucks.push_back(contract->Value().GetContractId());

    std::map<ContractRarity, std::vector<ContractId>> candidates;
    for (auto rarity : EnumValues<ContractRarity>()) {
        auto& ids = candidates[rarity];
        for (ContractId id : _d.balances.GetContractsByRarity(_level, rarity)) {
            // An id listed twice in the balances is taken once; a second copy would stay behind
            // after the first is drawn and could be offered again.
            if (id != ContractId::Default && std::ranges::find(onTrucks, id) == onTrucks.end() &&
                std::ranges::find(ids, id) == ids.end())
                ids.push_back(id);
        }
    }
    // A rarity with nothing left gives way to the nearest one that has something, the commoner first, so
    // that the pool never repeats an id.
    auto nearestWithCandidates = [&](ContractRarity drawn) -> std::vector<ContractId>* {
        const int count = static_cast<int>(EnumValues<ContractRarity>().size());
        // Looks outward from the drawn rarity: first itself, then one step below and one above,
        // then two. A number outside the enum is no key of the map, so the search passes over it.
        for (int distance = 0; distance < count; ++distance) {
            for (int rarity : {static_cast<int>(drawn) - distance, static_cast<int>(drawn) + distance}) {
                auto found = candidates.find(static_cast<ContractRarity>(rarity));
                if (found != candidates.end() && !found->second.empty()) return &found->second;
            }
        }
        return nullptr;
    };
    std::vector<ContractId> pool;
    for (ContractRarity rarity : chances.GenerateRarityList(PoolSize)) {
        auto* ids = nearestWithCandidates(rarity);
        // No rarity has anything left, so further draws would fail as well; the pool stays shorter
        // than `PoolSize`.
        if (!ids) {
            Log::Warning("No contract left to offer on {}", _level);
            break;
        }
        pool.push_back(GetRandomElementAndRemove(*ids));
    }
    return pool;
}

void ContractsController::CreateContractsListener() {
    // The old subscriptions go first, or a truck watched before would report each change twice.
    _contractsListener.Clear();
    std::vector<const Property<ContractViewInfo>*> watched;
    for (const auto& [truck, contract] : _d.contracts.GetLevelContracts(_level))
        if (_d.trucks.IsPurchased(_level, truck)) watched.push_back(contract);
    if (watched.empty()) return;
    for (const auto* contract : watched)
        _contractsListener += contract->SubscribeChanges([this](const ContractViewInfo&) { OnContractsChanged(); });
    // Stored before the call below, which reads `_watched`. That call is made by hand because the
    // subscriptions report only later changes.
    _watched = std::move(watched);
    OnContractsChanged();
}

void ContractsController::OnContractsChanged() {
    _d.contracts.HasAvailableContracts.Set(std::ranges::any_of(_watched, [](const auto* contract) {
        return contract->Value().IsRegular() || contract->Value().IsFinished();
    }));
    // Dropping the tokens stops the old timers, so a contract never has two. `_running` is emptied
    // and refilled along with them to keep both lists on the same contracts.
    _timers.clear();
    _running.clear();
    for (const auto* contract : _watched) {
        const ContractViewInfo& info = contract->Value();
        if (info.IsRegular() || info.IsFinished()) continue;
        _running.push_back(info.GetContractId());
        // The id is copied into the callback, since `info` refers to a property whose value may
        // have changed by the time the timer fires.
        _timers.push_back(Time::After(info.GetRemainSeconds(),
                                      [this, id = info.GetContractId()] { _d.contracts.FinishContract(_level, id); }));
    }
}
