#pragma once

#include <any>
#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "core/big_amount.h"
#include "core/constants/screen_name.h"
#include "core/ids/level_ids.h"
#include "core/ids/object_ids.h"
#include "data/balances/tutorial_data.h"
#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"

// What the progression services need of the screens, the factory's economy and the scene, each as the few
// calls they make. The location's installer implements them over the real services.

class ICameraFocusTarget;
class TutorialTargetView;

/// One request to the screen system: close the popups above the main screen (and the toasts when asked),
/// then show a screen with its extra data, queued behind the open popup when delayed.
struct ScreenRequest {
    std::optional<ScreenName> show;
    std::any extraData;
    bool closeNonRoot = true;
    bool closeToasts = false;
    bool delayed = false;
};

class IScreens {
public:
    virtual ~IScreens() = default;
    virtual void Execute(ScreenRequest request) = 0;
    virtual bool IsScreenActive(ScreenName screen) const = 0;
    /// Raised for every screen about to be shown.
    virtual const Subject<ScreenName>& ScreenShowing() const = 0;
};

/// The location's economy as the offline timers use it.
class IIncomeCalculator {
public:
    virtual ~IIncomeCalculator() = default;
    virtual BigAmount CalculateOfflineIncome(double minutes) const = 0;
    virtual BigAmount CalculateIdleIncome(GameLevelId level) const = 0;
    virtual double GetIncomeMultiplierForLevel(GameLevelId level) const = 0;
};

/// A scene object the camera can show and a hand can point at.
struct SceneTarget {
    ICameraFocusTarget* target = nullptr;
    glm::vec3 pointerPosition{0};  // where a hand or arrow stands over it, in world units
};

/// The scene's registry of focus targets (the city coordinator's).
class ISceneTargets {
public:
    virtual ~ISceneTargets() = default;
    /// The target registered under the object; `product` asks for the product running on a conveyor's line.
    virtual std::optional<SceneTarget> Find(const ObjectId& id, bool product = false) const = 0;
};

/// What a marked control of the screens stands for: its kind of button and the object it acts on.
struct UiTargetInfo {
    UiTargetId targetId = UiTargetId::None;
    std::optional<ObjectId> data;
};

/// The pooled hand pointers over the marked controls of the screens.
class IHandPointers {
public:
    virtual ~IHandPointers() = default;
    virtual UiTargetInfo Describe(const TutorialTargetView& view) const = 0;
    /// A hand over the control that follows it; dropping the token takes the hand back to its pool.
    virtual Subscription SpawnOn(TutorialTargetView& view) = 0;
};
