/*
 * Checks the Level1 scene against its floor plan: the nodes it must name, spacing, what is shown
 * or for sale, triangle count and the opening view, with pictures saved on request. Built makes
 * the node tree for a given SceneLook, either on its own or under an engine's root when a camera
 * is needed. The tests then find nodes by path and compare their positions, drawn boxes and active
 * flags with the plan. AddTraffic and AddProducts fill a built scene with extra models for the
 * budget and the pictures, so they must run before the triangles are counted or the scene is
 * drawn.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "art/models/conveyor.h"
#include "art/models/palette.h"
#include "art/models/people.h"
#include "engine/engine.h"
#include "engine/render/light.h"
#include "locations/level1/level1_plan.h"
#include "locations/level1/level1_scene.h"
#include "scene_probe.h"
#include "support/pictures.h"

namespace {

// One kit, made on first use and kept until the program ends, supplies the scenes, the traffic and
// the products alike.
const ModelKit& Kit() {
    static const ModelKit kit;
    return kit;
}

// The declaration order is needed: `root` comes from calling Build on `scene`, possibly with
// `tree` as the parent, so it has to be initialised last.
struct Built {
    Node tree{"Root"};
    Level1Scene scene{Kit()};
    Node& root;

    // Without `into` the scene gets its own private tree; with it, the nodes hang under the
    // caller's node, which must outlive the use of `root`.
    explicit Built(const SceneLook& look, Node* into = nullptr) : root(scene.Build(into ? *into : Tree(), look)) {}

    Node& Tree() {
        tree.MakeRoot();
        return tree;
    }

    // The path is relative to the scene's root, as in "Truck2/Vehicle/BuyMe".
    Node& At(std::string_view path) const { return NodeAt(root, path); }
    /// The world box of what a node and its active children draw.
    Bounds Extent(std::string_view path) const { return DrawnExtent(At(path)); }
};

/// The town's moving life as the game will bring it: cars on the lanes, people on the pavements, a visitor.
void AddTraffic(Node& root) {
    const FloorPlan& plan = Level1Plan();
    // Counts on through cars, citizens and workers, so no two of them share a number and the model
    // variants keep changing.
    int n = 0;
    for (const Path& lane : plan.carLanes) {
        const glm::vec3 along = glm::normalize(lane.to - lane.from);
        for (float t : {0.38f, 0.47f, 0.6f}) {
            const ModelNodes car = Spawn(root, fmt::format("TrafficCar{}", n), Kit().Car(static_cast<CarShape>(n % 4)));
            // With three cars to a lane, `n % 3` restarts at 0 on each lane, which spreads them to
            // 0.38, 0.50 and 0.66 of its length.
            car.node->SetLocalPosition(glm::mix(lane.from, lane.to, t + 0.03f * static_cast<float>(n % 3)));
            car.node->SetLocalRotation(glm::angleAxis(std::atan2(along.x, along.z), glm::vec3(0, 1, 0)));
            // The five paints cycle against four car shapes, so twenty cars pass before a shape
            // and paint come together again.
            SetColorInTree(
                *car.node, Palette::CarPaint.name,
                std::array{Rgb(0xFFC931), Rgb(0xA86AF0), Rgb(0xFFFFFF), Rgb(0x4AA3F0), Rgb(0xF0604F)}[n % 5]);
            ++n;
        }
    }
    for (const Path& walk : plan.walks) {
        for (float t : {0.35f, 0.45f, 0.62f}) {
            const ModelNodes person = Spawn(root, fmt::format("Citizen{}", n), Kit().Citizen(n));
            person.node->SetLocalPosition(glm::mix(walk.from, walk.to, t));
            // Not normalised, since atan2 needs only the ratio of x to z. A citizen walking along
            // -x is turned by minus a quarter turn.
            const glm::vec3 along = walk.to - walk.from;
            person.node->SetLocalRotation(glm::angleAxis(std::atan2(along.x, along.z), glm::vec3(0, 1, 0)));
            // Swinging the left arm and the right leg the same way, about 29 and 23 degrees, gives
            // a still figure the pose of a stride.
            person.Part(PersonPart::LeftArm).SetLocalRotation(glm::angleAxis(0.5f, glm::vec3(1, 0, 0)));
            person.Part(PersonPart::RightLeg).SetLocalRotation(glm::angleAxis(0.4f, glm::vec3(1, 0, 0)));
            person.Part(PersonPart::Tablet).SetActive(false);
            ++n;
        }
    }
    for (const Spot& spot : plan.factoryWorkers) {
        const ModelNodes worker = Spawn(root, fmt::format("Worker{}", n), Kit().FactoryWorker(n));
        worker.node->SetLocalPosition(spot.position);
        worker.node->SetLocalRotation(glm::angleAxis(glm::radians(spot.heading), glm::vec3(0, 1, 0)));
        // Workers with an even number hold a tablet and the others don't. The number carries on
        // from the cars and citizens, so adding one of those flips which workers do.
        worker.Part(PersonPart::Tablet).SetActive(n % 2 == 0);
        ++n;
    }
    const ModelNodes visitor = Spawn(root, "Visitor", Kit().Visitor(VisitorKind::Investor));
    // Starts from the second point of the visitor's walk, so the plan must have at least two, and
    // stands 6 further along +z.
    visitor.node->SetLocalPosition(plan.visitorWalk[1] + glm::vec3(0, 0, 6));
    visitor.Part(PersonPart::Tablet).SetActive(false);
}

/// Two products on every line: one on the belt, one dropping into storage, as in a busy factory.
void AddProducts(Node& scene) {
    // Needs a scene with all five conveyor nodes, since the result of Find is used unchecked. The
    // products become children of the line and would move with it.
    for (int i = 1; i <= 5; ++i) {
        Node& line = *scene.Find(fmt::format("Conveyor{}", i));
        for (float z : {1.5f, -3.0f}) {
            Node& product = *Spawn(line, "Product", Kit().Product()).node;
            product.SetLocalPosition({0, Conveyors::BeltHeight, z});
        }
    }
}

// Looks at the floor plan alone: boxes overlap when they do so on both x and z, whatever their
// heights. A box from 0 to 2 and one from 1.96 to 4 on the same axis count as apart, because 2 -
// 0.05 = 1.95 does not pass 1.96.
bool Overlap(const Bounds& a, const Bounds& b) {
    constexpr float Touch = 0.05f;  // boxes that only touch are apart
    for (int axis : {0, 2}) {
        if (a.max[axis] - Touch <= b.min[axis] || b.max[axis] - Touch <= a.min[axis]) return false;
    }
    return true;
}

}  // namespace

// Builds a new game yet asks for later milestones as well, because hidden looks have to be in the
// tree from the start. The names are what other code finds these places by, so renaming a node
// means changing its users too.
TEST(Level1Scene, NamesEveryPlaceTheFactoryAttachesTo) {
    Built built(SceneLook::New());
    for (int i = 1; i <= 5; ++i) {
        const std::string line = fmt::format("Conveyor{}", i);
        for (const char* child : {"Milestone0", "Milestone3", "Locked", "BuyMe", "Storage", "CollectPoint",
                                  "CheckPoint", "QueuePoint", "Manager", "Milestone2/Arm3", "Milestone1/Start",
                                  "ProductsParent", "StartPoint", "EndPoint", "Station1", "Station3"})
            EXPECT_NE(built.root.Find(line + "/" + child), nullptr) << line << "/" << child;
    }
    for (const char* path :
         {"Loader1/IdlePosition", "Loader2/Vehicle/Milestone3/Forks", "Loader1/Manager", "Truck1/IdlePoint",
          "Truck2/UnloadPoint", "Truck3/ParkingStartPoint", "Truck3/ParkingPoint", "Truck1/Vehicle/Milestone0/Back",
          "Truck2/Manager", "PowerRoom/Milestone3", "Marketing/Milestone0", "BankBoost/Look", "Contracts/Worker",
          "Waypoints/VisitorWalk1", "Waypoints/CarLane1Start", "Waypoints/CityExit", "OpeningView"})
        EXPECT_NE(built.root.Find(path), nullptr) << path;
    for (const RoomPlace& room : Level1Plan().rooms) EXPECT_NE(built.root.Find(ToString(room.id)), nullptr);
    // The camera's border markers stand on the world's edges, and the ground reaches past them.
    const Bounds lawn = built.Extent("Ground/Lawn");
    // A marker must lie more than 10 inside the lawn's edge on all four sides, so the ground still
    // goes on where the camera's range ends.
    for (const char* marker : {"HorizontalStart", "HorizontalEnd", "VerticalStart", "VerticalEnd"}) {
        const glm::vec3 at = built.At(fmt::format("CameraBorders/{}", marker)).WorldPosition();
        EXPECT_TRUE(at.x > lawn.min.x + 10 && at.x < lawn.max.x - 10 && at.z > lawn.min.z + 10 &&
                    at.z < lawn.max.z - 10)
            << marker;
    }

    // Every look's belt meets the line's own points, and its arms hang over the stations.
    for (int stage = 0; stage < 4; ++stage) {
        const std::string look = fmt::format("Conveyor3/Milestone{}", stage);
        // Compared exactly, so switching from one milestone's look to another leaves both ends of
        // the belt where the products start and stop.
        EXPECT_EQ(built.At(look + "/Start").WorldPosition(), built.At("Conveyor3/StartPoint").WorldPosition());
        EXPECT_EQ(built.At(look + "/End").WorldPosition(), built.At("Conveyor3/EndPoint").WorldPosition());
        // Only z is compared: the arm has to be level with its station along the belt, while its x
        // and height are left free.
        EXPECT_EQ(built.At(look + "/Arm2").WorldPosition().z, built.At("Conveyor3/Station2").WorldPosition().z);
    }
    // Points keep the plan's headings: a loader collects facing the line's end, and unloads facing the truck.
    const glm::vec3 collect = built.At("Conveyor2/CollectPoint").Forward();
    EXPECT_NEAR(collect.z, 1, 1e-4f);
    // The truck's unload point faces -z and the collect point +z, so a loader carrying boxes from
    // line to truck has to turn round between the two.
    EXPECT_NEAR(built.At("Truck2/UnloadPoint").Forward().z, -1, 1e-4f);
}

TEST(Level1Scene, KeepsTheSketchsSpacing) {
    Built built(SceneLook::FullyBuilt());
    // Compares a line with its right-hand neighbour, so the loop stops at the fourth. The signed
    // difference also fixes the order: higher numbers stand further along +x.
    for (int i = 1; i < 5; ++i) {
        const float a = built.At(fmt::format("Conveyor{}", i)).WorldPosition().x;
        const float b = built.At(fmt::format("Conveyor{}", i + 1)).WorldPosition().x;
        EXPECT_NEAR(b - a, Level1::LineSpacing, 1e-4f);
    }
    for (int i = 1; i < 3; ++i) {
        const float a = built.At(fmt::format("Truck{}", i)).WorldPosition().x;
        const float b = built.At(fmt::format("Truck{}", i + 1)).WorldPosition().x;
        EXPECT_NEAR(b - a, Level1::DockSpacing, 1e-4f);
    }
    // Everything of the factory stands inside the hall.
    const glm::vec2 half = Level1Plan().hall.size * 0.5f;
    // Holds 15 conveyor paths, 4 for loaders and 6 for trucks. The looks are at their last
    // milestone, as the scene is fully built.
    std::vector<std::string> objects;
    for (int i = 1; i <= 5; ++i) {
        objects.push_back(fmt::format("Conveyor{}/Milestone3", i));
        objects.push_back(fmt::format("Conveyor{}/Storage", i));
        objects.push_back(fmt::format("Conveyor{}/Manager", i));
    }
    for (int i = 1; i <= 2; ++i) {
        objects.push_back(fmt::format("Loader{}/Vehicle", i));
        objects.push_back(fmt::format("Loader{}/Manager", i));
    }
    for (int i = 1; i <= 3; ++i) {
        objects.push_back(fmt::format("Truck{}/Vehicle", i));
        objects.push_back(fmt::format("Truck{}/Manager", i));
    }
    for (const auto& path : objects) {
        const Bounds box = built.Extent(path);
        SCOPED_TRACE(path);
        // Stops at a path that draws nothing, since the limits of an empty box would make the
        // checks below meaningless.
        ASSERT_FALSE(box.IsEmpty());
        EXPECT_GE(box.min.x, -half.x);
        EXPECT_LE(box.max.x, half.x);
        EXPECT_GE(box.min.z, -half.y);
        // The offices' strip along the +z wall is out of bounds for the factory's objects, so the
        // limit there is tighter than at the other three walls.
        EXPECT_LE(box.max.z, half.y - Level1Plan().hall.officeDepth);
        // The lowest drawn point must be within 0.02 of the floor, so nothing floats above it or
        // sinks into it.
        EXPECT_NEAR(box.min.y, 0, 0.02f);
    }
    // And nothing stands in anything else.
    for (std::size_t a = 0; a < objects.size(); ++a) {
        // `b` begins just after `a`, which tests the 300 pairs of the 25 objects once each and
        // never an object against itself.
        for (std::size_t b = a + 1; b < objects.size(); ++b)
            EXPECT_FALSE(Overlap(built.Extent(objects[a]), built.Extent(objects[b])))
                << objects[a] << " " << objects[b];
    }
}

// Checks visibility by the active flags, first for a new game and then for a finished one, so a
// sign or seat that stays on after its time is caught as well.
TEST(Level1Scene, ANewFactoryShowsOneOfEachAndSellsTheNext) {
    Built built(SceneLook::New());
    EXPECT_TRUE(built.At("Conveyor1/Milestone0").IsActive());
    EXPECT_FALSE(built.At("Conveyor1/Milestone1").IsActive());
    EXPECT_FALSE(built.At("Conveyor1/Locked").IsActive());
    // An unbought line shows its locked look, and the sale sign comes on top of that for the next
    // one in turn.
    EXPECT_TRUE(built.At("Conveyor2/Locked").IsActive());
    EXPECT_TRUE(built.At("Conveyor2/BuyMe").IsActive());
    EXPECT_FALSE(built.At("Conveyor3/BuyMe").IsActive());  // only the next one is for sale
    EXPECT_FALSE(built.At("Conveyor3/Milestone0").IsActive());
    EXPECT_TRUE(built.At("Truck2/Vehicle/BuyMe").IsActive());
    EXPECT_TRUE(built.At("PowerRoom/BuyMe").IsActive());
    // Seats wait for a manager next to bought objects only.
    EXPECT_TRUE(built.At("Conveyor1/Manager/CallBox").IsActive());
    // The outer Manager node is the seat and the inner one the person. On a new game the seat is
    // there with its call box, but nobody sits in it.
    EXPECT_FALSE(built.At("Conveyor1/Manager/Manager").IsActive());
    EXPECT_FALSE(built.At("Conveyor2/Manager").IsActive());

    Built full(SceneLook::FullyBuilt());
    EXPECT_TRUE(full.At("Conveyor5/Milestone3").IsActive());
    EXPECT_TRUE(full.At("Truck3/Manager/Manager").IsActive());
    // Once the manager is hired, the call box gives way to the person, so the two are not shown
    // together.
    EXPECT_FALSE(full.At("Truck3/Manager/CallBox").IsActive());
    EXPECT_TRUE(full.At("Marketing/Milestone3").IsActive());
}

TEST(Level1Scene, AFullyBuiltFactoryStaysWithinTheTriangleBudget) {
    Built built(SceneLook::FullyBuilt());
    // Traffic and products are added before counting, so the budget covers a busy day and not just
    // the buildings.
    AddTraffic(built.root);
    AddProducts(built.root);
    const std::size_t triangles = ActiveTriangles(built.root);
    EXPECT_LT(triangles, 100'000u);
    // Comparing with a new game guards against a count that ignores which looks are active. The
    // temporary scene stays alive until the comparison has its number.
    EXPECT_GT(triangles, ActiveTriangles(Built(SceneLook::New()).root));
}

namespace {

class Level1Pictures : public PictureTest {
protected:
    /// The opening view, or a closer one around `focus` when given.
    void Shoot(const SceneLook& look, const std::string& name, std::optional<glm::vec3> focus = std::nullopt,
               float size = 0) {
        const auto path = ShotPath(name);
        // Leaves Shoot before a renderer is asked for, so machines without one can run the suite
        // when no pictures are wanted. It does not leave the calling test, so later shots in the
        // same test are still tried and skip too.
        if (!path) GTEST_SKIP() << "set RIVETWING_SHOT to save the pictures";
        RequireRenderer();
        Engine engine({});
        Built built(look, &engine.Root());
        AddTraffic(built.root);
        // On a new game most lines are locked, and AddProducts would put products on those as
        // well, so it waits until the second conveyor is bought. Traffic is added for either look.
        if (look.conveyors[1] != VisualMilestone::Null) AddProducts(built.root);
        Camera& camera = engine.Root().AddChild("Camera").Add<Camera>();
        if (focus) {
            auto& view = built.At("OpeningView").Get<VirtualCamera>()->GetNode();
            // Moves the opening view so that it looks at the focus from 120 away in its unchanged
            // direction. With an orthographic view the distance leaves the scale alone, and
            // `orthographicSize` sets how much is seen.
            view.SetLocalPosition(*focus - view.Forward() * 120.0f);
            view.Get<VirtualCamera>()->orthographicSize = size;
        }
        // Must follow the change of view, because the step is what brings the camera to it.
        engine.Step();
        Save(Draw(engine.Root(), camera, {540, 1170}), *path);
        // Printed after Draw, as LastStats describes the latest drawing. The first count covers
        // the active scene and the last what was drawn, so the two may differ.
        std::printf("%s: %zu triangles in the scene; drawn: %d calls, %lld triangles\n", name.c_str(),
                    ActiveTriangles(engine.Root()), renderer->LastStats().drawCalls,
                    static_cast<long long>(renderer->LastStats().triangles));
    }
};

}  // namespace

TEST_F(Level1Pictures, New) {
    Shoot(SceneLook::New(), "level1-new");
}

TEST_F(Level1Pictures, FullyBuilt) {
    Shoot(SceneLook::FullyBuilt(), "level1-full");
}

// The offices are taken on a new game, while the lines and the dock use the finished factory. The
// third point of the focus is z, so 11 lies towards the offices and -10 towards the dock.
TEST_F(Level1Pictures, CloseUps) {
    Shoot(SceneLook::FullyBuilt(), "level1-lines", glm::vec3(-2, 0, 4), 9);
    Shoot(SceneLook::FullyBuilt(), "level1-dock", glm::vec3(-4, 0, -10), 9);
    Shoot(SceneLook::New(), "level1-offices", glm::vec3(-5, 0, 11), 8);
}

TEST(Level1Scene, TheOpeningViewShowsTheWholeChainOnAPortraitScreen) {
    Engine engine({});
    Built built(SceneLook::FullyBuilt(), &engine.Root());
    Camera& camera = engine.Root().AddChild("Camera").Add<Camera>();
    // Nothing is drawn in this test, so the size of the screen has to be set by hand for the
    // projection to have one.
    camera.SetViewport({540, 1170});
    // Projection depends on where the camera stands, and it takes the scene's opening view during
    // this step.
    engine.Step();
    const FloorPlan& plan = Level1Plan();
    // Pairs a label with a point, so a failed visibility check names the place that fell off the
    // screen.
    std::vector<std::pair<std::string, glm::vec3>> chain;
    for (const RoomPlace& room : plan.rooms) chain.push_back({std::string(ToString(room.id)), room.spot.position});
    for (const ConveyorPlace& line : plan.conveyors)
        chain.push_back({std::string(ToString(line.id)), line.storage.position});
    for (const TruckPlace& truck : plan.trucks)
        chain.push_back({std::string(ToString(truck.id)), truck.idlePoint.position});
    chain.push_back({"street", {0, 0, Level1::StreetZ}});
    // Each starts at the opposite end of the screen, so the first point measured replaces both.
    float lowest = 1170, highest = 0;
    for (const auto& [name, at] : chain) {
        const ScreenPoint point = camera.WorldToScreen(at);
        EXPECT_TRUE(point.visible) << name;
        // The street must be visible but is kept out of the span, which measures the factory
        // itself from its highest place to its lowest.
        if (name != "street")
            lowest = std::min(lowest, point.position.y), highest = std::max(highest, point.position.y);
    }
    // The chain runs down the screen: offices at the top, then lines, then the dock, then the street.
    auto height = [&](const glm::vec3& at) { return camera.WorldToScreen(at).position.y; };
    // Screen height grows upwards, so greater means nearer the top. The lines and trucks are
    // represented by their middle one, at index 2 of five and index 1 of three.
    EXPECT_GT(height(plan.rooms[3].spot.position), height(plan.conveyors[2].line.position));
    EXPECT_GT(height(plan.conveyors[2].storage.position), height(plan.trucks[1].idlePoint.position));
    EXPECT_GT(height(plan.trucks[1].idlePoint.position), height({0, 0, Level1::StreetZ}));
    // The span must be more than 351 of the 1170 pixels, which fails if the view is zoomed out too
    // far even though all the places are visible.
    EXPECT_GT(highest - lowest, 1170 * 0.3f);  // and fills a good part of it
}
