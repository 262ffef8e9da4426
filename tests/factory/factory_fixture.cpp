/*
 * Builds a whole playable factory level in code, so that tests can run the real presenters and
 * controllers with no art or scene files. `PlayerData` holds the proxies over one game state,
 * `Services` stands in for wallet payments, tutorial and navigation and records what it is asked,
 * and `TestEngine` moves time forward. `FactoryScene` puts nodes, views and presenters together
 * from these, wires the controllers in order of dependence and runs the first frame. A test
 * therefore prepares its data first, then creates the scene, steps the engine, and compares the
 * recorded payments with the value still in the factory.
 */
#include "factory/factory_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "data/balances/balances_loader.h"
#include "engine/time/time.h"
#include "factory/movement/jet_ai.h"

const GameBalances& ShippedBalances() {
    // Loaded on the first call and shared by all later ones, so the files are read once per test
    // run and the returned reference stays valid. Without the environment variable the path is
    // relative, so the tests must then start from the folder that contains `assets`.
    static const GameBalances balances = [] {
        const char* assets = std::getenv("RIVETWING_ASSETS");
        return BalancesLoader::Load(std::filesystem::path(assets ? assets : "assets") / "balances");
    }();
    return balances;
}

Services::Services(WalletDataProxy& wallet) : wallet(wallet) {}

// With no tutorial running, everything is accessible and `allowed` is ignored. While one runs, an
// empty `allowed` blocks everything.
bool Services::IsAccessibleByStep(const ObjectId& object) const {
    return !tutorialRunning || std::find(allowed.begin(), allowed.end(), object) != allowed.end();
}

// Pays into the real wallet and also keeps its own sum, so a test can tell these payments from
// other changes to the balance. `Instant` is passed whatever the caller asked for in the last,
// unnamed parameter.
void Services::AddDollars(const BigAmount& amount, EarnSource source, glm::vec2 start, bool) {
    paid += amount;
    coinStarts.push_back(start);
    wallet.Add(CurrencyType::Dollars, amount, source, WalletIncomeProcessType::Instant);
}

// One command may do both: close screens and name the next one. Closing is just counted and takes
// nothing out of `screens`, so `NavigationStack` and `IsScreenActive` answer from the screens
// asked for so far, oldest first.
void Services::ExecuteNavigationCommand(NavigationCommand command) {
    if (command.IsCloseNonRootScreens()) ++closes;
    if (command.IsNextScreenInQueue()) screens.emplace_back(command.NextScreenName(), command.ExtraData());
}

std::vector<ScreenName> Services::NavigationStack() const {
    std::vector<ScreenName> stack;
    for (const auto& [screen, extra] : screens) stack.push_back(screen);
    return stack;
}

bool Services::IsScreenActive(ScreenName screen) const {
    return std::any_of(screens.begin(), screens.end(), [&](const auto& shown) { return shown.first == screen; });
}

PlayerData::PlayerData() : balances(ShippedBalances()) {
    // Gives the listed proxies the same state, so a purchase made through one is seen by the
    // others. A new proxy that works on the game state has to join this list before a test can use
    // it.
    for (IDataProxy* proxy :
         std::initializer_list<IDataProxy*>{&levels, &wallet, &effects, &reputation, &income, &energy, &conveyors,
                                            &loaders, &trucks, &rooms, &contracts})
        proxy->SetGameState(state);
}

// Skips what is already owned, so it works on a level that starts with some objects and can be
// called again.
void PlayerData::BuyEverything(GameLevelId level) {
    for (auto id : EnumValues<ConveyorId>())
        if (!conveyors.IsPurchased(level, id)) conveyors.Purchase(level, id);
    for (auto id : EnumValues<LoaderId>())
        if (!loaders.IsPurchased(level, id)) loaders.Purchase(level, id);
    for (auto id : EnumValues<TruckId>())
        if (!trucks.IsPurchased(level, id)) trucks.Purchase(level, id);
}

// Goes through every id, bought or not, and does not look whether a manager is already hired.
void PlayerData::HireEveryManager(GameLevelId level) {
    for (auto id : EnumValues<ConveyorId>()) conveyors.GetObjectDataProxy(level, id).PurchaseManager();
    for (auto id : EnumValues<LoaderId>()) loaders.GetObjectDataProxy(level, id).PurchaseManager();
    for (auto id : EnumValues<TruckId>()) trucks.GetObjectDataProxy(level, id).PurchaseManager();
}

void PlayerData::UpgradeEverythingTo(int objectLevel, GameLevelId level) {
    auto raise = [objectLevel](GameFlowObjectDataProxy& proxy) {
        // `UpgradeLevel` takes a number of levels to add, not a target: going from 1 to 25 passes
        // 24. A target below the current level would pass a negative number.
        proxy.UpgradeLevel(objectLevel - proxy.Level().Value());
    };
    for (auto id : EnumValues<ConveyorId>()) raise(conveyors.GetObjectDataProxy(level, id));
    for (auto id : EnumValues<LoaderId>()) raise(loaders.GetObjectDataProxy(level, id));
    for (auto id : EnumValues<TruckId>()) raise(trucks.GetObjectDataProxy(level, id));
}

