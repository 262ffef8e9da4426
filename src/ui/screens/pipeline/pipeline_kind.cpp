/*
 * Describes conveyors, loaders and trucks in one common form, so that a single popup can serve all
 * three. A shared template fills in the room, the ids and the access to objects and purchases;
 * each public function then adds the pictures and the two figures of its kind. The stored
 * functions keep a reference to the data proxy they were made from, so the proxy must outlive the
 * kind.
 */
#include "ui/screens/pipeline/pipeline_kind.h"

#include <algorithm>

#include "core/named_enum.h"
#include "data/proxies/conveyors_data_proxy.h"
#include "data/proxies/loaders_data_proxy.h"
#include "data/proxies/truck_parkings_data_proxy.h"
#include "engine/log/log.h"

// The picture is found by adding 0 to 3 to the first icon, so the four icons of a set must stand
// next to each other in IconType, in milestone order. Milestone2 in the third location gives
// level3First + 2; any milestone other than 1 to 3 gives the first icon.
IconType MilestonePicture(IconType first, IconType level3First, VisualMilestone milestone, GameLevelId level) {
    int number = 0;
    if (milestone == VisualMilestone::Milestone1) number = 1;
    if (milestone == VisualMilestone::Milestone2) number = 2;
    if (milestone == VisualMilestone::Milestone3) number = 3;
    const IconType base = level == GameLevelId::Level3 ? level3First : first;
    return static_cast<IconType>(static_cast<int>(base) + number);
}

// After the last id comes the first, and an id not in the list also gives the first. The returned
// reference points into ids, which must not be empty.
const ObjectId& PipelineKind::Next(const ObjectId& id) const {
    const auto at = std::find(ids.begin(), ids.end(), id);
    return at == ids.end() || at + 1 == ids.end() ? ids.front() : *(at + 1);
}

// Before the first id comes the last, and an id not in the list also gives the last. Callers that
// want a real predecessor must check IsFirst themselves.
const ObjectId& PipelineKind::Previous(const ObjectId& id) const {
    const auto at = std::find(ids.begin(), ids.end(), id);
    return at == ids.begin() || at == ids.end() ? ids.back() : *(at - 1);
}

namespace {

/// A speed shown as a percentage: 100% is the speed whose step takes `reference` seconds.
PercentParameter SpeedPercent(IconType icon, double reference, double now, double next) {
    // The inputs are durations, so a shorter one is faster and gives a higher percentage. With a
    // reference of 6, a step of 3 shows 6 / 3 * 100 = 200%, and a next step of 2.5 shows 240%, a
    // gain of 40 points. Neither duration may be zero.
    const double value = reference / now * 100;
    return {icon, value, reference / next * 100 - value};
}

template <class Id>
std::vector<ObjectId> AllIds() {
    std::vector<ObjectId> ids;
    // The order of the enum values becomes the order of the cards, and with it decides which
    // object counts as the previous one.
    for (auto id : EnumValues<Id>()) ids.emplace_back(id);
    return ids;
}

template <class Group, class Id>
PipelineKind KindOf(Group& group, RoomId room) {
    PipelineKind kind;
    kind.room = room;
    kind.ids = AllIds<Id>();
    // std::get throws when the id belongs to another kind, so a kind must only be given ids from
    // its own list.
    kind.object = [&group](GameLevelId level, const ObjectId& id) -> GameFlowObjectDataProxy& {
        return group.GetObjectDataProxy(level, std::get<Id>(id));
    };
    kind.purchase = [&group](GameLevelId level, const ObjectId& id) { group.Purchase(level, std::get<Id>(id)); };
    return kind;
}

// The step durations that count as 100%: a conveyor step of 6 seconds, a loader or truck step of
// 4.
constexpr double ConveyorReferenceSeconds = 6;
constexpr double VehicleReferenceSeconds = 4;

}  // namespace

