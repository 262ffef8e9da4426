/*
 * Lets factory code reach the tutorial and game-action data through two narrow interfaces. The
 * gate forwards questions and interactions and republishes finished tutorials on its own subject,
 * while a delivery becomes one counted action. Both classes hold references, so the data proxies
 * must outlive them.
 */
#pragma once

#include "data/proxies/game_actions_listener_data_proxy.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "economy/ports/factory_services.h"

/// The tutorials as the factory's objects ask about them.
class TutorialGate : public ITutorialGate {
public:
    explicit TutorialGate(TutorialDataProxy& tutorial);

    bool IsAnyActiveTutorial() const override { return _tutorial.HasActiveTutorial(); }
    bool IsAccessibleByStep(const ObjectId& object) const override { return _tutorial.IsAccessibleByStep(object); }
    void TrackInteraction(TutorialAction action, const ObjectId& object) override;
    const Subject<bool>& TutorialFinished() const override { return _finished; }

private:
    TutorialDataProxy& _tutorial;
    Subject<bool> _finished;
    // Declared after _finished, so it is destroyed before the subject its handler publishes to.
    Subscription _relay;
};

/// Deliveries counted as game actions, for the short tasks.
class DeliveryActions : public IGameActions {
public:
    explicit DeliveryActions(GameActionsListenerDataProxy& actions) : _actions(actions) {}

    void CompleteDelivery(GameLevelId level) override {
        _actions.PerformActions(level,
                                {GameActionData{.GameActionType = TaskAction::CompleteDelivery, .LargeAmount = 1}});
    }

private:
    GameActionsListenerDataProxy& _actions;
};
