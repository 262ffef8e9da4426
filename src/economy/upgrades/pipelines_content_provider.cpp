/*
 * Works out the next-step price of one object at the location last reported by the levels data.
 * Initialize has to run first, or prices are read for the default Level1. GetUpgradeData picks the
 * group from the type of the id and hands over to Compute, which reads the prices, applies the
 * price effect and converts to gold bars.
 */
#include "economy/upgrades/pipelines_content_provider.h"

#include <stdexcept>

#include "data/proxies/conveyors_data_proxy.h"
#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/loaders_data_proxy.h"
#include "data/proxies/rooms_data_proxy.h"
#include "data/proxies/truck_parkings_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"

void PipelinesContentProvider::Initialize() {
    _levelWatch = _d.levels.ObservableCurrentLevel().Subscribe([this](GameLevelId level) { _level = level; });
}

template <class Group, class Id>
PipelineObjectUpgradeData PipelinesContentProvider::Compute(const Group& group, Id id) const {
    const auto& proxy = group.GetObjectDataProxy(_level, id);
    int level = proxy.Level().Value();
    UpgradePrice next;
    BigAmount goldBase;
    if (level <= 0) {
        next = group.GetPurchaseRequirements(_level, id);
        goldBase = next.price;
    } else {
        next = proxy.GetUpgradePrice(level + 1);
        goldBase = next.price;
        // Gold pays for several levels at once, so the prices after the next one are added up to
        // MaxLevel: from level 3 the base covers levels 4 to 8.
        for (int n = level + 2; n <= level + GoldUpgradeLevels && n <= GameFlowObjectDataProxy::MaxLevel; ++n)
            goldBase += group.GetUpgradeRequirements(_level, id, n).price;
    }
    BigAmount bonus(_d.effects.GetEffectBonus(EffectType::PurchaseUpgradePriceMultiplier, 1));
    return {
        .Dollars = next.price * bonus,
        .Energy = next.energy,
        .Gold = _d.wallet.CalculatePriceInGoldBars(goldBase * bonus, true),
        .Level = level,
        .NextLevel = level + 1,
        .IsPurchased = level > 0,
    };
}

PipelineObjectUpgradeData PipelinesContentProvider::GetUpgradeData(const std::optional<ObjectId>& objectId) const {
    if (!objectId) throw std::out_of_range("objectId");
    return std::visit(
        [this](auto id) -> PipelineObjectUpgradeData {
            using Id = decltype(id);
            // The branch is chosen at compile time; the last one takes whatever type is left, so a
            // new id type in ObjectId would be handled as a room.
            if constexpr (std::is_same_v<Id, TruckId>) {
                return Compute(_d.trucks, id);
            } else if constexpr (std::is_same_v<Id, LoaderId>) {
                return Compute(_d.loaders, id);
            } else if constexpr (std::is_same_v<Id, ConveyorId>) {
                return Compute(_d.conveyors, id);
            } else {
                return Compute(_d.rooms, id);
            }
        },
        *objectId);
}
