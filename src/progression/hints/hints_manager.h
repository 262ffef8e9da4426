#pragma once

#include <optional>

#include "core/ids/object_ids.h"
#include "engine/reactive/subscription.h"
#include "progression/common/production_objects.h"
#include "ui/framework/navigation/screen_navigation.h"

class CamerasDataProxy;
class EventsController;
class LevelsDataProxy;
class TasksDataProxy;

/// The go button of a task card: closes the popups and opens the room that serves the task (through the
/// camera, which opens a room it is sent to as a tap would), the manager popup of its object, or the waiting
/// event. Every object a task names has a room, so a hint needs no hand.
class HintsManager {
public:
    struct Dependencies {
        TasksDataProxy& tasks;
        CamerasDataProxy& cameras;
        EventsController& events;
        IScreenNavigation& screens;
        LevelsDataProxy& levels;
        ProductionObjects objects;
    };

    explicit HintsManager(Dependencies dependencies) : _d(dependencies) {}

    void Initialize();
    void Dispose();

    void GoToTaskTarget(int index);
    void ShowGoToHint(const std::optional<ObjectId>& objectToFocus, bool isManager);

private:
    /// The first object of a hire task that has no manager yet, or none.
    std::optional<ObjectId> FirstObjectWithoutManager(int index) const;

    Dependencies _d;
    Subscription _goToTaskTarget;
};
