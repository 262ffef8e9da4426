#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string>

#include "core/big_amount.h"
#include "core/constants/screen_name.h"
#include "core/ids/currency.h"
#include "core/ids/level_ids.h"
#include "core/ids/object_ids.h"
#include "data/balances/tutorial_data.h"
#include "engine/reactive/subject.h"

// What the factory asks of the tutorials, tasks, screens and coins built above it. Each side depends only on
// these few calls: the factory calls them, and the services that implement them live on the floors above.

/// The running tutorial as far as factory objects care: whether a step lets an object be used, and the
/// interactions the steps wait for. With no tutorial everything is allowed.
class ITutorialGate {
public:
    virtual ~ITutorialGate() = default;
    virtual bool IsAnyActiveTutorial() const = 0;
    /// Whether the current step lets the player use the object; true while no step runs.
    virtual bool IsAccessibleByStep(const ObjectId& object) const = 0;
    virtual void TrackInteraction(TutorialAction action, const ObjectId& object) = 0;
    virtual const Subject<bool>& TutorialFinished() const = 0;
};

/// The counted actions of short tasks: the factory reports its deliveries.
class IGameActions {
public:
    virtual ~IGameActions() = default;
    virtual void CompleteDelivery(GameLevelId level) = 0;
};

/// Coins that fly to the counter: the amount is pending in the wallet at once and credited as they land.
class IFlyingItems {
public:
    virtual ~IFlyingItems() = default;
    virtual void AddDollars(const BigAmount& amount, EarnSource source, glm::vec2 screenStart, bool worldSpace) = 0;
};

/// Floating texts over the factory, such as a product's price.
class IToasts {
public:
    virtual ~IToasts() = default;
    virtual void Show(const std::string& text, glm::vec3 worldPosition) = 0;
};