void TestEngine::Run(double seconds) {
    // Steps are whole frames, so the clock may end up to one frame past `end`. The 1e-9 in the
    // loop covers rounding: if many small steps add up to 0.9999999999 instead of 1, no extra
    // frame runs. Tests that count timer ticks depend on that.
    double end = Time::Now() + seconds;
    while (Time::Now() < end - 1e-9) engine.Step();
}

// Matches part of a warning's text, so tests need not repeat the full message.
bool TestEngine::Warned(std::string_view part) const {
    return std::any_of(warnings.begin(), warnings.end(),
                       [&](const std::string& warning) { return warning.find(part) != std::string::npos; });
}

namespace {

template <class T, class... Args>
T& AddAt(Node& parent, const std::string& name, glm::vec3 position, Args&&... args) {
    Node& node = parent.AddChild(name);
    // Placed before the component is added, so the component finds its node in the right position
    // from the start.
    node.SetLocalPosition(position);
    return node.Add<T>(std::forward<Args>(args)...);
}

InteractionPoint& Point(Node& parent, const std::string& name, glm::vec3 position) {
    return AddAt<InteractionPoint>(parent, name, position);
}

/// Four looks, one per visual milestone, each an empty node the art hangs its model on.
template <class Visual = ConveyorMilestoneVisual>
MilestoneVisualsView& Looks(Node& parent) {
    auto& view = parent.AddChild("looks").Add<MilestoneVisualsView>();
    for (auto milestone : {VisualMilestone::Milestone0, VisualMilestone::Milestone1, VisualMilestone::Milestone2,
                           VisualMilestone::Milestone3}) {
        auto& visual = view.GetNode().AddChild(std::string(ToString(milestone))).Add<Visual>();
        // Loaders carry boxes on their current look, so each of their looks needs its own storage.
        // The branch is resolved at compile time, since the other visual type need not have a
        // `storageView`.
        if constexpr (std::is_same_v<Visual, LoaderMilestoneVisual>)
            visual.storageView = &visual.GetNode().AddChild("storage").template Add<StorageView>();
        // All looks start hidden. Showing the right one is left to the milestones logic, which
        // starts with `milestones->Activate()`.
        visual.SetIsActive(false);
        view.visuals.push_back({milestone, Handle<MilestoneVisual>(visual)});
    }
    return view;
}

}  // namespace

// Shared by conveyors, parking places and loader spots. The seat has two separate sets of looks,
// one for the manager and one for the workplace, each under its own node.
NewManagerPresenter& FactoryScene::AddManagerSeat(Node& parent) {
    Node& seat = parent.AddChild("manager");
    seat.SetLocalPosition({0, 0, 2});
    auto& view = seat.Add<ManagerView>(ManagerView::Parts{
        .pointer = seat.AddChild("pointer"),
        .squareBox = seat.AddChild("squareBox"),
        .squarePlus = seat.AddChild("squarePlus"),
        .milestoneView = Looks(seat),
        .milestoneWorkplaceView = Looks(seat.AddChild("workplace")),
    });
    return seat.Add<NewManagerPresenter>(view);
}

