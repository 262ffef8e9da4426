#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ids/level_ids.h"
#include "core/ids/object_ids.h"

class GameBalances;

// The reference player's mind: what it sees of the factory, and what it does next. It sees only what the
// game shows a player (prices, levels, the cards' figures) and decides without touching anything; the hands
// that carry a decision out live elsewhere, over the real game or over the quick model of the economy.

/// The three links of the chain that an object belongs to, and the rooms beside it.
enum class Link { Conveyors, Loaders, Trucks, Rooms };

/// One object of the current location as its card shows it.
struct SeenObject {
    ObjectId id;
    Link link = Link::Rooms;
    bool offered = false;  // unlocked, and its predecessor bought: its card can be bought or upgraded
    int level = 0;         // 0 = not bought
    bool hasManager = false;
    double price = 0;   // dollars of the next step: purchase or next level
    double energy = 0;  // energy of the next step
    double managerPrice = 0;
    double flow = 0;         // dollars a second it can move now; of the marketing room, its income multiplier
    double nextFlow = 0;     // and after its next step
    double incomeAfter = 0;  // the chain's dollars a second after its next step
};

/// What the player sees on the screen now.
struct SeenFactory {
    double played = 0;  // seconds of play
    double dollars = 0;
    double freeEnergy = 0;
    double income = 0;  // dollars a second the chain moves now, before marketing
    GameLevelId location = GameLevelId::Level1;
    std::optional<double> nextLocationPrice;  // the next location's dollar price, once the player level opens it
    double nextLocationStart = 0;             // dollars of the next location's first conveyor, loader and truck
    std::vector<SeenObject> objects;
    /// The chain's dollars a second after one more level of each of these, as the player reckons it.
    std::function<double(const std::vector<ObjectId>&)> incomeWith;

    const SeenObject* Find(const ObjectId& id) const;
};

/// What the player does next.
struct Intent {
    enum class Kind { Wait, Buy, Hire, MoveOn };
    Kind kind = Kind::Wait;
    ObjectId id;         // of Buy (purchase or one level), Hire; of Wait, what the player saves for
    double price = 0;    // dollars it costs; of Wait, what is still missing is price - dollars
    std::string reason;  // for the log: why this one
};

/// The reference player: moves on when it can pay the next location in dollars and its first chain (and saves for them
/// once they are within five minutes of income), hires a manager as
/// soon as it can, and otherwise buys the step that adds most to the slowest of the three links for its price, raising
/// the power room first when that step needs more energy than is free.
Intent Decide(const SeenFactory& factory);

/// The players the game must carry on for: the reference player and careless ones (docs/balance.md).
enum class PlayerKind {
    Careful,    // the reference player
    Lopsided,   // spends every dollar on the first truck for the first half hour, then plays carefully
    EnergyHog,  // buys the cheapest step it can pay, and the power room only once no step fits the energy
    Skipper,    // skips every tutorial (the running game only)
};
std::optional<PlayerKind> ParsePlayerKind(const std::string& name);
/// What a player of `kind` does next: `Decide`, but for the careless ones while they are careless.
Intent DecideAs(PlayerKind kind, const SeenFactory& factory);

/// The dollars a second that the three links can move: the sum of their bought objects' flows.
double LinkFlow(const SeenFactory& factory, Link link);

/// The level and manager of each object of a location.
struct OwnedObject {
    int level = 0;
    bool manager = false;
};
using OwnedObjects = std::map<ObjectId, OwnedObject>;

/// Share of its flow that an object without a manager gives while the player works it by hand.
constexpr double HandShare = 0.8;

/// What the chain of a location moves in a second, link by link, from the cards' figures and the trips of
/// the floor plan, measured on the running game (docs/balance.md). Its income is the slowest link's flow.
struct ChainFlows {
    std::map<ObjectId, double> objects;
    double conveyors = 0;
    double loaders = 0;
    double trucks = 0;

    double Income() const;
};
ChainFlows EstimateChain(const GameBalances& balances, GameLevelId location, const OwnedObjects& owned);
/// A truck's drive on the roads from its bay out of town and back into it, which no card shows: measured on
/// the Engine Shop (`autoplay-check` times it again), and taken for every location.
constexpr double TruckTripSeconds = 24.7;
/// A loader's round at `level`: its drive between the storages and the dock, one collect and the unload.
double LoaderRoundSeconds(const GameBalances& balances, GameLevelId location, int level,
                          LoaderId loader = LoaderId::Loader1);

/// The card of an object of `location` as the player sees it, with the chain as it is (`chain`, of `owned`).
SeenObject SeeCard(const GameBalances& balances, GameLevelId location, const ObjectId& id, const OwnedObjects& owned,
                   bool unlocked, const ChainFlows& chain);

/// What the card of an object at `level` asks for its next step: the purchase, or the next level.
struct StepPrice {
    double dollars = 0;
    double energy = 0;
};
StepPrice NextStep(const GameBalances& balances, GameLevelId location, const ObjectId& id, int level);
double ManagerPriceOf(const GameBalances& balances, GameLevelId location, const ObjectId& id);

const char* ToString(Link link);
Link LinkOf(const ObjectId& id);
