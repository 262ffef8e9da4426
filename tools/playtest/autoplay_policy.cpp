#include "autoplay_policy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "data/balances/game_balances.h"

namespace {

// Seconds that no card shows, measured on the Engine Shop (docs/balance.md; `autoplay-check` times them
// again): a product's drop into the storage and the manager's next start, a loader's drive from the storages
// to the dock and back with its waits at the storages and the trucks, which make its measured round 14 to 19 s
// (a truck's drive is in the header).
constexpr double ConveyorHandoffSeconds = 1.6;
constexpr double LoaderTripSeconds = 13;

// What one step adds for its price, in dollars a second per dollar.
double Worth(const SeenObject& object, double gain) {
    return object.price > 0 ? gain / object.price : std::numeric_limits<double>::max();
}

bool CanStep(const SeenObject& object) {
    return object.offered && object.level < 500;
}

/// The one before in its list (Conveyor2 before Conveyor3); none for the first and for rooms.
std::optional<ObjectId> Previous(const ObjectId& id) {
    return std::visit(
        [](auto value) -> std::optional<ObjectId> {
            using Id = decltype(value);
            if constexpr (std::is_same_v<Id, RoomId>) {
                return std::nullopt;
            } else {
                if (static_cast<int>(value) == 0) return std::nullopt;
                return Id(static_cast<int>(value) - 1);
            }
        },
        id);
}

}  // namespace

const char* ToString(Link link) {
    switch (link) {
        case Link::Conveyors: return "conveyors";
        case Link::Loaders: return "loaders";
        case Link::Trucks: return "trucks";
        case Link::Rooms: return "rooms";
    }
    return "?";
}

Link LinkOf(const ObjectId& id) {
    if (std::holds_alternative<ConveyorId>(id)) return Link::Conveyors;
    if (std::holds_alternative<LoaderId>(id)) return Link::Loaders;
    if (std::holds_alternative<TruckId>(id)) return Link::Trucks;
    return Link::Rooms;
}

StepPrice NextStep(const GameBalances& balances, GameLevelId location, const ObjectId& id, int level) {
    auto step = [level](const auto& balance, BigAmount purchase, BigAmount energy) {
        if (level == 0) return StepPrice{purchase.ToDouble(), energy.ToDouble()};
        return StepPrice{balance.GetUpgradePrice(level + 1).ToDouble(),
                         balance.GetRequiredEnergy(level + 1).ToDouble()};
    };
    if (const auto* conveyor = std::get_if<ConveyorId>(&id)) {
        const auto& balance = balances.GetConveyorBalance(location, *conveyor);
        return step(balance, balance.PurchasePrice, balance.PurchaseEnergy);
    }
    if (const auto* loader = std::get_if<LoaderId>(&id)) {
        const auto& balance = balances.GetLoaderBalance(location, *loader);
        return step(balance, balance.PurchasePrice, balance.PurchaseEnergy);
    }
    if (const auto* truck = std::get_if<TruckId>(&id)) {
        const auto& balance = balances.GetTruckBalance(location, *truck);
        return step(balance, balance.PurchasePrice, balance.PurchaseEnergy);
    }
    const auto& room = balances.GetRoomBalance(location, std::get<RoomId>(id));
    return step(room, room.PurchasePrice(), room.PurchaseEnergy());
}

double ManagerPriceOf(const GameBalances& balances, GameLevelId location, const ObjectId& id) {
    if (const auto* conveyor = std::get_if<ConveyorId>(&id))
        return balances.GetConveyorBalance(location, *conveyor).ManagerPrice().ToDouble();
    if (const auto* loader = std::get_if<LoaderId>(&id))
        return balances.GetLoaderBalance(location, *loader).ManagerPrice().ToDouble();
    if (const auto* truck = std::get_if<TruckId>(&id))
        return balances.GetTruckBalance(location, *truck).ManagerPrice().ToDouble();
    return 0;
}