FactoryScene::FactoryScene(TestEngine& engine, PlayerData& data, bool planeTrucks)
    : test(engine), data(data), services(data.wallet), root(engine.engine.Root().AddChild("Level1")) {
    // Drops the height and uses the world's x and z as the screen position, so a coin start
    // recorded by `Services` can be compared directly with a place in the scene: (8, 0, -10)
    // becomes (8, -10). The lambda captures nothing, so it may stay in `data` after this scene is
    // gone.
    data.cameras.ConvertToScreenPosition = [](glm::vec3 world) { return glm::vec2(world.x, world.z); };
    Node& productsParent = root.AddChild("products");
    // The captured reference stands for the node, not for a local variable, so the factory can go
    // on making products after the constructor returns, as long as `root` lives. The same holds
    // for the boxes and jets below.
    products = std::make_unique<ProductsFactory>([this, &productsParent]() -> ProductView& {
        Node& node = productsParent.AddChild("product");
        auto& product = node.Add<ProductView>();
        for (auto type : EnumValues<ProductType>())
            product.visualViews.push_back(&node.AddChild(std::string(ToString(type))).Add<ProductVisualView>(type));
        // Keeps a list of every product made, so tests can look at them without going through the
        // factory.
        allProducts.push_back(&product);
        return product;
    });

    Node& boxesParent = root.AddChild("boxes");
    boxes = std::make_unique<StorageItemsFactory>(
        [&boxesParent]() -> StorageItemView& { return boxesParent.AddChild("box").Add<StorageItemView>(); });

    std::vector<ConveyorPresenter*> conveyorList;
    for (auto id : EnumValues<ConveyorId>()) {
        Node& node = root.AddChild(std::string(ToString(id)));
        // Conveyors stand in a row at z 20, 6 apart; the id with value 2 lands at x 0. Loaders
        // idle at z 5 and trucks park around z -10. The pickup points reach down to z 15 and the
        // unloading points up to z -5, so loaders drive the open strip between them.
        node.SetLocalPosition({static_cast<float>(id) * 6 - 12, 0, 20});
        auto& storage =
            AddAt<ConveyorStorageView>(node, "storage", {0, 0, -2}, node.AddChild("take"), node.AddChild("put"));
        auto& view = node.Add<ConveyorView>(ConveyorView::Parts{
            .collectPoint = Point(node, "collectPoint", {0, 0, -3}),
            .checkPoint = Point(node, "checkPoint", {0, 0, -5}),
            .queuePoint = Point(node, "queuePoint", {2, 0, -5}),
            .storageView = storage,
            .conveyorMilestone = Looks(node),
            .targetCenter = node,
        });
        auto& line = AddAt<ConveyorLineView>(node, "line", {0, 0, 0}, node.AddChild("lineProducts"),
                                             node.AddChild("start"), node.AddChild("end"));
        // Products run from local z 6 down to 0, at height 1, towards the side where loaders
        // collect.
        line.StartPoint().SetLocalPosition({0, 1, 6});
        line.EndPoint().SetLocalPosition({0, 1, 0});
        conveyorList.push_back(&node.Add<ConveyorPresenter>(id, view, line, AddManagerSeat(node)));
    }

    Node& cityNode = root.AddChild("city");
    city = &cityNode.Add<CityCoordinatorView>();
    // One exit and return pair serves all trucks: they leave towards x 60 and come back from x
    // -60.
    city->tracksExitPoints.push_back(
        {&Point(cityNode, "exit", {60, 0, -30}), &Point(cityNode, "return", {-60, 0, -30})});
    city->planeExitPoint = &Point(cityNode, "planeExit", {0, 30, -80});
    Node& hangar = root.AddChild("jets");
    jets = std::make_unique<JetsFactory>([&hangar]() -> JetView& {
        Node& jet = hangar.AddChild("jet");
        // The plane's exit point is 30 up, so a jet has to be allowed to leave the ground.
        jet.Add<JetAi>().allowVerticalMovement = true;
        return jet.Add<JetView>();
    });

    std::vector<FactoryParkingPlacePresenter*> places;
    for (auto id : EnumValues<TruckId>()) {
        Node& node = root.AddChild(std::string(ToString(id)));
        node.SetLocalPosition({static_cast<float>(id) * 8 - 8, 0, -10});
        auto& view = node.Add<FactoryParkingPlaceView>(FactoryParkingPlaceView::Points{
            .unloadPoint = Point(node, "unloadPoint", {0, 0, 3}),
            .checkPoint = Point(node, "checkPoint", {0, 0, 5}),
            .queuePoint = Point(node, "queuePoint", {2, 0, 5}),
            .parkingPoint = Point(node, "parkingPoint", {0, 0, -4}),
            .parkingStartPoint = Point(node, "parkingStartPoint", {0, 0, -10}),
            .idlePoint = Point(node, "idlePoint", {0, 0, 0}),
            .availableStateContent = node.AddChild("availableStateContent"),
            .truckReturnProgress = node.AddChild("truckReturnProgress").Add<TruckReturnProgressView>(),
        });
        Node& truckNode = node.AddChild("truck");
        std::vector<MilestoneTruckView*> models;
        for (auto milestone : {VisualMilestone::Milestone0, VisualMilestone::Milestone1, VisualMilestone::Milestone2,
                               VisualMilestone::Milestone3}) {
            Node& model = truckNode.AddChild(std::string(ToString(milestone)));
            // A plane place has no road driver. Its presenter gets the jets and the city through
            // `Construct` instead.
            IVehicle* driver = planeTrucks ? nullptr : &model.Add<StraightMover>(12.0f);
            models.push_back(&model.Add<MilestoneTruckView>(milestone, driver));
        }
        FactoryTrucksPresenter* truckPresenter = nullptr;
        if (planeTrucks) {
            auto& plane = truckNode.Add<PlaneDeliveryTrucksPresenter>(models, truckNode);
            plane.Construct(*jets, *city);
            truckPresenter = &plane;
        } else {
            truckPresenter = &truckNode.Add<FactoryTrucksPresenter>(models, truckNode);
        }
        // From here on both kinds are handled through the base type, so storage and parking are
        // set up the same way for either.
        auto& truck = *truckPresenter;
        truck.storage = &truckNode.AddChild("storage").Add<StorageView>();
        places.push_back(&node.Add<FactoryParkingPlacePresenter>(id, view, truck, AddManagerSeat(node)));
    }
    for (auto id : EnumValues<LoaderId>()) {
        Node& node = root.AddChild(std::string(ToString(id)));
        node.SetLocalPosition({static_cast<float>(id) * 6 - 3, 0, 5});
        auto& spotView = node.Add<LoaderSpotView>(Point(node, "idlePoint", {0, 0, 0}));
        Node& vehicle = node.AddChild("vehicle");
        // Half the speed given to the trucks' movers, 6 against 12.
        auto& mover = vehicle.Add<StraightMover>(6.0f);
        auto& loaderView = vehicle.Add<LoaderView>(mover, Looks<LoaderMilestoneVisual>(vehicle), vehicle,
                                                   vehicle.AddChild("ring").Add<CircularProgressView>());
        auto& loader = vehicle.Add<LoaderPresenter>(id, loaderView);
        spots.push_back(&node.Add<LoaderSpotPresenter>(id, spotView, loader, AddManagerSeat(node)));
    }

    // Read once, here. A test that needs another level has to set it in `data` before creating the
    // scene.
    GameLevelId level = data.levels.CurrentGameLevel();
    // Each object must exist before the ones built from it: economy before parking, conveyors and
    // parking before loaders, and all three groups before effects. Moving one up would dereference
    // an empty pointer.
    economy = std::make_unique<EconomyOperationsManager>(EconomyOperationsManager::Dependencies{
        data.levels, data.rooms, data.marketing, data.income, data.reputation, data.wallet, data.loaders, data.effects,
        data.trucks, data.contracts, data.conveyors, data.balances});
    conveyors = std::make_unique<ConveyorsController>(
        conveyorList, data.conveyors, data.effects,
        ConveyorServices{services, *products, services, *city, services, data.levels});
    parking = std::make_unique<FactoryParkingPresenter>(
        places,
        FactoryParkingPresenter::Dependencies{data.trucks, level, *city, services, data.contracts, data.balances,
                                              *economy, services, data.cameras, services, data.effects, services});
    loaders = std::make_unique<LoadersController>(
        spots, LoadersController::Dependencies{*conveyors, *parking, data.loaders, *city, data.levels, services,
                                               services, data.effects, *boxes});
    effects = std::make_unique<EffectsController>(
        data.effects, data.wallet, std::vector<IEffectsTarget*>{conveyors.get(), loaders.get(), parking.get()});
    std::vector<IMilestoneDependable*> dependables;
    // Collects from the finished tree, so this must stay below all the code that adds looks.
    // Anything added to `root` later is not in the list.
    root.GetAllInChildren(dependables);
    milestones = std::make_unique<MilestonesController>(
        dependables, std::vector<const IMilestoneProvider*>{&data.loaders, &data.conveyors, &data.trucks, &data.rooms},
        data.levels);

    // The scene container's order: initialisation now, activation one frame later by priority.
    conveyors->Initialize();
    parking->Initialize();
    loaders->Initialize();
    effects->Initialize();
    _activation = Time::NextFrame([this] {
        conveyors->Activate();
        loaders->Activate();
        milestones->Activate();
        economy->Activate();
    });
    // Runs the frame that the activation above waits for, so the scene is fully active when the
    // constructor returns.
    test.engine.Step();
}

