#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>
#include "core/activation/activatable.h"

#include "core/big_amount.h"
#include "core/ids/object_ids.h"
#include "engine/reactive/subscription.h"
#include "progression/common/production_objects.h"
#include "progression/common/progression_ports.h"

class CityCoordinatorView;
class GameFlowObjectDataProxy;
class LevelsDataProxy;
class PassiveArrowView;
class TutorialDataProxy;
class WalletDataProxy;

/// Once the first tutorial is over, nudges the player towards spending: at a change of the dollar balance,
/// at most once per cool-down, an arrow shows for a while over the room of the cheapest affordable purchase
/// (or else upgrade). When that object's buy button comes up, a hand on it takes the arrow's place.
class PassivePointersSystem final : public ISceneActivatable {
public:
    static constexpr double PointerActiveSecondsDuration = 30;
    static constexpr std::int64_t PointerCooldownSecondsDelay = 120;  // UTC seconds after the last hide

    struct Dependencies {
        PassiveArrowView& arrow;
        const CityCoordinatorView& city;
        LevelsDataProxy& levels;
        TutorialDataProxy& tutorials;
        IHandPointers& hands;
        WalletDataProxy& wallet;
        ProductionObjects objects;
    };

    /// A candidate and its dollar price, cheapest first.
    using Candidates = std::vector<std::pair<ObjectId, BigAmount>>;

    explicit PassivePointersSystem(Dependencies dependencies) : _d(dependencies) {}

    void Initialize();
    int ActivationPriority() const override { return 0; }
    void Activate() override;
    void Dispose();

    void AddPurchasableObject(const ObjectId& id, const BigAmount& price) { Add(_objectsToPurchase, id, price); }
    void AddUpdatableObject(const ObjectId& id, const BigAmount& price) { Add(_objectsToUpgrade, id, price); }
    void TryToShowPointer();
    void ClearAllPointers();
    void HideArrowPointer();

    const Candidates& ObjectsToPurchase() const { return _objectsToPurchase; }
    const Candidates& ObjectsToUpgrade() const { return _objectsToUpgrade; }
    bool HasHand() const { return _handPointer.IsActive(); }

private:
    static void Add(Candidates& candidates, const ObjectId& id, const BigAmount& price);
    static void Remove(Candidates& candidates, const ObjectId& id);
    template <class Group>
    void Follow(Group& group);
    template <class Group>
    void FollowPurchase(Group& group, GameFlowObjectDataProxy& object);
    void FollowUpgrades(GameFlowObjectDataProxy& object);
    void StartListening();
    void OnHandTargetShown(TutorialTargetView& view, const ObjectId& target);
    static bool IsTarget(const TutorialTargetView& view, const ObjectId& target);

    Dependencies _d;
    Candidates _objectsToPurchase;
    Candidates _objectsToUpgrade;
    std::int64_t _lastPointerTime = 0;  // 0 at start, so that the first arrow waits for no cool-down
    Subscription _handPointer;
    Subscription _hideTimer;
    Subscription _uiShowListener;
    Subscription _uiHideListener;
    Subscription _delayedPointer;
    Subscription _delayedClear;
    std::map<ObjectId, Subscription> _follows;  // each object's wait for its purchase, unlock or next level
    Subscriptions _subscriptions;
};
