#pragma once

#include <optional>
#include "core/activation/activatable.h"

#include "core/ids/level_ids.h"
#include "core/ids/object_ids.h"
#include "data/balances/tutorial_data.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subscription.h"
#include "progression/common/production_objects.h"
#include "progression/tutorials/tutorial_views.h"
#include "ui/framework/navigation/screen_navigation.h"

class CamerasDataProxy;
class CityCoordinatorView;
class ICameraFocusTarget;
class GameActionsListenerDataProxy;
class GameBalances;
class LevelsDataProxy;
class PlayerLevelDataProxy;
class TutorialDataProxy;

/// What a step shows of one of its objects: a step that waits for a conveyor's work shows the product on
/// the line, the others the object itself. None when nothing is registered under the key.
ICameraFocusTarget* FocusTarget(const CityCoordinatorView& city, const TutorialStepSo& step, const ObjectId& object);

/// Runs the scripted tutorials of a location: enters each step (overlay, analytics, timer, screens, camera,
/// hands), turns reported interactions into finished steps, starts the two opening scenarios on the first
/// location and pays what a scenario gives when it ends. The progress itself lives in `TutorialDataProxy`.
class TutorialsController final : public ISceneActivatable {
public:
    struct Dependencies {
        CamerasDataProxy& cameras;
        const CityCoordinatorView& city;
        GameActionsListenerDataProxy& actions;
        LevelsDataProxy& levels;
        ITutorialOverlay& overlay;
        ITutorialPointers& pointers;
        IScreenNavigation& screens;
        const GameBalances& balances;
        TutorialDataProxy& tutorials;
        PlayerLevelDataProxy& playerLevel;
        ProductionObjects objects;
    };

    explicit TutorialsController(Dependencies dependencies) : _d(dependencies) {}

    void Initialize();
    int ActivationPriority() const override { return 0; }
    void Activate() override;
    void Dispose();

    const Property<bool>& IsAnyActiveTutorial() const;

private:
    void OnInteraction(TutorialAction action, const InteractionData& data);
    void EnterStep(const TutorialStepSo& step);
    void FocusCamera(const TutorialStepSo& step);
    void FixStep(const TutorialStepSo& step);
    void OnTutorialFinished(TutorialScenarioId id);
    void TryAutoPurchaseRequiredObjects(GameLevelId level);
    bool FirstObjectsHaveManagers() const;
    void StartAfterFirstTutorial();
    void Report(GameLevelId level, TaskAction kind, int amount, const ObjectId& object, bool track);

    Dependencies _d;
    Subscription _stepTimer;       // the running timer step's delay
    Subscriptions _subscriptions;  // last, so that it ends first
};
