/*
 * Checks the Level2 and Level3 scenes against their floor plans and, on request, saves pictures of
 * them. A Location row carries the plan, layout, scene maker and product getter of one level, so
 * the parameterised tests run unchanged over both rows. Built turns a row and a SceneLook into a
 * node tree, and the tests then look nodes up by path, measure their drawn boxes or count
 * triangles. AddLife puts moving things on top of a built scene for the triangle budget and the
 * pictures. The Level3Scene tests take their row from AllLocations by index, so the order of the
 * rows matters.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>

#include "art/models/conveyor.h"
#include "art/models/heavy_vehicles.h"
#include "art/models/palette.h"
#include "art/models/products.h"
#include "engine/engine.h"
#include "locations/level1/level1_scene.h"
#include "locations/level2/level2_plan.h"
#include "locations/level2/level2_scene.h"
#include "locations/level3/level3_plan.h"
#include "locations/level3/level3_scene.h"
#include "scene_probe.h"
#include "support/pictures.h"

namespace {

/// One of the two bigger locations with its own kit, whose hall and rooms are cut to its plan.
struct Location {
    // Serves as the key of the kit cache, the expected name of the scene's root node, the test
    // name's suffix and the first part of a picture's name.
    std::string name;
    // Plan and layout are held by reference, so what they refer to must outlive the row and the
    // copies the test framework makes of it.
    const FloorPlan& plan;
    const PlanLayout& layout;
    std::function<std::unique_ptr<LocationScene>(const ModelKit&)> make;
    // A pointer to a member function, so a row can name its product without holding a kit; it is
    // called as `(kit.*location.product)()`.
    const Model& (ModelKit::*product)() const;

    // The cache is static, so copies of a row share one kit per name. The kit is made on the first
    // call, from this plan's hall, and then kept until the program ends, which keeps references to
    // it valid from test to test. Two rows with the same name would both get the kit cut for
    // whichever asked first.
    const ModelKit& Kit() const {
        static std::map<std::string, std::unique_ptr<ModelKit>> kits;
        auto& kit = kits[name];
        if (!kit) kit = std::make_unique<ModelKit>(plan.hall);
        return *kit;
    }
};

// Index 0 is Level2 and index 1 is Level3, which the tests below rely on. The list is a static
// inside the function, so it is ready for whoever calls first, test registration included.
const std::vector<Location>& AllLocations() {
    static const std::vector<Location> all{
        {"Level2", Level2Plan(), Level2::Layout(),
         [](const ModelKit& kit) { return std::make_unique<Level2Scene>(kit); }, &ModelKit::AirframeSection},
        {"Level3", Level3Plan(), Level3::Layout(),
         [](const ModelKit& kit) { return std::make_unique<Level3Scene>(kit); }, &ModelKit::Airliner},
    };
    return all;
}

// Member order matters: `root` is initialised by calling Build on `scene`, which may build into
// `tree`, so both must be declared before it. On destruction `tree` goes last.
struct Built {
    Node tree{"Root"};
    std::unique_ptr<LocationScene> scene;
    Node& root;

    // With `into` given, the scene is built under that node, for example an engine's root, and
    // `tree` stays unused. That node must then live as long as `root` is used.
    Built(const Location& location, const SceneLook& look, Node* into = nullptr)
        : scene(location.make(location.Kit())), root(scene->Build(into ? *into : Tree(), look)) {}

    // Makes the private tree a root just before the scene is built into it. It runs from the
    // constructor, and only when no other parent was given.
    Node& Tree() {
        tree.MakeRoot();
        return tree;
    }
    // Paths start at the scene's root and not at the tree above it, so "Conveyor3/Storage" needs
    // no level name in front.
    Node& At(std::string_view path) const { return NodeAt(root, path); }
    Bounds Extent(std::string_view path) const { return DrawnExtent(At(path)); }
};

/// A busy day: cars on the lanes, people walking, workers at the lines, two products on every belt.
void AddLife(const Location& location, Node& root) {
    const ModelKit& kit = location.Kit();
    // One counter runs through cars, citizens and workers, so their names never share a number,
    // and models and colours chosen from it vary from one to the next.
    int n = 0;
    for (const Path& lane : location.plan.carLanes) {
        const glm::vec3 along = glm::normalize(lane.to - lane.from);
        for (float t : {0.4f, 0.47f, 0.58f}) {
            const ModelNodes car = Spawn(root, fmt::format("TrafficCar{}", n), kit.Car(static_cast<CarShape>(n % 4)));
            // Three cars go on a lane, so `n % 3` runs 0, 1, 2 on each lane and the cars stand at
            // 0.40, 0.49 and 0.62 of its length.
            car.node->SetLocalPosition(glm::mix(lane.from, lane.to, t + 0.02f * static_cast<float>(n % 3)));
            // The angle turns +z towards the lane's direction: a lane along +x gives atan2(1, 0),
            // a quarter turn, and one along +z gives none.
            car.node->SetLocalRotation(glm::angleAxis(std::atan2(along.x, along.z), glm::vec3(0, 1, 0)));
            // Shapes repeat after four cars and colours after five, so a pairing comes back only
            // after twenty. Car 7 has shape 3 and the colour at index 2, White.
            SetColorInTree(
                *car.node, Palette::CarPaint.name,
                std::array{Palette::Gold, Palette::Purple, Palette::White, Palette::Blue, Palette::Red}[n % 5]);
            ++n;
        }
    }
    for (const Path& walk : location.plan.walks) {
        for (float t : {0.35f, 0.45f, 0.62f}) {
            const ModelNodes person = Spawn(root, fmt::format("Citizen{}", n), kit.Citizen(n));
            person.node->SetLocalPosition(glm::mix(walk.from, walk.to, t));
            ++n;
        }
    }
    for (const Spot& spot : location.plan.factoryWorkers) {
        const ModelNodes worker = Spawn(root, fmt::format("Worker{}", n), kit.FactoryWorker(n));
        ++n;
        worker.node->SetLocalPosition(spot.position);
        // The plan gives headings in degrees while angleAxis takes radians, hence the conversion.
        worker.node->SetLocalRotation(glm::angleAxis(glm::radians(spot.heading), glm::vec3(0, 1, 0)));
    }
    // A delivered jet climbing away in its client's colours.
    const auto& flight = location.plan.flightPath;
    // The jet is placed between the third and fourth points, so a shorter path gets none. Level2
    // has an empty path and is skipped here.
    if (flight.size() >= 4) {
        const ModelNodes jet = Spawn(root, "Jet", kit.Jet());
        jet.node->SetLocalPosition(glm::mix(flight[2], flight[3], 0.3f));
        const glm::vec3 along = glm::normalize(flight[3] - flight[2]);
        // The right-hand factor applies first: the nose is pitched up about x, then the whole jet
        // is turned about y. For a direction of (0.8, 0.6, 0) the pitch takes +z to (0, 0.6, 0.8)
        // and the quarter turn takes that to (0.8, 0.6, 0). With the factors swapped, a jet
        // heading along x would not climb.
        jet.node->SetLocalRotation(glm::angleAxis(std::atan2(along.x, along.z), glm::vec3(0, 1, 0)) *
                                   glm::angleAxis(-std::asin(along.y), glm::vec3(1, 0, 0)));
        SetColorInTree(*jet.node, Palette::Livery.name, Palette::Purple);
        SetColorInTree(*jet.node, Palette::LiveryTrim.name, Palette::Gold);
        for (Node* gear : jet.parts) gear->SetActive(false);  // folded away
    }
    // Products go on all five lines whether bought or not, so this suits looks where the lines are
    // running. They are children of the line, so z is measured from the line's own origin.
    for (int i = 1; i <= 5; ++i) {
        Node& line = *root.Find(fmt::format("Conveyor{}", i));
        for (float z : {1.5f, -3.0f})
            Spawn(line, "Product", (kit.*location.product)()).node->SetLocalPosition({0, Conveyors::BeltHeight, z});
    }
}

// Compares the footprints on x and z and ignores height, so a box above another still counts as
// overlapping. A gap on either axis is enough to be apart. The tolerance forgives slight contact:
// with a.max.x at 2.00 and b.min.x at 1.97, 1.95 <= 1.97 means apart, but with b.min.x at 1.90 the
// boxes overlap on x.
bool Overlap(const Bounds& a, const Bounds& b) {
    constexpr float Touch = 0.05f;
    for (int axis : {0, 2})
        if (a.max[axis] - Touch <= b.min[axis] || b.max[axis] - Touch <= a.min[axis]) return false;
    return true;
}

class Locations : public testing::TestWithParam<Location> {};

// The test framework appends this to the test's name, so it must be unique among the rows and hold
// nothing but letters, digits and underscores.
std::string NameOf(const testing::TestParamInfo<Location>& info) {
    return info.param.name;
}

}  // namespace

// Looks for the later milestones on a new game too: looks that are not shown yet must already
// exist as nodes, so that they can be switched on later. EXPECT is used so that one run lists all
// the missing paths.
TEST_P(Locations, NameEveryPlaceTheFactoryAttachesTo) {
    const Location& location = GetParam();
    Built built(location, SceneLook::New());
    EXPECT_EQ(built.root.Name(), location.name);
    for (int i = 1; i <= 5; ++i) {
        const std::string line = fmt::format("Conveyor{}", i);
        for (const char* child :
             {"Milestone0", "Milestone3", "Locked", "BuyMe", "Storage", "CollectPoint", "CheckPoint", "QueuePoint",
              "Manager", "Milestone2/Arm3", "ProductsParent", "StartPoint", "EndPoint", "Station1", "Station3"})
            EXPECT_NE(built.root.Find(line + "/" + child), nullptr) << line << "/" << child;
    }
    for (const char* path :
         {"Hall", "Loader1/IdlePosition", "Loader2/Vehicle/Milestone3", "Loader1/Manager", "Truck1/IdlePoint",
          "Truck2/UnloadPoint", "Truck3/ParkingStartPoint", "Truck3/ParkingPoint", "Truck1/Vehicle/Milestone0/Back",
          "Truck2/Vehicle/Milestone3/Cargo", "PowerRoom/Milestone3", "BankBoost/Look", "Waypoints/VisitorWalk1",
          "Waypoints/CarLane4End", "Waypoints/CityExit", "OpeningView", "CameraBorders/VerticalEnd", "City"})
        EXPECT_NE(built.root.Find(path), nullptr) << path;
    // Room nodes are found by the text of their id, so changing what ToString gives for a room
    // also changes the path its node must have.
    for (const RoomPlace& room : location.plan.rooms) EXPECT_NE(built.root.Find(ToString(room.id)), nullptr);
    // Everything that drives stands on the ground the plan puts it on.
    EXPECT_NEAR(built.Extent("Truck1/Vehicle").min.y, 0, 0.02f);
    EXPECT_NEAR(built.Extent("Loader1/Vehicle").min.y, 0, 0.02f);
}

// Uses the fully built look, with the biggest milestones and all the managers in place.
TEST_P(Locations, KeepEveryObjectInsideTheHallAndApart) {
    const Location& location = GetParam();
    Built built(location, SceneLook::FullyBuilt());
    // The hall is centred on the origin, so its walls stand at plus and minus half its size. The
    // size is a 2D vector whose y is the depth along z.
    const glm::vec2 half = location.plan.hall.size * 0.5f;
    std::vector<std::string> objects;
    for (int i = 1; i <= 5; ++i)
        for (const char* part : {"Milestone3", "Storage", "Manager"})
            objects.push_back(fmt::format("Conveyor{}/{}", i, part));
    for (int i = 1; i <= 2; ++i)
        for (const char* part : {"Vehicle", "Manager"}) objects.push_back(fmt::format("Loader{}/{}", i, part));
    for (int i = 1; i <= 3; ++i)
        for (const char* part : {"Vehicle", "Manager"}) objects.push_back(fmt::format("Truck{}/{}", i, part));
    for (const auto& path : objects) {
        const Bounds box = built.Extent(path);
        SCOPED_TRACE(path);
        // An empty box has no meaningful limits to compare, so a path that draws nothing ends the
        // test here.
        ASSERT_FALSE(box.IsEmpty());
        EXPECT_GE(box.min.x, -half.x);
        EXPECT_LE(box.max.x, half.x);
        EXPECT_GE(box.min.z, -half.y);
        // The offices take a strip off the hall's +z side. In a hall 30 deep with offices 6 deep,
        // factory objects would have to stay between -15 and 9.
        EXPECT_LE(box.max.z, half.y - location.plan.hall.officeDepth);
    }
    // Starting `b` after `a` tests a pair once and keeps an object from being compared with
    // itself. The list has 15 paths for conveyors, 4 for loaders and 6 for trucks, so 25 objects
    // make 300 pairs.
    for (std::size_t a = 0; a < objects.size(); ++a)
        for (std::size_t b = a + 1; b < objects.size(); ++b)
            EXPECT_FALSE(Overlap(built.Extent(objects[a]), built.Extent(objects[b])))
                << objects[a] << " " << objects[b];
    // The lines run the aisle's length apart from the dock, with the loaders' lanes between.
    const float aisleTop = location.layout.AisleTop();
    // Going down z the order is line, storage, aisle, dock. The storage must reach past the line's
    // own z towards the dock yet stop short of the aisle, and the trucks must stay beyond its far
    // side, give or take 0.1.
    EXPECT_LT(built.Extent("Conveyor3/Storage").min.z, location.layout.LineZ());
    EXPECT_GT(built.Extent("Conveyor3/Storage").min.z, aisleTop);
    EXPECT_LT(built.Extent("Truck2/Vehicle").max.z, aisleTop - location.layout.aisleWidth + 0.1f);
}

TEST_P(Locations, ShowOneOfEachOnANewGameAndSellTheNext) {
    const Location& location = GetParam();
    Built built(location, SceneLook::New());
    EXPECT_TRUE(built.At("Conveyor1/Milestone0").IsActive());
    EXPECT_TRUE(built.At("Conveyor2/BuyMe").IsActive());
    // The third conveyor must not be offered while the second is still unbought.
    EXPECT_FALSE(built.At("Conveyor3/BuyMe").IsActive());
    EXPECT_TRUE(built.At("Loader2/Vehicle/Locked").IsActive());
    EXPECT_TRUE(built.At("Truck2/Vehicle/BuyMe").IsActive());
    // A manager's seat is hidden while its truck is unbought. Beside the bought first conveyor,
    // the call box shows that the seat is open.
    EXPECT_FALSE(built.At("Truck2/Manager").IsActive());
    EXPECT_TRUE(built.At("Conveyor1/Manager/CallBox").IsActive());
}

TEST_P(Locations, AFullyBuiltFactoryStaysWithinTheTriangleBudget) {
    const Location& location = GetParam();
    Built full(location, SceneLook::FullyBuilt());
    AddLife(location, full.root);
    const std::size_t triangles = ActiveTriangles(full.root);
    EXPECT_LT(triangles, 100'000u);
    // The lower bound shows that the count really follows what is active: a full factory must
    // outweigh a new one. The temporary scene lives until the whole expression has been evaluated,
    // so its root is still valid while it is counted.
    EXPECT_GT(triangles, ActiveTriangles(Built(location, SceneLook::New()).root));
}

TEST_P(Locations, TheOpeningViewShowsTheWholeChainOnAPortraitScreen) {
    const Location& location = GetParam();
    Engine engine({});
    // Built under the engine's root, so that the step below covers the scene and the camera
    // together.
    Built built(location, SceneLook::FullyBuilt(), &engine.Root());
    Camera& camera = engine.Root().AddChild("Camera").Add<Camera>();
    camera.SetViewport({540, 1170});
    // The camera is given no position here; the step lets it take up the scene's opening view, so
    // it has to come before any projection.
    engine.Step();
    const FloorPlan& plan = location.plan;
    // Checks that the point is on screen as well as returning its height, which grows upwards. The
    // two loops below call it for that check alone and drop the result.
    auto height = [&](const glm::vec3& at) {
        const ScreenPoint point = camera.WorldToScreen(at);
        EXPECT_TRUE(point.visible) << at.x << " " << at.z;
        return point.position.y;
    };
    for (const RoomPlace& room : plan.rooms) height(room.spot.position);
    for (const TruckPlace& truck : plan.trucks) height(truck.idlePoint.position);
    // Indexes count from zero: the fourth room, the third of the five lines and the second of the
    // three trucks, so the lines and trucks are judged by their middle one.
    EXPECT_GT(height(plan.rooms[3].spot.position), height(plan.conveyors[2].line.position));
    EXPECT_GT(height(plan.conveyors[2].storage.position), height(plan.trucks[1].idlePoint.position));
    EXPECT_GT(height(plan.trucks[1].idlePoint.position), height({0, 0, location.layout.streetZ}));
    // The bigger plants are drawn smaller than the Engine Shop, but still fill a good part of the screen.
    EXPECT_GT(height(plan.rooms[3].spot.position) - height(plan.trucks[1].idlePoint.position), 1170 * 0.25f);
}

INSTANTIATE_TEST_SUITE_P(HarbourAndAirfield, Locations, testing::ValuesIn(AllLocations()), NameOf);

TEST(Level3Scene, JetsHaveAWayFromTheRoadUpOffTheRunway) {
    const Location& location = AllLocations()[1];
    Built built(location, SceneLook::New());
    const auto& path = location.plan.flightPath;
    // Fatal on purpose, because the checks below call front() and back(), which need a path with
    // points in it.
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ(built.At("Waypoints/PlaneExit").WorldPosition(), path.back());
    // The waypoints are numbered from one, so the number equal to the path's size names its last
    // point, which is also where PlaneExit stands.
    EXPECT_EQ(built.At(fmt::format("Waypoints/FlightPath{}", path.size())).WorldPosition(), path.back());
    EXPECT_EQ(path.front().y, 0);                                                       // it taxis off the ground
    for (std::size_t i = 1; i < path.size(); ++i) EXPECT_GE(path[i].y, path[i - 1].y);  // and only climbs
    EXPECT_GT(path.back().y, 20);
    // The Engine Shop and the harbour make no aircraft to fly.
    EXPECT_TRUE(AllLocations()[0].plan.flightPath.empty());
}

// Reads the crane's marker pivots straight from the model, without building a scene, and repeats
// the checks at each stage because the crane's model is chosen by stage.
TEST(Level3Scene, TheGantryCraneWorksWithinItsOwnFrame) {
    const ModelKit& kit = AllLocations()[1].Kit();
    for (int stage = 0; stage < StageCount; ++stage) {
        SCOPED_TRACE(stage);
        const Model& crane = kit.GantryCrane(stage);
        const auto at = [&](GantryPart part) { return crane.GetPart(part).pivot; };
        // The hook drops straight down under the trolley, and at the bottom of a pick it still clears the floor.
        EXPECT_LT(at(GantryPart::HookEnd).y, at(GantryPart::HookUnloadEnd).y);
        EXPECT_LT(at(GantryPart::HookUnloadEnd).y, at(GantryPart::HookStart).y);
        // The hook's mesh bounds are relative to its pivot, so adding their lowest y to the
        // pivot's height gives the height of the hook's underside.
        const Bounds hook = crane.GetPart(GantryPart::Hook).mesh.bounds;
        EXPECT_GT(at(GantryPart::HookEnd).y + hook.min.y, 0.05f);
        // The trolley travels along z within the frame.
        EXPECT_LT(at(GantryPart::TrolleyStart).z, at(GantryPart::TrolleyEnd).z);
        EXPECT_LE(at(GantryPart::TrolleyEnd).z, HeavyVehicles::GantryDepth * 0.5f);
        // The airliner it carries hangs clear of the floor and of the bridge, and moves with the hook: under
        // its spreader wherever the hook is, on the floor's side at the bottom of a pick, and on a tug's cradle
        // at the bottom of a set-down.
        const Bounds plane = kit.Airliner().Extent();
        EXPECT_GT(at(GantryPart::Cargo).y + plane.min.y, 0);
        EXPECT_LT(at(GantryPart::Cargo).y + plane.max.y, at(GantryPart::Bridge).y);
        // The cargo's pivot belongs to the hook's start position, and the cargo then moves down as
        // far as the hook does. With the cargo at 4, the hook's start at 6 and its end at 3, the
        // cargo ends at 4 + 3 - 6 = 1.
        const auto carried = [&](GantryPart hookAt) {
            return at(GantryPart::Cargo).y + at(hookAt).y - at(GantryPart::HookStart).y;
        };
        EXPECT_LE(carried(GantryPart::HookStart) + plane.max.y, at(GantryPart::HookStart).y + hook.min.y + 0.01f);
        EXPECT_GT(carried(GantryPart::HookEnd) + plane.min.y, 0.5f);
        // The set-down height has to match the cargo pivot of the tug of the same stage, so a
        // change to either model's heights must be carried over to the other.
        EXPECT_NEAR(carried(GantryPart::HookUnloadEnd), kit.Tug(stage).GetPart(TruckPart::Cargo).pivot.y, 0.15f);
    }
}

TEST(Level3Scene, AJetWearsItsClientsColours) {
    Node root("Root");
    root.MakeRoot();
    const ModelNodes jet = Spawn(root, "Jet", AllLocations()[1].Kit().Jet());
    // Two different colours are used so that mixing up the two materials would fail the test.
    SetColorInTree(*jet.node, Palette::Livery.name, Rgb(0x112233));
    SetColorInTree(*jet.node, Palette::LiveryTrim.name, Rgb(0x445566));
    // Reads the materials of the jet's own node, not of its parts. A name that isn't there gives
    // -1 in all channels, which matches neither expected colour, so a missing material fails the
    // comparison.
    const auto colorOf = [&](std::string_view name) {
        for (const Material& material : jet.node->Get<MeshRenderer>()->Materials())
            if (material.name == name) return material.color;
        return glm::vec4(-1);
    };
    EXPECT_EQ(colorOf(Palette::Livery.name), Rgb(0x112233));
    EXPECT_EQ(colorOf(Palette::LiveryTrim.name), Rgb(0x445566));
    // Its gear stands on the ground and folds as its own parts.
    for (JetPart gear : {JetPart::NoseGear, JetPart::MainGear}) {
        const Model::Part& part = AllLocations()[1].Kit().Jet().GetPart(gear);
        EXPECT_NEAR(part.pivot.y + part.mesh.bounds.min.y, 0, 0.02f);
        // Compares addresses: looking a part up by its enum and by its name in the tree must lead
        // to the same node.
        EXPECT_EQ(&jet.Part(gear), jet.node->Find(ToString(gear)));
    }
}

namespace {

class LocationPictures : public PictureTest, public testing::WithParamInterface<Location> {
protected:
    // Saves one picture. `size` is read only together with `focus`, so a caller that passes a
    // focus must pass a size too.
    void Shoot(const SceneLook& look, const std::string& name, std::optional<glm::vec3> focus = std::nullopt,
               float size = 0) {
        const Location& location = GetParam();
        const auto path = ShotPath(fmt::format("{}-{}", location.name, name));
        // Asked before the renderer is required, so a run that saves no pictures needs none. The
        // skip returns from Shoot alone; a test with several shots goes on to the next call, which
        // skips in the same way.
        if (!path) GTEST_SKIP() << "set RIVETWING_SHOT to save the pictures";
        RequireRenderer();
        Engine engine({});
        Built built(location, look, &engine.Root());
        // Life includes products on all five lines, so it is added only when the second conveyor
        // has been bought.
        if (look.conveyors[1] != VisualMilestone::Null) AddLife(location, built.root);
        Camera& camera = engine.Root().AddChild("Camera").Add<Camera>();
        if (focus) {
            auto& view = built.At("OpeningView").Get<VirtualCamera>()->GetNode();
            // Backing away from the focus along the view's own direction keeps the angle and puts
            // the focus in the middle. The view is orthographic, so its size sets the scale and
            // the distance does not. Both must be changed before the step.
            view.SetLocalPosition(*focus - view.Forward() * 120.0f);
            view.Get<VirtualCamera>()->orthographicSize = size;
        }
        engine.Step();
        Save(Draw(engine.Root(), camera, {540, 1170}), *path);
        std::printf("%s %s: %zu triangles; drawn: %d calls\n", location.name.c_str(), name.c_str(),
                    ActiveTriangles(engine.Root()), renderer->LastStats().drawCalls);
    }
};

}  // namespace

TEST_P(LocationPictures, New) {
    Shoot(SceneLook::New(), "new");
}

// One look, three pictures: the whole opening view, then closer ones around the lines and the
// dock. The names differ so that no shot replaces another.
TEST_P(LocationPictures, FullyBuilt) {
    Shoot(SceneLook::FullyBuilt(), "full");
    Shoot(SceneLook::FullyBuilt(), "lines", glm::vec3(-2, 0, 4), 10);
    Shoot(SceneLook::FullyBuilt(), "dock", glm::vec3(-5, 0, -10), 10);
}

INSTANTIATE_TEST_SUITE_P(HarbourAndAirfield, LocationPictures, testing::ValuesIn(AllLocations()), NameOf);
