#pragma once

#include "data/state/game_enums.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"
#include "ui/screens/event_popup/event_screens.h"

class ActiveEventPopupView;
struct ActiveEventPopupViewInfo;

/// An answered event while its bonus runs. The ad adds ten minutes to a positive event and its effects, and
/// ends a negative one at once; during the events tutorial it is free.
class ActiveEventPopupPresenter final : public ScreenPresenter {
public:
    static constexpr int ExtensionSeconds = 600;  // the events data shortens it in test builds

    explicit ActiveEventPopupPresenter(EventScreensServices& services) : _services(services) {}

    void OnAwake() override;
    void ConfigureView(const ActiveEventPopupViewInfo& viewInfo);
    /// The event the popup shows.
    EventId ShownEventId() const { return _eventId; }

private:
    void OnWatch();
    void GiveReward();
    void Reconfigure();
    void CloseUnlessTutorial();

    EventScreensServices& _services;
    ActiveEventPopupView* _view = nullptr;
    EventId _eventId = EventId::None;
    bool _isPositive = false;
    Subscription _stepsListener;   // the events tutorial's steps, while it runs
    Subscription _tutorialFinish;  // ends the steps listener
    Subscriptions _subscriptions;
};
