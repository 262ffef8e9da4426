#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "autoplay_policy.h"

class GameBalances;

/// A quick model of the economy for tuning the designer data: the real curves of `GameBalances`, with the
/// factory's flows estimated as the reference player sees them instead of driven by the scene, so that a
/// day of play takes a fraction of a second. It knows the chain, energy, managers, the marketing room,
/// experience, player levels with their unlocks and rewards, and the locations; it leaves out tasks,
/// contracts, events and the idle income of the locations behind, which the real game adds on top.
class EconomyModel {
public:
    explicit EconomyModel(const GameBalances& balances);

    SeenFactory See() const;
    /// Pays for the intent and carries it out; a `Wait` does nothing. Calls `onChange` for what it bought.
    void Apply(const Intent& intent);
    /// Lets `seconds` of play pass: the income lands in the wallet.
    void Advance(double seconds);

    double Played() const { return _played; }
    double Dollars() const { return _dollars; }
    double Gold() const { return _gold; }
    int PlayerLevel() const { return _playerLevel; }
    GameLevelId Location() const { return _location; }
    /// Whether every object and room of the last location is at level 500.
    bool AllAtTop() const;
    /// Dollars a second now, with marketing and reputation.
    double Income() const;
    /// The dollars an ad's instant cash pays now.
    double InstantCash() const;
    /// The gold bars the next location costs now: fewer as this one reaches the auto-upgrade list's milestones.
    double NextLocationGold() const;
    /// Whether the player level opens the next location already.
    bool NextLocationOffered() const { return _offered.has_value(); }
    /// The dollars a gold bar stands for now.
    double GoldBar() const;
    /// The dollars of a full absence: the most minutes the game counts, at the offline rate.
    double FullAbsence() const;

    /// Told of each purchase (`what` is "Level1 Conveyor2 3" for a level, "... manager", "player level 4",
    /// "location Level2").
    std::function<void(const std::string& what)> onChange;

private:
    struct Owned : OwnedObject {
        bool unlocked = false;
    };
    using Objects = std::map<ObjectId, Owned>;

    void Unlock(int playerLevel);
    void AddExperience(std::int64_t experience);
    void RaiseGoldBarPrice();
    /// The current location's chain, or what it would be after one more level of each of `stepped`.
    ChainFlows Chain(const std::vector<ObjectId>& stepped = {}) const;
    double MarketingMultiplier() const;
    void Tell(const std::string& what) const {
        if (onChange) onChange(what);
    }

    const GameBalances& _balances;
    double _played = 0;
    double _dollars = 0;
    double _gold = 0;
    double _usedEnergy = 0;
    double _availableEnergy = 0;
    double _highestPrice = 0;  // of the gold bar's price, which never falls
    int _playerLevel = 1;
    std::int64_t _experience = 0;
    GameLevelId _location = GameLevelId::Level1;
    std::optional<GameLevelId> _offered;  // the next location, once the player level opens it
    std::map<GameLevelId, Objects> _objects;
};
