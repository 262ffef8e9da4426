#pragma once

#include <optional>

#include "core/ids/object_ids.h"
#include "engine/reactive/subscription.h"
#include "progression/common/production_objects.h"
#include "ui/framework/navigation/screen_navigation.h"

class CamerasDataProxy;
class CityCoordinatorView;
class EventsController;
class IHandPointers;
class LevelsDataProxy;
class TasksDataProxy;

/// The go button of a task card: closes the popups and opens the room that serves the task (through the
/// camera, which moves to a room it is sent to and opens it as a tap would), the manager popup of its object,
/// or the waiting event. A hint that goes to an object also puts a hand over it in the factory for
/// `HandSeconds`, drawn under the popups: it shows where the object is once its popup closes, or when its room
/// cannot open yet. A hint points at no control of a popup.
class HintsManager {
public:
    static constexpr double HandSeconds = 5;

    struct Dependencies {
        TasksDataProxy& tasks;
        CamerasDataProxy& cameras;
        EventsController& events;
        IScreenNavigation& screens;
        const CityCoordinatorView& city;
        IHandPointers& hands;
        LevelsDataProxy& levels;
        ProductionObjects objects;
    };

    explicit HintsManager(Dependencies dependencies) : _d(dependencies) {}

    void Initialize();
    /// Takes back the hand of the last hint; the scene ends.
    void Dispose();

    void GoToTaskTarget(int index);
    void ShowGoToHint(const std::optional<ObjectId>& objectToFocus, bool isManager);

private:
    /// The first object of a hire task that has no manager yet, or none.
    std::optional<ObjectId> FirstObjectWithoutManager(int index) const;
    void ShowHand(const ObjectId& object);
    void HideHand();

    Dependencies _d;
    Subscription _goToTaskTarget;
    Subscription _pointerHideTimer;
    Subscription _hand;
};
