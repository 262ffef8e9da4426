#pragma once

#include <vector>

#include "data/balances/tutorial_data.h"
#include "economy/operations/economy_operations_manager.h"
#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/handle.h"
#include "progression/common/progression_ports.h"
#include "progression/tutorials/tutorial_views.h"
#include "ui/screens/hand_pointer/hand_pointer_view.h"

class CamerasDataProxy;
class CityCoordinatorView;
class TutorialDataProxy;
class TutorialOverlayPresenter;

/// The location's economy as the offline timers ask about it.
class EconomyIncome final : public IIncomeCalculator {
public:
    explicit EconomyIncome(const EconomyOperationsManager& economy) : _economy(economy) {}

    BigAmount CalculateOfflineIncome(double minutes) const override { return _economy.CalculateOfflineIncome(minutes); }
    BigAmount CalculateIdleIncome(GameLevelId level) const override { return _economy.CalculateIdleIncome(level); }
    double GetIncomeMultiplierForLevel(GameLevelId level) const override {
        return _economy.GetIncomeMultiplierForLevel(level);
    }

private:
    const EconomyOperationsManager& _economy;
};

/// Hands from the run-wide pool, over a marked control of the screens or over a point of the factory.
class ScreenHandPointers final : public IHandPointers {
public:
    ScreenHandPointers(HandPointersFactory& factory, CamerasDataProxy& cameras)
        : _factory(factory), _cameras(cameras) {}
    Subscription SpawnOn(TutorialTargetView& view) override;
    Subscription SpawnOver(const Node& point) override;

private:
    HandPointersFactory& _factory;
    CamerasDataProxy& _cameras;
};

/// The run-wide overlay as the tutorials drive it.
class TutorialOverlayAdapter final : public ITutorialOverlay {
public:
    explicit TutorialOverlayAdapter(TutorialOverlayPresenter& overlay);

    void ShowBackground() override;
    void ShowStep(const TutorialStepViewInfo& step) override;
    void Hide() override;
    void SetSkipVisible(bool visible) override;
    const Subject<bool>& StepFinished() const override { return _stepFinished; }
    const Subject<bool>& SkipClicked() const override { return _skipClicked; }

private:
    TutorialOverlayPresenter& _overlay;
    Subject<bool> _stepFinished;
    Subject<bool> _skipClicked;
    Subscriptions _relays;
};

/// Where a tutorial step's hands go: one per pointer entry, on the first marked control that matches it
/// (following the control), or over the factory object it names (following the camera). Hands come from the
/// run-wide pool and go back when their entry is no longer the step's.
class TutorialPointers final : public ITutorialPointers {
public:
    TutorialPointers(HandPointersFactory& factory, TutorialDataProxy& tutorial, const CityCoordinatorView& city,
                     CamerasDataProxy& cameras);
    ~TutorialPointers() override { RemoveAll(); }

    void PlaceStepPointers(const TutorialStepSo& step) override;
    void OnTargetRegistered(TutorialTargetView& view) override;
    void OnTargetUnregistered(TutorialTargetView& view) override;
    void RemoveAll() override;

private:
    struct Hand {
        Handle<HandPointerView> view;
        PointerInfo entry;
    };
    const TutorialStepSo* CurrentStep() const;
    bool IsHeld(const PointerInfo& entry) const;
    void CheckIsPointerNeeded(TutorialTargetView& view);
    static bool Matches(const PointerInfo& entry, const TutorialTargetView& view);

    HandPointersFactory& _factory;
    TutorialDataProxy& _tutorial;
    const CityCoordinatorView& _city;
    CamerasDataProxy& _cameras;
    std::vector<TutorialTargetView*> _targets;  // registered, in order
    std::vector<Hand> _hands;
    Subscriptions _spawns;  // button hands wait a frame
};