SeenObject SeeCard(const GameBalances& balances, GameLevelId location, const ObjectId& id, const OwnedObjects& owned,
                   bool unlocked, const ChainFlows& chain) {
    const OwnedObject object = owned.contains(id) ? owned.at(id) : OwnedObject{};
    SeenObject seen;
    seen.id = id;
    seen.link = LinkOf(id);
    seen.level = object.level;
    seen.hasManager = object.manager;
    const auto previous = Previous(id);
    seen.offered = unlocked && (!previous || (owned.contains(*previous) && owned.at(*previous).level > 0));
    const auto step = NextStep(balances, location, id, object.level);
    seen.price = step.dollars;
    seen.energy = step.energy;
    seen.managerPrice = ManagerPriceOf(balances, location, id);
    if (id == ObjectId(RoomId::Marketing)) {
        auto multiplier = [&](int level) {
            return level == 0 ? 1.0 : 1 + balances.GetMarketingIncomeBonus(location, level).ToDouble() / 100;
        };
        seen.flow = multiplier(object.level);
        seen.nextFlow = multiplier(object.level + 1);
    } else if (seen.link != Link::Rooms) {
        OwnedObjects stepped = owned;
        ++stepped[id].level;
        const auto after = EstimateChain(balances, location, stepped);
        seen.flow = chain.objects.contains(id) ? chain.objects.at(id) : 0;
        seen.nextFlow = after.objects.at(id);
        seen.incomeAfter = after.Income();
    }
    return seen;
}

const SeenObject* SeenFactory::Find(const ObjectId& id) const {
    auto found = std::ranges::find_if(objects, [&](const SeenObject& object) { return object.id == id; });
    return found == objects.end() ? nullptr : &*found;
}

double LinkFlow(const SeenFactory& factory, Link link) {
    double flow = 0;
    for (const auto& object : factory.objects)
        if (object.link == link) flow += object.flow;
    return flow;
}

double ChainFlows::Income() const {
    return std::min({conveyors, loaders, trucks});
}

double LoaderRoundSeconds(const GameBalances& balances, GameLevelId location, int level, LoaderId loader) {
    return LoaderTripSeconds + balances.GetLoaderBalance(location, loader).GetResourcesCollectSpeed(level) +
           balances.GetTruckBalance(location, TruckId::Truck1).baseLoadingSpeed;
}

ChainFlows EstimateChain(const GameBalances& balances, GameLevelId location, const OwnedObjects& owned) {
    // The loaders bring their loads in turn as often as their rounds allow: a load is their average load,
    // counted by unload.
    double loaded = 0, unloads = 0, shortestRound = 0;
    int loaders = 0;
    for (const auto& [id, object] : owned) {
        if (object.level <= 0) continue;
        if (const auto* loader = std::get_if<LoaderId>(&id)) {
            const double round = LoaderRoundSeconds(balances, location, object.level, *loader);
            loaded += balances.GetLoaderBalance(location, *loader).GetCapacity(object.level).ToDouble() / round;
            unloads += 1 / round;
            shortestRound = loaders++ > 0 ? std::min(shortestRound, round) : round;
        }
    }
    const double loaderLoad = unloads > 0 ? loaded / unloads : 0;
    // A managed truck under half full waits `HalfEmptyTrackTime` for the next load, and each load starts the
    // wait again; at half full it leaves `HalfFullTrackTime` after the last load. Where the trucks hold the
    // chain back the loaders queue at the dock, so the next load comes at once, unless a lone loader's round
    // is longer than the wait: then every truck leaves with one load.
    const bool loadsWait = loaders > 1 || shortestRound < balances.HalfEmptyTrackTime;
    ChainFlows chain;
    for (const auto& [id, object] : owned) {
        if (object.level <= 0) continue;
        const int level = object.level;
        double flow = 0;
        if (const auto* conveyor = std::get_if<ConveyorId>(&id)) {
            const auto& balance = balances.GetConveyorBalance(location, *conveyor);
            flow = balance.GetItemPrice(level).ToDouble() /
                   (balance.GetProductCreationSpeed(level) + ConveyorHandoffSeconds);
            chain.conveyors += object.manager ? flow : flow * HandShare;
        } else if (const auto* loader = std::get_if<LoaderId>(&id)) {
            // It fills up at the storage that holds enough, so a round has one collect however many lines run.
            const auto& balance = balances.GetLoaderBalance(location, *loader);
            flow = balance.GetCapacity(level).ToDouble() / LoaderRoundSeconds(balances, location, level, *loader);
            chain.loaders += object.manager ? flow : flow * HandShare;
        } else if (const auto* truck = std::get_if<TruckId>(&id)) {
            const auto& balance = balances.GetTruckBalance(location, *truck);
            const double capacity = balance.GetCapacity(level).ToDouble();
            const double loads = loadsWait && loaderLoad > 0 ? std::max(1.0, std::ceil(capacity / 2 / loaderLoad)) : 1;
            const double load = std::min(capacity, loads * loaderLoad);
            const double wait = load * 2 >= capacity ? balances.HalfFullTrackTime : balances.HalfEmptyTrackTime;
            flow = load / (TruckTripSeconds + loads * balance.GetLoadSpeed(level) + wait);
            chain.trucks += object.manager ? flow : flow * HandShare;
        } else {
            continue;
        }
        chain.objects[id] = object.manager ? flow : flow * HandShare;
    }
    return chain;
}

