/*
 * Provides what the location tests run on: recorded services, player data, a stepped engine and a
 * complete factory location. PlayerData wires its proxies to one game state, and FactoryScene
 * passes them with Services into a FactoryLocation built from a rig. Input goes through Finger,
 * which queues an event and steps the engine, so its effects can be checked as soon as it returns.
 * The engine and the data must outlive the scene, whose destructor still uses the engine.
 */
#include "locations/factory_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "data/balances/balances_loader.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "locations/level1/level1_location.h"
#include "locations/level3/level3_location.h"

Services::Services(WalletDataProxy& wallet) : wallet(wallet) {}

// The list matters only while the tutorial runs; an empty list then blocks every object.
bool Services::IsAccessibleByStep(const ObjectId& object) const {
    return !tutorialRunning || std::find(allowed.begin(), allowed.end(), object) != allowed.end();
}

void Services::AddDollars(const BigAmount& amount, EarnSource source, glm::vec2 start, bool) {
    // Kept apart from the wallet, so a test can tell what was paid in through this call from the
    // balance, which other code may change too.
    paid += amount;
    coinStarts.push_back(start);
    wallet.Add(CurrencyType::Dollars, amount, source, WalletIncomeProcessType::Instant);
}

void Services::ExecuteNavigationCommand(NavigationCommand command) {
    // A close is only counted: the recorded screens stay, so IsScreenActive still finds one that
    // was opened before it. One command may both close and open, hence two separate checks.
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
    // Hands the same state to each listed proxy before a test can read from one.
    for (IDataProxy* proxy :
         std::initializer_list<IDataProxy*>{&levels, &wallet, &effects, &reputation, &income, &energy, &conveyors,
                                            &loaders, &trucks, &rooms, &contracts, &tutorial, &gameActions})
        proxy->SetGameState(state);
}

void PlayerData::BuyEverything(GameLevelId level) {
    for (auto id : EnumValues<ConveyorId>())
        if (!conveyors.IsPurchased(level, id)) conveyors.Purchase(level, id);
    for (auto id : EnumValues<LoaderId>())
        if (!loaders.IsPurchased(level, id)) loaders.Purchase(level, id);
    for (auto id : EnumValues<TruckId>())
        if (!trucks.IsPurchased(level, id)) trucks.Purchase(level, id);
}

void PlayerData::HireEveryManager(GameLevelId level) {
    for (auto id : EnumValues<ConveyorId>()) conveyors.GetObjectDataProxy(level, id).PurchaseManager();
    for (auto id : EnumValues<LoaderId>()) loaders.GetObjectDataProxy(level, id).PurchaseManager();
    for (auto id : EnumValues<TruckId>()) trucks.GetObjectDataProxy(level, id).PurchaseManager();
}

void PlayerData::UpgradeEverythingTo(int objectLevel, GameLevelId level) {
    auto raise = [objectLevel](GameFlowObjectDataProxy& proxy) {
        // UpgradeLevel is given the difference and not the target: from level 3 to 10 that is 7,
        // and at level 10 already it is 0. A target below the present level would make it
        // negative.
        proxy.UpgradeLevel(objectLevel - proxy.Level().Value());
    };
    for (auto id : EnumValues<ConveyorId>()) raise(conveyors.GetObjectDataProxy(level, id));
    for (auto id : EnumValues<LoaderId>()) raise(loaders.GetObjectDataProxy(level, id));
    for (auto id : EnumValues<TruckId>()) raise(trucks.GetObjectDataProxy(level, id));
}

void TestEngine::Run(double seconds) {
    // The loop below allows 1e-9 for rounding. If 30 steps of 1/60 s add up to a hair under 0.5,
    // it still stops there instead of running a 31st.
    double end = Time::Now() + seconds;
    while (Time::Now() < end - 1e-9) engine.Step();
}

bool TestEngine::Warned(std::string_view part) const {
    return std::any_of(warnings.begin(), warnings.end(),
                       [&](const std::string& warning) { return warning.find(part) != std::string::npos; });
}

FactoryScene::FactoryScene(TestEngine& engine, PlayerData& data, bool planeTrucks)
    : FactoryScene(engine, data, planeTrucks ? Level3Rig() : Level1Rig()) {}

// The same Services object fills several places in the location data, so whichever way the
// location calls out, the calls end up in one record. The pointers to the city, conveyors, parking
// and so on lead into `location` and are good only while it lives.
FactoryScene::FactoryScene(TestEngine& engine, PlayerData& data, const LocationRig& rig)
    : test(engine),
      data(data),
      services(data.wallet),
      locationData{data.balances,    data.levels, data.wallet,    data.effects,   data.reputation,
                   data.income,      data.energy, data.marketing, data.conveyors, data.loaders,
                   data.trucks,      data.rooms,  data.cameras,   data.contracts, data.tutorial,
                   data.gameActions, services,    services,       services},
      location(std::make_unique<FactoryLocation>(locationData, FactoryServices{services, services}, rig,
                                                 engine.engine.Root(), glm::ivec2(540, 1170))),
      root(location->Scene()),
      city(&location->City()),
      products(&location->Products()),
      boxes(&location->Boxes()),
      conveyors(&location->Conveyors()),
      parking(&location->Parking()),
      loaders(&location->Loaders()),
      spots(location->Spots()) {
    // A plain mapping that tests can work out by hand: world (3, 1, 5) becomes (3, 5), whatever
    // the camera does.
    data.cameras.ConvertToScreenPosition = [](glm::vec3 world) { return glm::vec2(world.x, world.z); };
    // One step is run before a test gets the scene, so that it starts from a scene already under
    // way.
    test.engine.Step();
}

std::optional<glm::vec2> FactoryScene::OnPicture(glm::vec3 world) const {
    const ScreenPoint shown = location->RenderCamera().WorldToScreen(world);
    if (!shown.visible) return std::nullopt;
    return shown.position;
}

bool FactoryScene::TouchWorld(const Node& node) {
    // Aims one unit above the node's own position. If that point is not visible, no event is sent
    // at all; a result of true says only that the tap was sent, not that something took it.
    const auto at = OnPicture(node.WorldPosition() + glm::vec3(0, 1, 0));
    if (!at) return false;
    Finger(InputEvent::Type::FingerDown, *at);
    Finger(InputEvent::Type::FingerUp, *at);
    return true;
}

void FactoryScene::Finger(InputEvent::Type type, glm::vec2 at, int finger) {
    test.engine.GetInput().Queue({.type = type, .finger = finger, .position = at});
    test.engine.Step();
}

FactoryScene::~FactoryScene() {
    // The order matters: the location is disposed while its nodes still exist, then the nodes are
    // destroyed, and a last step lets the engine deal with that before the members themselves go.
    location->Dispose();
    root.Destroy();
    test.engine.Step();
}

BigAmount FactoryScene::StoredValue() const {
    BigAmount stored;
    for (auto* conveyor : conveyors->Conveyors()) stored += conveyor->ValueOfStorage();
    return stored;
}

BigAmount FactoryScene::ValueInFlight() const {
    // Counts each load once: 30 stored, 10 on a loader and 20 on a waiting truck give 60.
    BigAmount value = StoredValue();
    for (auto* spot : spots) value += spot->Loader().CollectedResources();
    // A truck on its way out still shows its cargo, but that cargo was delivered as it left.
    for (auto* place : parking->Places())
        if (place->IsTruckOnIdlePosition()) value += place->Truck().CollectedResources();
    return value;
}
