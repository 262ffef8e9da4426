/*
 * Keeps two price-sorted lists, objects to buy and objects to upgrade, and points the player at
 * one that the dollar balance covers. The Follow methods move each object through its stages, from
 * locked to purchasable to upgradable, until it reaches the top level. Balance changes lead to
 * TryToShowPointer, which puts the arrow over a room and waits for the object's button to appear.
 * OnHandTargetShown then swaps the arrow for a hand, and ClearAllPointers ends the hint.
 */
#include "progression/pointers/passive_pointers_system.h"

#include <algorithm>

#include "data/proxies/conveyors_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/loaders_data_proxy.h"
#include "data/proxies/rooms_data_proxy.h"
#include "data/proxies/truck_parkings_data_proxy.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "factory/city/city_coordinator_view.h"
#include "progression/pointers/passive_arrow_view.h"
#include "ui/framework/tutorial/tutorial_target_view.h"

void PassivePointersSystem::Initialize() {
    Follow(_d.objects.conveyors);
    Follow(_d.objects.loaders);
    Follow(_d.objects.trucks);
    Follow(_d.objects.rooms);
    _d.arrow.HidePointer();
}

void PassivePointersSystem::Activate() {
    // The lists fill from Initialize on, but the balance is not listened to until the first
    // tutorial is finished.
    if (_d.tutorials.IsTutorialFinished(TutorialScenarioId::FirstTutorial)) {
        StartListening();
        return;
    }
    _subscriptions += _d.tutorials.TutorialFinished().Subscribe([this](const TutorialScenarioId& id) {
        if (id == TutorialScenarioId::FirstTutorial) StartListening();
    });
}

void PassivePointersSystem::Dispose() {
    ClearAllPointers();
    _delayedPointer.Cancel();
    _delayedClear.Cancel();
    _follows.clear();
    _subscriptions.Clear();
}

void PassivePointersSystem::StartListening() {
    _subscriptions += _d.wallet.DollarsBalance().Subscribe([this](const BigAmount&) {
        // Several changes within a frame make one attempt.
        _delayedPointer = Time::NextFrame([this] { TryToShowPointer(); });
    });
}

template <class Group>
void PassivePointersSystem::Follow(Group& group) {
    for (auto* object : group.GetObjectsData(_d.levels.CurrentGameLevel())) {
        if (object->Level().Value() >= GameFlowObjectDataProxy::MaxLevel) continue;
        if (object->IsUnlocked()) {
            if (object->IsPurchased()) {
                FollowUpgrades(*object);
            } else {
                FollowPurchase(group, *object);
            }
            continue;
        }
        // The map holds one subscription per object, so each new stage replaces the wait of the
        // stage before.
        _follows[object->BelongId()] =
            object->Unlocked().Subscribe([this, &group, object](const ObjectId&) { FollowPurchase(group, *object); });
    }
}

template <class Group>
void PassivePointersSystem::FollowPurchase(Group& group, GameFlowObjectDataProxy& object) {
    const ObjectId id = object.BelongId();
    const BigAmount price = object.GetUpgradePrice(1).price;
    if (price.IsZero()) {
        _follows.erase(id);  // a free object is never pointed at, before or after it is bought
        return;
    }
    AddPurchasableObject(id, price);
    _follows[id] = group.NewObjectPurchased().Subscribe([this, id, &object](const GameLevelId&, auto* const& bought) {
        // The group reports a purchase of any of its objects, so the others are filtered out by
        // id.
        if (bought->BelongId() != id) return;
        Remove(_objectsToPurchase, id);
        FollowUpgrades(object);
    });
}

void PassivePointersSystem::FollowUpgrades(GameFlowObjectDataProxy& object) {
    const ObjectId id = object.BelongId();
    const int level = object.Level().Value();
    if (level >= GameFlowObjectDataProxy::MaxLevel) {
        _follows.erase(id);
        return;
    }
    // The entry carries the price of the next level: an object at level 3 is listed at the price
    // of level 4.
    AddUpdatableObject(id, object.GetUpgradePrice(level + 1).price);
    _follows[id] = object.Upgraded().Subscribe([this, id, &object](GameFlowObjectDataProxy* const&) {
        // The entry with the old price goes before FollowUpgrades adds the next one, which keeps a
        // single entry per object. At the top level nothing is added and the wait is erased.
        Remove(_objectsToUpgrade, id);
        FollowUpgrades(object);
    });
}