Intent Decide(const SeenFactory& factory) {
    if (factory.nextLocationPrice && factory.dollars >= *factory.nextLocationPrice + factory.nextLocationStart)
        return {Intent::Kind::MoveOn, RoomId::None, *factory.nextLocationPrice, "the next location is paid"};
    // Within five minutes of income of the next location, the player saves for it rather than spend on steps.
    constexpr double SaveSeconds = 300;
    if (factory.nextLocationPrice && factory.income > 0 &&
        *factory.nextLocationPrice + factory.nextLocationStart - factory.dollars <= factory.income * SaveSeconds)
        return {Intent::Kind::Wait, RoomId::None, *factory.nextLocationPrice + factory.nextLocationStart,
                "saving for the next location"};

    // A manager first: an object that works by itself frees the hands.
    const SeenObject* manager = nullptr;
    for (const auto& object : factory.objects) {
        if (object.link == Link::Rooms || object.level == 0 || object.hasManager) continue;
        if (!manager || object.managerPrice < manager->managerPrice) manager = &object;
    }
    if (manager && manager->managerPrice <= factory.dollars)
        return {Intent::Kind::Hire, manager->id, manager->managerPrice, "a manager"};

    // The step that adds most to the chain's income for its price: one that relieves the slowest link. When
    // two links are about as slow, no single step lifts the chain, so a step of either counts what it adds to
    // its own link. A step it can pay now is taken when it is worth a third of the best one to save for.
    const auto [slowestFlow, fastestFlow] = std::minmax(
        {LinkFlow(factory, Link::Conveyors), LinkFlow(factory, Link::Loaders), LinkFlow(factory, Link::Trucks)});
    const SeenObject* best = nullptr;
    double bestWorth = 0;
    const SeenObject* affordable = nullptr;
    double affordableWorth = 0;
    for (const auto& object : factory.objects) {
        if (object.link == Link::Rooms || !CanStep(object)) continue;
        double gain = object.incomeAfter - factory.income;
        if (LinkFlow(factory, object.link) <= slowestFlow * 1.05)
            gain = std::max(gain, std::min(object.nextFlow - object.flow, fastestFlow - slowestFlow));
        const double worth = Worth(object, gain);
        if (worth <= 0) continue;
        if (!best || worth > bestWorth) {
            best = &object;
            bestWorth = worth;
        }
        if (object.price <= factory.dollars && object.energy <= factory.freeEnergy &&
            (!affordable || worth > affordableWorth)) {
            affordable = &object;
            affordableWorth = worth;
        }
    }
    // Two links can hold each other back (a truck leaves with what one loader brings), so the cheapest steps
    // of two links together may lift the chain where neither does alone: then the cheaper goes first.
    if (factory.incomeWith) {
        std::vector<const SeenObject*> cheapest;
        for (Link link : {Link::Conveyors, Link::Loaders, Link::Trucks}) {
            const SeenObject* step = nullptr;
            for (const auto& object : factory.objects)
                if (object.link == link && CanStep(object) && (!step || object.price < step->price)) step = &object;
            if (step) cheapest.push_back(step);
        }
        for (std::size_t a = 0; a < cheapest.size(); ++a) {
            for (std::size_t b = a + 1; b < cheapest.size(); ++b) {
                const double gain = factory.incomeWith({cheapest[a]->id, cheapest[b]->id}) - factory.income;
                const double worth = gain / (cheapest[a]->price + cheapest[b]->price);
                if (worth <= bestWorth) continue;
                best = cheapest[a]->price <= cheapest[b]->price ? cheapest[a] : cheapest[b];
                bestWorth = worth;
                if (best->price <= factory.dollars && best->energy <= factory.freeEnergy) {
                    affordable = best;
                    affordableWorth = worth;
                }
            }
        }
    }
    if (affordable && affordableWorth * 3 >= bestWorth) {
        best = affordable;
        bestWorth = affordableWorth;
    }
    // When no single step does (two links equally slow), the slowest link that can still grow.
    std::vector<Link> links{Link::Conveyors, Link::Loaders, Link::Trucks};
    std::ranges::sort(links, [&](Link a, Link b) { return LinkFlow(factory, a) < LinkFlow(factory, b); });
    for (Link link : links) {
        if (best) break;
        for (const auto& object : factory.objects) {
            if (object.link != link || !CanStep(object)) continue;
            const double worth = Worth(object, object.nextFlow - object.flow);
            if (!best || worth > bestWorth) {
                best = &object;
                bestWorth = worth;
            }
        }
    }

    // Marketing multiplies all the income: worth its price when it adds more a dollar than the best step.
    if (const auto* marketing = factory.Find(RoomId::Marketing); marketing && CanStep(*marketing)) {
        const double gain = factory.income * (marketing->nextFlow - marketing->flow);
        if (!best || Worth(*marketing, gain) > bestWorth * (marketing->price <= factory.dollars ? 1 : 3))
            best = marketing;
    }
    // With the chain at the top, the power room is all that is left to raise.
    if (const auto* power = factory.Find(RoomId::PowerRoom); !best && power && CanStep(*power)) best = power;
    if (!best) return {Intent::Kind::Wait, RoomId::None, 0, "nothing left to buy here"};

    std::string reason =
        best->id == ObjectId(RoomId::Marketing) ? "marketing" : std::string("slowest link: ") + ToString(links.front());
    if (best->energy > factory.freeEnergy) {
        const auto* power = factory.Find(RoomId::PowerRoom);
        if (power && CanStep(*power)) {
            best = power;
            reason = "energy for " + reason;
        }
    }
    const auto kind = best->price <= factory.dollars ? Intent::Kind::Buy : Intent::Kind::Wait;
    return {kind, best->id, best->price, reason};
}

