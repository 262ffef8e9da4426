#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/proxies/cameras_data_proxy.h"
#include "data/proxies/contracts_data_proxy.h"
#include "data/proxies/conveyors_data_proxy.h"
#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/energy_data_proxy.h"
#include "data/proxies/events_data_proxy.h"
#include "data/proxies/game_actions_listener_data_proxy.h"
#include "data/proxies/income_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/loaders_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/rooms_data_proxy.h"
#include "data/proxies/shop_data_proxy.h"
#include "data/proxies/tasks_data_proxy.h"
#include "data/proxies/truck_parkings_data_proxy.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"
#include "data/state/data_controller.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "factory/camera/camera_focus_target.h"
#include "factory/city/city_coordinator_view.h"
#include "progression/common/production_objects.h"
#include "progression/common/progression_ports.h"
#include "support/shipped_data.h"
#include "ui/framework/navigation/screen_navigation.h"

/// The screen system, as a record of what was asked of it.
struct FakeScreens : IScreenNavigation {
    std::vector<NavigationCommand> requests;
    Subject<ScreenName> showing;
    void ExecuteNavigationCommand(NavigationCommand command) override {
        if (command.IsNextScreenInQueue()) showing.Publish(command.NextScreenName());
        requests.push_back(std::move(command));
    }
    std::vector<ScreenName> NavigationStack() const override { return {}; }
    std::vector<ScreenName> Shown() const {
        std::vector<ScreenName> shown;
        for (const auto& request : requests)
            if (request.IsNextScreenInQueue()) shown.push_back(request.NextScreenName());
        return shown;
    }
};

/// An economy whose every figure the test sets.
struct FakeEconomy : IIncomeCalculator {
    BigAmount offlinePerMinute = 10;
    BigAmount idle = 5;
    mutable int idleAsked = 0;
    BigAmount CalculateOfflineIncome(double minutes) const override { return offlinePerMinute * minutes; }
    BigAmount CalculateIdleIncome(GameLevelId) const override {
        ++idleAsked;
        return idle;
    }
    double GetIncomeMultiplierForLevel(GameLevelId) const override { return 1; }
};

/// A scene object the camera can show, standing at one point.
struct FakeFocusTarget : ICameraFocusTarget {
    Node& node;
    explicit FakeFocusTarget(Node& at) : node(at) {}
    Node& TargetCenter() const override { return node; }
    Node& AutoTargetPosition() const override { return node; }
    float TargetZoom() const override { return 10; }
    bool Follow() const override { return false; }
};

/// Hands counted, as the pool would hand them out.
struct FakeHands : IHandPointers {
    int spawned = 0;
    int alive = 0;
    const Node* over = nullptr;  // the scene point of the last hand over the world
    Subscription SpawnOn(TutorialTargetView&) override { return Spawn(); }
    Subscription SpawnOver(const Node& point) override {
        over = &point;
        return Spawn();
    }

private:
    Subscription Spawn() {
        ++spawned;
        ++alive;
        return Subscription([this] { --alive; });
    }
};

/// A fresh game on the shipped data on a virtual clock, with every data proxy holding the live state.
struct ProgressionWorld {
    static constexpr std::int64_t Start = 1'700'000'000;
    std::vector<std::string> errors;
    Engine engine{{.seed = 11, .virtualClockStart = Start, .log = [this](LogLevel level, std::string_view message) {
                       if (level == LogLevel::Error) errors.emplace_back(message);
                   }}};
    const GameBalances& balances = ShippedBalances();
    SpritesAssets sprites;
    NewReputationDataProxy reputation{balances};
    EventsDataProxy events{balances, sprites, false};
    EffectsDataProxy effects;
    ShopDataProxy shop;
    TutorialDataProxy tutorials{balances, sprites};
    WalletDataProxy wallet{balances};
    LoadersDataProxy loaders{balances};
    ConveyorsDataProxy conveyors{balances};
    TruckParkingsDataProxy trucks{balances};
    RoomsDataProxy rooms{balances};
    EnergyDataProxy energy{balances};
    ContractsDataProxy contracts{balances};
    TasksDataProxy tasks{balances};
    PlayerLevelDataProxy playerLevel{balances};
    GameActionsListenerDataProxy actions;
    LevelsDataProxy levels;
    IncomeDataProxy income{balances};
    CamerasDataProxy cameras;
    MemorySave save;
    DataController dataController{
        {&reputation, &events, &effects, &shop, &tutorials, &wallet, &loaders, &conveyors, &trucks, &rooms, &energy,
         &contracts, &tasks, &playerLevel, &actions, &levels, &income},
        balances,
        save,
        "/tmp/rivetwing-progression-test/"};
    FakeScreens screens;
    CityCoordinatorView& city = engine.Root().AddChild("cityCoordinator").Add<CityCoordinatorView>();

    /// A game loaded from `saved`, as after a restart; a new one without.
    explicit ProgressionWorld(std::optional<std::string> saved = std::nullopt) {
        save.save = std::move(saved);
        // Pictures are not drawn here: every key the services look up answers none.
        std::vector<ValueByKey<EventResult, std::vector<const Sprite*>>> emotions;
        for (auto result : EnumValues<EventResult>()) emotions.push_back({result, {}});
        sprites.emotionsSprites = emotions;
        std::vector<ValueByKey<BossState, const Sprite*>> bosses;
        for (auto state : EnumValues<BossState>()) bosses.push_back({state, nullptr});
        sprites.bossSprites = bosses;
        std::vector<ValueByKey<JobType, JobIcons>> jobs;
        for (auto job : EnumValues<JobType>()) jobs.push_back({job, {}});
        sprites.jobIcons = jobs;
        dataController.Initialize();
    }

    ~ProgressionWorld() {
        engine.Root().SetActive(false);  // the scene's components let go of the proxies while they live
        for (const auto& error : errors) ADD_FAILURE() << "logged: " << error;
    }

    ProductionObjects Objects() { return {conveyors, loaders, trucks, rooms}; }
    void Wait(double seconds) {
        for (int step = 0; step < static_cast<int>(seconds * 60 + 0.5); ++step) engine.Step();
    }
    /// The player is away: the wall clock moves, game time does not.
    void Away(double seconds) { engine.MoveWallClock(seconds); }
};
