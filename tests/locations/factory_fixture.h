#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/balances/game_balances.h"
#include "data/proxies/cameras_data_proxy.h"
#include "data/proxies/contracts_data_proxy.h"
#include "data/proxies/conveyors_data_proxy.h"
#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/energy_data_proxy.h"
#include "data/proxies/income_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/loaders_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/rooms_data_proxy.h"
#include "data/proxies/truck_parkings_data_proxy.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"
#include "economy/operations/economy_operations_manager.h"
#include "engine/engine.h"
#include "engine/input/input_event.h"
#include "factory/conveyors/conveyors_controller.h"
#include "factory/effects/effects_controller.h"
#include "factory/jets/jet_view.h"
#include "factory/loaders/loaders_controller.h"
#include "factory/milestones/milestones.h"
#include "factory/parking/factory_parking.h"
#include "locations/common/factory_location.h"
#include "support/shipped_data.h"

/// The services of the floors above the factory, as small recording stand-ins.
struct Services : ITutorialGate, IGameActions, IFlyingItems, IToasts, IScreenNavigation {
    explicit Services(WalletDataProxy& wallet);

    // Tutorial: none runs unless a test starts one.
    bool tutorialRunning = false;
    std::vector<ObjectId> allowed;  // what the running step allows
    std::vector<std::pair<TutorialAction, ObjectId>> interactions;
    Subject<bool> finished;
    bool IsAnyActiveTutorial() const override { return tutorialRunning; }
    bool IsAccessibleByStep(const ObjectId& object) const override;
    void TrackInteraction(TutorialAction action, const ObjectId& object) override {
        interactions.emplace_back(action, object);
    }
    const Subject<bool>& TutorialFinished() const override { return finished; }

    // Deliveries and the coins they pay, which land at once.
    int deliveries = 0;
    BigAmount paid;
    std::vector<glm::vec2> coinStarts;
    void CompleteDelivery(GameLevelId) override { ++deliveries; }
    void AddDollars(const BigAmount& amount, EarnSource source, glm::vec2 start, bool worldSpace) override;

    std::vector<std::string> toasts;
    void Show(const std::string& text, glm::vec3) override { toasts.push_back(text); }

    std::vector<std::pair<ScreenName, std::any>> screens;  // shown, oldest first
    int closes = 0;
    void ExecuteNavigationCommand(NavigationCommand command) override;
    std::vector<ScreenName> NavigationStack() const override;
    bool IsScreenActive(ScreenName screen) const;

    WalletDataProxy& wallet;
};

/// The data of one player on real proxies over the shipped designer data.
struct PlayerData {
    PlayerData();
    const GameBalances& balances;
    GameStateModel state;
    LevelsDataProxy levels;
    WalletDataProxy wallet{balances};
    EffectsDataProxy effects;
    NewReputationDataProxy reputation{balances};
    IncomeDataProxy income{balances};
    EnergyDataProxy energy{balances};
    MarketingDataProxy marketing{balances};
    ConveyorsDataProxy conveyors{balances};
    LoadersDataProxy loaders{balances};
    TruckParkingsDataProxy trucks{balances};
    RoomsDataProxy rooms{balances};
    CamerasDataProxy cameras;
    ContractsDataProxy contracts{balances};
    SpritesAssets sprites;
    TutorialDataProxy tutorial{balances, sprites};
    GameActionsListenerDataProxy gameActions;

    /// Buys the objects the tests use: all five conveyors, both loaders, all three trucks.
    void BuyEverything(GameLevelId level = GameLevelId::Level1);
    void HireEveryManager(GameLevelId level = GameLevelId::Level1);
    /// Raises every bought conveyor, loader and truck to `objectLevel`.
    void UpgradeEverythingTo(int objectLevel, GameLevelId level = GameLevelId::Level1);
};

/// An engine on a virtual clock that fails the test on any error it logs.
struct TestEngine {
    static constexpr std::int64_t Start = 1'700'000'000;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    Engine engine{{.seed = 3, .virtualClockStart = Start, .log = [this](LogLevel level, std::string_view message) {
                       if (level == LogLevel::Error) errors.emplace_back(message);
                       if (level == LogLevel::Warning) warnings.emplace_back(message);
                   }}};
    void Run(double seconds);
    bool Warned(std::string_view part) const;
};

/// One location's factory: the real scene of a location with the factory's components on it, built,
/// initialised and activated as the game does, with the recording services. Level 1 unless given a rig.
class FactoryScene {
public:
    FactoryScene(TestEngine& engine, PlayerData& data, const LocationRig& rig);
    /// The Engine Shop, or with `planeTrucks` the Final Assembly, whose tugs launch a jet at every return.
    FactoryScene(TestEngine& engine, PlayerData& data, bool planeTrucks = false);
    ~FactoryScene();

    void Tap(ClickableBehaviour& object) { object.Tap(); }
    /// Where a world point shows on the picture, in pixels from its bottom left; none when off the picture.
    std::optional<glm::vec2> OnPicture(glm::vec3 world) const;
    /// A finger tapping the picture where `node` shows, a metre above its origin, as a player would. False
    /// when that is off the picture.
    bool TouchWorld(const Node& node);
    /// One raw finger event, then a step.
    void Finger(InputEvent::Type type, glm::vec2 at, int finger = 0);
    ConveyorPresenter& Conveyor(ConveyorId id) { return conveyors->GetConveyor(id); }
    LoaderPresenter& Loader(LoaderId id) { return spots[static_cast<int>(id)]->Loader(); }
    FactoryParkingPlacePresenter& Place(TruckId id) { return parking->GetTruckPlacePresenter(id); }
    /// Value still on its way: stored at the conveyors, carried by loaders, loaded in trucks at home.
    BigAmount ValueInFlight() const;
    BigAmount StoredValue() const;

    TestEngine& test;
    PlayerData& data;
    Services services;
    LocationData locationData;
    std::unique_ptr<FactoryLocation> location;
    Node& root;
    CityCoordinatorView* city;
    ProductsFactory* products;
    StorageItemsFactory* boxes;
    ConveyorsController* conveyors;
    FactoryParkingPresenter* parking;
    LoadersController* loaders;
    std::vector<LoaderSpotPresenter*> spots;
};