std::optional<PlayerKind> ParsePlayerKind(const std::string& name) {
    if (name.empty() || name == "careful") return PlayerKind::Careful;
    if (name == "lopsided") return PlayerKind::Lopsided;
    if (name == "energy-hog") return PlayerKind::EnergyHog;
    if (name == "skipper") return PlayerKind::Skipper;
    return std::nullopt;
}

Intent DecideAs(PlayerKind kind, const SeenFactory& factory) {
    constexpr double CarelessSeconds = 1800;
    // The first chain is the opening tutorial's: every player has it.
    const bool chained = std::ranges::all_of(
        std::array<ObjectId, 3>{ConveyorId::Conveyor1, LoaderId::Loader1, TruckId::Truck1}, [&](const ObjectId& id) {
            const auto* object = factory.Find(id);
            return object && object->level > 0;
        });
    if (!chained || factory.played >= CarelessSeconds) return Decide(factory);
    if (kind == PlayerKind::Lopsided) {
        // Everything on the one object that once stalled the factory: the first truck.
        const auto* truck = factory.Find(TruckId::Truck1);
        if (!truck || !CanStep(*truck)) return Decide(factory);
        const auto intentKind = truck->price <= factory.dollars ? Intent::Kind::Buy : Intent::Kind::Wait;
        return {intentKind, truck->id, truck->price, "everything on the first truck"};
    }
    if (kind == PlayerKind::EnergyHog) {
        // The cheapest step it can pay while the energy lasts, whatever it adds; the power room only when the
        // energy has run out for every step it could pay.
        if (Intent first = Decide(factory); first.kind == Intent::Kind::MoveOn || first.kind == Intent::Kind::Hire)
            return first;
        const SeenObject* cheapest = nullptr;
        bool starved = false;
        for (const auto& object : factory.objects) {
            if (object.id == ObjectId(RoomId::PowerRoom) || !CanStep(object) || object.price > factory.dollars)
                continue;
            if (object.energy > factory.freeEnergy) {
                starved = true;
                continue;
            }
            if (!cheapest || object.price < cheapest->price) cheapest = &object;
        }
        if (cheapest) return {Intent::Kind::Buy, cheapest->id, cheapest->price, "the cheapest step"};
        const auto* power = factory.Find(RoomId::PowerRoom);
        if (starved && power && CanStep(*power))
            return {power->price <= factory.dollars ? Intent::Kind::Buy : Intent::Kind::Wait, power->id, power->price,
                    "out of energy"};
        return Decide(factory);
    }
    return Decide(factory);
}