PipelineKind ConveyorKind(ConveyorsDataProxy& conveyors) {
    auto kind = KindOf<ConveyorsDataProxy, ConveyorId>(conveyors, RoomId::Conveyor);
    kind.picture = [](VisualMilestone milestone, GameLevelId level) {
        return MilestonePicture(IconType::Conveyor0Icon, IconType::Conveyor0Level3Icon, milestone, level);
    };
    kind.parameter1 = [&conveyors](const ObjectId& id, GameLevelId level, int objectLevel) {
        auto& conveyor = conveyors.GetObjectDataProxy(level, std::get<ConveyorId>(id));
        const BigAmount value = conveyor.ItemBasePrice().Value();
        // The value is the conveyor's current price, while the gain is measured to the level after
        // objectLevel. The two fit together only if objectLevel is the conveyor's present level. A
        // price of 12 now and 15 at the next level gives a gain of 3.
        return AmountParameter{IconType::CashGrow, value, conveyor.GetItemPriceForLevel(objectLevel + 1) - value};
    };
    kind.parameter2 = [&conveyors](const ObjectId& id, GameLevelId level, int objectLevel) {
        auto& conveyor = conveyors.GetObjectDataProxy(level, std::get<ConveyorId>(id));
        return SpeedPercent(IconType::SpeedGrow, ConveyorReferenceSeconds,
                            conveyor.GetProductCreationSpeedForLevel(objectLevel),
                            conveyor.GetProductCreationSpeedForLevel(objectLevel + 1));
    };
    return kind;
}

PipelineKind LoaderKind(LoadersDataProxy& loaders) {
    auto kind = KindOf<LoadersDataProxy, LoaderId>(loaders, RoomId::Loader);
    kind.picture = [](VisualMilestone milestone, GameLevelId level) {
        return MilestonePicture(IconType::Loader0Icon, IconType::Loader0Level3Icon, milestone, level);
    };
    kind.parameter1 = [&loaders](const ObjectId& id, GameLevelId level, int objectLevel) {
        auto& loader = loaders.GetObjectDataProxy(level, std::get<LoaderId>(id));
        // As with the conveyor's price, the capacity is the current one, so objectLevel has to be
        // the loader's present level for the gain to be right.
        const BigAmount value = loader.Capacity().Value();
        return AmountParameter{IconType::LoaderCapacity, value, loader.GetCapacityForLevel(objectLevel + 1) - value};
    };
    kind.parameter2 = [&loaders](const ObjectId& id, GameLevelId level, int objectLevel) {
        auto& loader = loaders.GetObjectDataProxy(level, std::get<LoaderId>(id));
        return SpeedPercent(IconType::LoaderLoadSpeed, VehicleReferenceSeconds,
                            loader.GetResourcesCollectSpeedForLevel(objectLevel),
                            loader.GetResourcesCollectSpeedForLevel(objectLevel + 1));
    };
    return kind;
}

PipelineKind TruckKind(TruckParkingsDataProxy& trucks) {
    auto kind = KindOf<TruckParkingsDataProxy, TruckId>(trucks, RoomId::TruckParking);
    kind.picture = [](VisualMilestone milestone, GameLevelId level) {
        return MilestonePicture(IconType::Truck0Icon, IconType::Truck0Level3Icon, milestone, level);
    };
    kind.parameter1 = [&trucks](const ObjectId& id, GameLevelId level, int objectLevel) {
        auto& truck = trucks.GetObjectDataProxy(level, std::get<TruckId>(id));
        const BigAmount value = truck.Capacity().Value();
        const BigAmount next = truck.GetCapacityForLevel(objectLevel + 1);
        return AmountParameter{IconType::TruckCapacity, value, next - value};
    };
    kind.parameter2 = [&trucks](const ObjectId& id, GameLevelId level, int objectLevel) {
        auto& truck = trucks.GetObjectDataProxy(level, std::get<TruckId>(id));
        // Unlike the capacity above, both durations are looked up by level, so this figure follows
        // objectLevel alone.
        return SpeedPercent(IconType::TruckLoadSpeed, VehicleReferenceSeconds,
                            truck.GetResourcesCollectSpeedForLevel(objectLevel),
                            truck.GetResourcesCollectSpeedForLevel(objectLevel + 1));
    };
    return kind;
}
