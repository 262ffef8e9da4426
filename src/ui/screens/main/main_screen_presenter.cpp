/*
 * Connects the main screen's view to the game model. OnAwake registers the targets for flying
 * rewards, subscribes the view to the model's values and turns the view's clicks into navigation
 * or a focus on a room. OnShow then catches up with the current values and follows the energy of
 * the current level. Event badges are redrawn as a whole whenever an event is added or removed,
 * and a click on one asks the model afresh for its popup's data.
 */
#include "ui/screens/main/main_screen_presenter.h"

#include <fmt/core.h>

#include "core/analytics/analytics_manager.h"
#include "data/proxies/events_data_proxy.h"
#include "engine/scene/node.h"
#include "engine/ui/image_widget.h"
#include "ui/framework/badges/badge_view.h"
#include "ui/framework/flying/screen_coordinator.h"
#include "ui/framework/navigation/screen_navigation_system.h"
#include "ui/framework/theme/theme.h"
#include "ui/screens/main/main_screen_view.h"
#include "ui/screens/main/rating_bar_view.h"

MainScreenPresenter::MainScreenPresenter(MainScreenModel& model, ScreenNavigationSystem& navigation,
                                         ScreenCoordinator& coordinator, const Theme& theme)
    : _model(model), _navigation(navigation), _coordinator(coordinator), _theme(theme) {}

void MainScreenPresenter::Open(ScreenName screen) {
    _navigation.ExecuteNavigationCommand(NavigationCommand().ShowNextScreen(screen));
}

void MainScreenPresenter::OnAwake() {
    _view = GetNode().Get<MainScreenView>();
    // The lambdas below capture this reference; it names the view component itself, so it stays
    // good after OnAwake returns, as long as the view lives.
    MainScreenView& view = *_view;
    const auto& widgets = view.GetWidgets();
    view.SetIsCheatsActive(_model.isTestMode);

    // Where flying dollars, gold and stars are to land; the coordinator keeps to the widgets
    // registered here.
    _coordinator.AddPoint(CoordinatorPoint::Dollars, widgets.dollarsTransform);
    _coordinator.AddPoint(CoordinatorPoint::Gold, widgets.goldTransform);
    _coordinator.AddPoint(CoordinatorPoint::ExperienceStar, widgets.experienceTransform);
    // Sized for exactly five stars, so the rating bar must have at least that many.
    std::array<Widget*, 5> stars{};
    for (int i = 0; i < 5; ++i) stars[i] = widgets.ratingBarView.Stars()[i];
    _coordinator.AddStars(stars);

    UseFadeTransitions();

    // Added and Removed report later changes, so events already active need this first draw.
    DrawEventBadges();
    // Ignores which event changed: the whole row is rebuilt from the model.
    const auto redraw = [this](EventId, const std::shared_ptr<ReactiveEventModel>&) { DrawEventBadges(); };
    _subscriptions.Add(_model.events.ActiveEvents().Added().Subscribe(redraw));
    _subscriptions.Add(_model.events.ActiveEvents().Removed().Subscribe(redraw));
    _subscriptions.Add(_model.events.EventStarted().Subscribe([this](const std::shared_ptr<ReactiveEventModel>& event) {
        // A bonus of zero minutes is never kept as active and has no card to show.
        auto info = _model.events.GetToastInfo(event->Id());
        if (!info) return;
        _navigation.ExecuteNavigationCommand(
            NavigationCommand().ShowNextScreen(ScreenName::EventResultsPopup).WithExtraData(*info));
    }));

    // Not tied to the screen being active, unlike the counters below, so OnShow need not repeat
    // the level.
    _subscriptions.Add(_model.playerLevel.Subscribe([&view](const PlayerLevelView& level) {
        view.SetLevel(level.level);
        view.SetExperience(level.experience, level.requiredExperience, level.isMaxLevel);
    }));
    // Counters and stars are drawn while the screen is up; a show redraws the dollars.
    _subscriptions.Add(_model.reputation.Subscribe([this, &widgets](int reputation) {
        if (GetNode().IsActive()) widgets.ratingBarView.SetRating(reputation);
    }));
    _subscriptions.Add(_model.dollars.Subscribe([this, &view](const BigAmount& amount) {
        if (GetNode().IsActive()) view.SetDollars(amount);
    }));
    _subscriptions.Add(_model.gold.Subscribe([this, &view](const BigAmount& amount) {
        if (GetNode().IsActive()) view.SetGold(amount);
    }));
    _subscriptions.Add(_model.lastSecondsIncome.Subscribe([this, &view](const BigAmount& amount) {
        if (GetNode().IsActive()) view.SetLastSecondsIncome(amount, _model.trackingSeconds());
    }));
    // Negated: the view is told true when no tutorial runs.
    _subscriptions.Add(
        _model.isAnyTutorialActive.Subscribe([&view](bool running) { view.ConfigureForTutorial(!running); }));

    _subscriptions.Add(view.LevelBarClicked.Subscribe([this] {
        // The level bar and the settings do nothing during a tutorial; the rating bar asks a
        // separate check of its own, hasActiveTutorial.
        if (!_model.isAnyTutorialActive.Value()) Open(ScreenName::LevelUpInfoPopup);
    }));
    _subscriptions.Add(view.TasksButtonClicked.Subscribe([this] { Open(ScreenName::TasksPopup); }));
    _subscriptions.Add(view.RatingBarClicked.Subscribe([this] {
        if (!_model.hasActiveTutorial()) Open(ScreenName::RatingInfoPopup);
    }));
    // These four buttons open no screen; they ask the model to focus on the room concerned.
    _subscriptions.Add(view.IncomeBoostClicked.Subscribe([this] { _model.focusOnRoom(RoomId::BankBoost); }));
    _subscriptions.Add(view.InstantCashClicked.Subscribe([this] { _model.focusOnRoom(RoomId::BankInstant); }));
    _subscriptions.Add(view.ContractsClicked.Subscribe([this] { _model.focusOnRoom(RoomId::Contracts); }));
    _subscriptions.Add(view.EnergyButtonClicked.Subscribe([this] { _model.focusOnRoom(RoomId::PowerRoom); }));
    _subscriptions.Add(view.CheatsClicked.Subscribe([this] { Open(ScreenName::CheatsPopup); }));
    _subscriptions.Add(view.LocationsClicked.Subscribe([this] { Open(ScreenName::WelcomeBackPopup); }));
    _subscriptions.Add(view.ShopClicked.Subscribe([this] { Open(ScreenName::ShopPopup); }));
    _subscriptions.Add(view.SettingsClicked.Subscribe([this] {
        if (!_model.isAnyTutorialActive.Value()) Open(ScreenName::SettingsPopup);
    }));

    _subscriptions.Add(OnShowCallback.Subscribe([this](const std::any&) { OnShow(); }));
    _subscriptions.Add(_model.hasAvailableContracts.Subscribe([this](bool any) { _view->ShowContractsBadge(any); }));
    // An empty text means no badge, as the badge functions return it.
    _subscriptions.Add(_model.locationsBadge.Subscribe([this](const auto& text) { _view->ShowIncomeBadge(text); }));
    _subscriptions.Add(_model.tasksBadge.Subscribe([this](const auto& text) { _view->SetIsTasksBadgeActive(text); }));
    _subscriptions.Add(_model.incomeBoostSeconds.Subscribe(
        [this](const std::optional<std::int64_t>& seconds) { _view->ConfigureIncomeBoostButton(seconds); }));
}

