#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/big_amount.h"
#include "core/constants/screen_name.h"
#include "core/ids/level_ids.h"
#include "core/ids/object_ids.h"
#include "data/proxies/energy_data_proxy.h"
#include "engine/reactive/property.h"
#include "engine/scene/handle.h"
#include "ui/framework/screens/screen_presenter.h"

class BadgeFactory;
class BadgeView;
class EventsDataProxy;
class MainScreenView;
class ScreenCoordinator;
class ScreenNavigationSystem;
class Theme;

/// The player's level as the level bar shows it.
struct PlayerLevelView {
    int level = 1;
    std::int64_t experience = 0;
    std::int64_t requiredExperience = 1;
    bool isMaxLevel = false;
    bool operator==(const PlayerLevelView&) const = default;
};

/// Everything the main screen shows and does, as the data of the game publishes it. The app binds each
/// reference to its data proxy; what depends on the location is asked for on every show.
struct MainScreenModel {
    const Property<BigAmount>& dollars;
    const Property<BigAmount>& gold;
    const Property<BigAmount>& lastSecondsIncome;
    std::function<int()> trackingSeconds;
    const Property<PlayerLevelView>& playerLevel;
    const Property<int>& reputation;
    const Property<GameLevelId>& currentLevel;
    std::function<const Property<EnergyData>&(GameLevelId)> energy;
    std::function<const Property<bool>&(GameLevelId)> energyLimitReached;
    const Property<bool>& hasAvailableContracts;
    const Property<std::optional<std::string>>& locationsBadge;  // from `LocationsBadgeText`
    const Property<std::optional<std::string>>& tasksBadge;      // from `TasksBadgeText`
    const Property<std::optional<std::int64_t>>& incomeBoostSeconds;
    const Property<bool>& isAnyTutorialActive;
    std::function<bool()> hasActiveTutorial;
    std::function<void(RoomId)> focusOnRoom;  // the camera goes to the room, which then opens its popup
    EventsDataProxy& events;
    BadgeFactory& badges;
    bool isTestMode = false;
};

/// The rules of the heads-up display: it follows the model and sends the buttons' requests.
class MainScreenPresenter final : public ScreenPresenter {
public:
    MainScreenPresenter(MainScreenModel& model, ScreenNavigationSystem& navigation, ScreenCoordinator& coordinator,
                        const Theme& theme);

    void OnAwake() override;

private:
    void OnShow();
    void Open(ScreenName screen);
    /// One badge per running event, in the order they started.
    void DrawEventBadges();

    MainScreenModel& _model;
    ScreenNavigationSystem& _navigation;
    ScreenCoordinator& _coordinator;
    const Theme& _theme;
    MainScreenView* _view = nullptr;
    GameLevelId _currentGameLevel = GameLevelId::Level1;
    std::vector<Handle<BadgeView>> _badges;
    Subscription _energyData;
    Subscription _isLowListener;
    Subscriptions _subscriptions;  // last, so that it ends first
};