// Controllers let go of their subscriptions while the nodes and presenters still exist; the tree
// is destroyed after that. The last step lets the engine finish the removal before the members are
// freed, which happens after this body ends.
FactoryScene::~FactoryScene() {
    economy->Dispose();
    milestones->Dispose();
    effects->Dispose();
    loaders->Dispose();
    parking->Dispose();
    root.Destroy();
    test.engine.Step();
}

BigAmount FactoryScene::StoredValue() const {
    BigAmount stored;
    for (auto* conveyor : conveyors->Conveyors()) stored += conveyor->ValueOfStorage();
    return stored;
}

// Adds up what has been produced but not yet paid for: conveyor storage, loaders' cargo and loaded
// trucks at their place. With 30 stored, 20 on loaders and 50 on a waiting truck the result is
// 100. Once that truck leaves it is 50, because the other 50 now counts as delivered and would
// otherwise appear twice in a test that adds payments and stock.
BigAmount FactoryScene::ValueInFlight() const {
    BigAmount value = StoredValue();
    for (auto* spot : spots) value += spot->Loader().CollectedResources();
    // A truck on its way out still shows its cargo, but that cargo was delivered as it left.
    for (auto* place : parking->Places())
        if (place->IsTruckOnIdlePosition()) value += place->Truck().CollectedResources();
    return value;
}