// Redraws what the subscriptions skip while the node is inactive: dollars, gold, rating and recent
// income. It also picks the level that the title and energy belong to until the next show.
void MainScreenPresenter::OnShow() {
    _currentGameLevel = _model.currentLevel.Value();
    AnalyticsManager::SetEventWithParams(AnalyticsKeys::main_scene_loaded,
                                         {{AnalyticsKeys::location_number, static_cast<int>(_currentGameLevel)}});
    MainScreenView& view = *_view;
    view.SetDollars(_model.dollars.Value());
    view.SetGold(_model.gold.Value());
    view.GetWidgets().ratingBarView.SetRating(_model.reputation.Value());
    view.SetLastSecondsIncome(_model.lastSecondsIncome.Value(), _model.trackingSeconds());
    // The text key is the formatted level followed by "Title", so a new level needs such an entry.
    view.SetTitle(_theme.Text(fmt::format("{}Title", _currentGameLevel)));
    // The last show's subscriptions may belong to another level; they go before the new ones are
    // made, so the old level's energy no longer reaches the view.
    _isLowListener = Subscription();
    _energyData = Subscription();
    _isLowListener =
        _model.energyLimitReached(_currentGameLevel).Subscribe([&view](bool low) { view.SetIsLowEnergy(low); });
    _energyData = _model.energy(_currentGameLevel).Subscribe([&view](const EnergyData& energy) {
        view.SetEnergy(energy.used, energy.available);
    });
}

// Disposes of the old badges and creates one for each entry the model generates, in the model's
// order.
void MainScreenPresenter::DrawEventBadges() {
    for (Handle<BadgeView>& badge : _badges) {
        // A handle may be empty already if its badge went away on its own.
        if (badge) badge->Dispose();
    }
    _badges.clear();
    for (const BadgeViewInfo& info : _model.events.GenerateBadgesInfo()) {
        // Copied out because info ends with this loop turn, while the click comes later.
        const EventId id = info.Id;
        const bool answered = info.HasResponse;
        // The popup's data is fetched at the click and not here, so it is up to date then. Whether
        // the event was answered is fixed when the badge is drawn, and it decides both which data
        // is asked for and which popup opens.
        auto open = [this, id, answered] {
            std::any extraData;
            if (answered) {
                if (auto popup = _model.events.GetActiveEventPopupViewInfo(id)) extraData = *popup;
            } else if (auto popup = _model.events.GetEventPopupViewInfo(id)) {
                extraData = *popup;
            }
            if (!extraData.has_value()) return;  // the event has ended meanwhile
            _navigation.ExecuteNavigationCommand(
                NavigationCommand()
                    .ShowNextScreen(answered ? ScreenName::ActiveEventPopup : ScreenName::EventPopup)
                    .CloseNonRootScreensAndToasts()
                    .WithExtraData(std::move(extraData)));
        };
        // The handle is kept so that the next redraw can dispose of the badge.
        _badges.emplace_back(_model.badges.Create(info, _view->GetWidgets().badgesParent, std::move(open)));
    }
}