void PassivePointersSystem::Add(Candidates& candidates, const ObjectId& id, const BigAmount& price) {
    candidates.emplace_back(id, price);
    // TryToShowPointer depends on this order to find the cheapest candidate first. Equal prices
    // keep the order in which they were added.
    std::ranges::stable_sort(candidates, [](const auto& a, const auto& b) { return a.second < b.second; });
}

void PassivePointersSystem::Remove(Candidates& candidates, const ObjectId& id) {
    std::erase_if(candidates, [&](const auto& candidate) { return candidate.first == id; });
}

void PassivePointersSystem::TryToShowPointer() {
    if (_d.tutorials.HasActiveTutorial() || _d.arrow.IsVisible()) return;
    // The cool-down runs from the last hide, not from the last show. After a hide at second 1000,
    // an attempt at 1119 is refused and one at 1120 goes through.
    if (Time::UtcNow() - _lastPointerTime < PointerCooldownSecondsDelay) return;
    const BigAmount dollars = _d.wallet.DollarsBalance().Value();
    auto affordable = [&](const Candidates& candidates) {
        return std::ranges::find_if(candidates, [&](const auto& candidate) { return candidate.second <= dollars; });
    };
    std::optional<ObjectId> target;
    // Any affordable purchase beats a cheaper upgrade: with 100 dollars, a purchase at 90 wins
    // over an upgrade at 10. Upgrades are looked at only when no purchase is affordable.
    if (auto found = affordable(_objectsToPurchase); found != _objectsToPurchase.end()) {
        target = found->first;
    } else if (auto upgrade = affordable(_objectsToUpgrade); upgrade != _objectsToUpgrade.end()) {
        target = upgrade->first;
    }
    if (!target) return;
    const RoomId room = RoomOf(*target);
    auto* focus = _d.city.GetObjectPosition(FocusableObjectInfo{.Id = room});
    // Leaving here does not touch the cool-down, so the next balance change may try again.
    if (!focus) {
        Log::Error("No position for {}", room);
        return;
    }
    _d.arrow.ShowPointer(focus->AutoTargetPosition().WorldPosition());
    _hideTimer = Time::After(PointerActiveSecondsDuration, [this] { ClearAllPointers(); });
    // The arrow marks the room, while this listener waits for the button of the chosen object
    // itself. If the button does not come up in time, the hide timer clears both.
    _uiShowListener = _d.tutorials.RememberUiViews().Subscribe([this, id = *target](TutorialTargetView* const& view) {
        if (view && IsTarget(*view, id)) OnHandTargetShown(*view, id);
    });
    Log::Info("Show pointer on {}", ToString(*target));
}

bool PassivePointersSystem::IsTarget(const TutorialTargetView& view, const ObjectId& target) {
    // The button id alone is not enough, since it is the same for different objects; the view's
    // data tells which object it belongs to.
    return view.TargetId == UiTargetId::SoftBuyOrUpgradeButton && view.Data == target;
}

void PassivePointersSystem::OnHandTargetShown(TutorialTargetView& view, const ObjectId& target) {
    // This also cancels the arrow's hide timer, which would otherwise take the hand away while the
    // button is still on screen.
    HideArrowPointer();
    _uiShowListener.Cancel();
    // The room the arrow led to can begin a lesson (the power room's), whose own hand is the only one to follow.
    if (_d.tutorials.HasActiveTutorial()) return;
    _handPointer = _d.hands.SpawnOn(view);
    if (target == ObjectId(ConveyorId::Conveyor4) || target == ObjectId(ConveyorId::Conveyor5)) {
        _d.tutorials.TryScrollBottom();
    }
    _uiHideListener = _d.tutorials.RemoveUiViews().Subscribe([this, target](TutorialTargetView* const& gone) {
        if (!gone || !IsTarget(*gone, target)) return;
        _uiHideListener.Cancel();
        _delayedClear = Time::NextFrame([this] { ClearAllPointers(); });
    });
}

void PassivePointersSystem::HideArrowPointer() {
    _hideTimer.Cancel();
    // The time is stamped even when the arrow is already hidden. If the hand is cleared 40 seconds
    // after it replaced the arrow, the cool-down starts over from that clear.
    _lastPointerTime = Time::UtcNow();
    _d.arrow.HidePointer();
}

void PassivePointersSystem::ClearAllPointers() {
    HideArrowPointer();
    _uiShowListener.Cancel();
    _uiHideListener.Cancel();
    _handPointer.Cancel();  // back to its pool; a later clear cannot touch a hand handed to someone else
}
