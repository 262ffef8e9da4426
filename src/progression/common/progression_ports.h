#pragma once

#include "core/big_amount.h"
#include "core/ids/level_ids.h"
#include "engine/reactive/subscription.h"

// What the progression services need of pieces that are not built yet or that tests stand in for, each as the
// few calls they make. The location's installer implements them over the real services.

class Node;
class TutorialTargetView;

/// The location's economy as the offline timers use it (`EconomyOperationsManager`).
class IIncomeCalculator {
public:
    virtual ~IIncomeCalculator() = default;
    virtual BigAmount CalculateOfflineIncome(double minutes) const = 0;
    virtual BigAmount CalculateIdleIncome(GameLevelId level) const = 0;
    virtual double GetIncomeMultiplierForLevel(GameLevelId level) const = 0;
};

/// The pooled hand pointers over the marked controls of the screens.
class IHandPointers {
public:
    virtual ~IHandPointers() = default;
    /// A hand over the control that follows it; dropping the token takes the hand back to its pool.
    virtual Subscription SpawnOn(TutorialTargetView& view) = 0;
    /// A hand over a point of the scene that stays over it as the camera moves, drawn over the main screen and
    /// under every popup, so that it never seems to point at a popup's control.
    virtual Subscription SpawnOver(const Node& point) = 0;
};
