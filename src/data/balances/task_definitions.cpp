/*
 * Expands selectors into flat lists of ids and turns tasks into readable text. A selector's
 * GetObjects does the expansion; its ToString passes the result through Names and Join, and
 * GeneratePreview puts that text into a phrase per task kind. TaskBalance reaches its concrete
 * behaviour by visiting the variant, so the alternative held decides which code runs. The template
 * members are defined here and not in the header, so other sources can link against just the
 * combinations instantiated explicitly below.
 */
#include "data/balances/task_definitions.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/named_enum.h"

namespace {

// An empty list reads "None" even when `any` is set. Otherwise names A and B give "A, B", or "Any
// (A, B)" with `any`.
std::string Join(const std::vector<std::string>& names, bool any) {
    if (names.empty()) return "None";
    std::string joined;
    for (const auto& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return any ? fmt::format("Any ({})", joined) : joined;
}

// The branches are tried in order: a variant, recognised by index(), is named by the value it
// holds, a type with its own ToString member by that member, and the rest by a free ToString
// function.
template <class Id>
std::string NameOf(const Id& id) {
    if constexpr (requires { id.index(); }) {
        return std::visit([](auto value) { return std::string(ToString(value)); }, id);
    } else if constexpr (requires { id.ToString(); }) {
        return id.ToString();
    } else {
        return std::string(ToString(id));
    }
}

template <class Ids>
std::vector<std::string> Names(const Ids& ids) {
    std::vector<std::string> names;
    names.reserve(std::size(ids));
    for (const auto& id : ids) names.push_back(NameOf(id));
    return names;
}

template <class Parameter>
std::string ParameterText(const Parameter& parameter) {
    if constexpr (std::is_enum_v<Parameter>) {
        return std::string(ToString(parameter));
    } else {
        return parameter.ToString();
    }
}

}  // namespace

template <class Id>
std::vector<Id> KindSelector<Id>::GetObjects(bool allForced) const {
    // Either flag replaces the listed ids with the full enum, so `ids` is not read at all in that
    // case.
    if (Any || allForced) {
        auto all = EnumValues<Id>();
        return {all.begin(), all.end()};
    }
    return ids.value_or(std::vector<Id>{});
}

template <class Id>
std::string KindSelector<Id>::ToString() const {
    // Passing false keeps the text to what the selector itself says. With `Any` set the full enum
    // is still written out, inside "Any (...)".
    return Join(Names(GetObjects(false)), Any);
}

// A selector for a further id type needs its own line here, or its GetObjects and ToString stay
// undefined at link time.
template struct KindSelector<ConveyorId>;
template struct KindSelector<LoaderId>;
template struct KindSelector<RoomId>;
template struct KindSelector<TruckId>;

std::vector<ContractTerm> ContractSelector::GetObjects(bool allForced) const {
    std::vector<ContractTerm> terms;
    bool all = Any || allForced;
    if (all) {
        // Forcing all adds each contract id and also each rarity, so a search for either sort of
        // term succeeds.
        for (auto id : EnumValues<ContractId>()) terms.emplace_back(id);
        for (auto rarity : EnumValues<ContractRarity>()) terms.emplace_back(rarity);
    } else {
        for (auto id : Contract) terms.emplace_back(id);
        for (auto rarity : contractRarity) terms.emplace_back(rarity);
    }
    return terms;
}

std::string ContractSelector::ToString() const {
    return Join(Names(GetObjects(false)), Any);
}

// A kind is expanded fully if this selector's `Any` or that kind's own `Any` is set. For example,
// filter 10 is Rooms (8) plus Conveyors (2): rooms are added, then conveyors, while loaders and
// trucks are skipped even if they list ids.
std::vector<ObjectId> AnyGameObjectsSelector::GetObjects(bool) const {
    std::vector<ObjectId> objects;
    auto add = [&](const auto& ids) {
        for (auto id : ids) objects.emplace_back(id);
    };
    if (Has(GameObjectsFilter::Rooms)) add(Rooms.GetObjects(Any));
    if (Has(GameObjectsFilter::Conveyors)) add(Conveyors.GetObjects(Any));
    if (Has(GameObjectsFilter::Loaders)) add(Loaders.GetObjects(Any));
    if (Has(GameObjectsFilter::Trucks)) add(Trucks.GetObjects(Any));
    return objects;
}

// Builds the whole list on each call and searches it linearly, so the filter and both levels of
// `Any` apply exactly as in GetObjects. A selector with nothing listed and no `Any` contains
// nothing.
bool AnyGameObjectsSelector::Contains(const ObjectId& id) const {
    auto objects = GetObjects();
    return std::find(objects.begin(), objects.end(), id) != objects.end();
}

std::string AnyGameObjectsSelector::ToString() const {
    return Join(Names(GetObjects()), Any);
}

template <TaskAction Kind, class First, class Second>
std::string RootTaskBehaviour<Kind, First, Second>::GeneratePreview() const {
    // The base class depends on the template parameters, so its members are found only through
    // `this->`.
    const auto& firstParameter = this->firstParameter;
    const auto& secondParameter = this->secondParameter;
    auto amount = this->amountCount.ToText();
    // `Kind` is fixed per instantiation, yet all the cases are compiled for each one.
    // ParameterText must therefore accept whatever parameter types are used, including
    // NullSelector, which it prints as "None".
    switch (Kind) {
        case TaskAction::Upgrade: return fmt::format("Upgrade for {} {}", ParameterText(firstParameter), amount);
        case TaskAction::BuyObject:
            return fmt::format("Buy {} {} for {}", amount, ParameterText(secondParameter),
                               ParameterText(firstParameter));
        case TaskAction::HireManager: return fmt::format("Hire manager(s) for {}", ParameterText(firstParameter));
        case TaskAction::CompleteDelivery: return fmt::format("Complete delivery {}", amount);
        case TaskAction::SignContract:
            return fmt::format("Sign contract for {} with {}", ParameterText(firstParameter),
                               ParameterText(secondParameter));
        case TaskAction::SpeedUpContract: return "Speed up contract";
        case TaskAction::CompleteEvent: return "Complete event";
        case TaskAction::Use: return fmt::format("Use {} {}", amount, ParameterText(firstParameter));
        case TaskAction::Earn: return fmt::format("Earn {} {}", amount, ParameterText(firstParameter));
        case TaskAction::Spend: return fmt::format("Spend {} {}", amount, ParameterText(firstParameter));
        case TaskAction::WatchRewardedInTotal: return "Watch rewarded";
        case TaskAction::ReachMilestone: return fmt::format("Reach {} {}", amount, ParameterText(firstParameter));
    }
    return {};
}

std::string FreeCurrencyFromShopTaskBehaviour::GeneratePreview() const {
    return fmt::format("Free {} {}", amountCount.ToText(), ParameterText(firstParameter));
}

template struct RootTaskBehaviour<TaskAction::Upgrade, AnyGameObjectsSelector, NullSelector>;
template struct RootTaskBehaviour<TaskAction::BuyObject, AnyGameObjectsSelector, NullSelector>;
template struct RootTaskBehaviour<TaskAction::HireManager, AnyGameObjectsSelector, NullSelector>;
template struct RootTaskBehaviour<TaskAction::CompleteDelivery, NullSelector, NullSelector>;
template struct RootTaskBehaviour<TaskAction::SignContract, ContractSelector, AnyTruckSelector>;
template struct RootTaskBehaviour<TaskAction::SpeedUpContract, NullSelector, NullSelector>;
template struct RootTaskBehaviour<TaskAction::CompleteEvent, NullSelector, NullSelector>;
template struct RootTaskBehaviour<TaskAction::Use, GoodType, NullSelector>;
template struct RootTaskBehaviour<TaskAction::Earn, EarnSource, NullSelector>;
template struct RootTaskBehaviour<TaskAction::Spend, CurrencyType, NullSelector>;
template struct RootTaskBehaviour<TaskAction::WatchRewardedInTotal, NullSelector, NullSelector>;
template struct RootTaskBehaviour<TaskAction::ReachMilestone, VisualMilestone, AnyGameObjectsSelector>;

// An empty list sets no condition. With one rarity listed and no trucks, a contract of that rarity
// passes on any truck, and one of another rarity fails before the trucks are looked at.
bool IsFitsRequirements(const SignContractTaskBehaviour& behaviour, ContractRarity rarity, TruckId truckId) {
    auto terms = behaviour.firstParameter.GetObjects(false);
    if (!terms.empty() && std::find(terms.begin(), terms.end(), ContractTerm(rarity)) == terms.end()) return false;
    auto trucks = behaviour.secondParameter.GetObjects(false);
    return trucks.empty() || std::find(trucks.begin(), trucks.end(), truckId) != trucks.end();
}

// The explicit reference return type gives all alternatives one common result and avoids copying.
// The reference points into this balance, so it holds only while the balance lives and its
// behaviour is not replaced by another kind.
const TaskBehaviour& TaskBalance::GetBehaviour() const {
    return std::visit([](const auto& kind) -> const TaskBehaviour& { return kind; }, behaviour);
}

std::string TaskBalance::GenerateDescription() const {
    return std::visit([](const auto& kind) { return kind.GeneratePreview(); }, behaviour);
}

std::string TaskBalance::ToString() const {
    // The leading `::` is needed because the member ToString hides the free functions of that
    // name.
    return fmt::format("{}\n\nReward: {} {}", GenerateDescription(), reward.ToText(), ::ToString(rewardCurrency));
}

// The plain copy carries over the reward and texts; the behaviour is then replaced by its clone,
// which keeps the kind and parameters but resets the progress logic to `Background`. A task
// counted by `Appearance` therefore does not keep that logic in its copy.
TaskBalance TaskBalance::Copy() const {
    auto copy = *this;
    copy.behaviour = std::visit([](const auto& kind) -> AnyTaskBehaviour { return kind.Clone(); }, behaviour);
    return copy;
}
