/*
 * Checks the models of ModelKit: footing and size, the placement of wheels, the differences
 * between stages and between visitors, and the nodes that spawning makes of them. The tests share
 * one kit, built on first use, and draw their subjects from StandingModels and Families. The last
 * two tests need a renderer: one compares small portraits pixel by pixel, the other lays the
 * models out on a floor and saves the picture if a path is set.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <functional>

#include "art/models/conveyor.h"
#include "art/models/heavy_vehicles.h"
#include "art/models/model_kit.h"
#include "art/models/products.h"
#include "art/models/rooms.h"
#include "engine/engine.h"
#include "engine/render/light.h"
#include "support/pictures.h"

namespace {

// A function-local static is built on the first call and kept to the end of the run, so pointers
// and references to its models stay valid across the tests.
const ModelKit& Kit() {
    static const ModelKit kit;
    return kit;
}

// Points into the shared kit and owns nothing; the name is there for the failure message.
struct Named {
    std::string name;
    const Model* model;
};

/// Every model of the kit that stands on the floor (all but the hall, whose floor's top is at 0).
std::vector<Named> StandingModels() {
    const ModelKit& kit = Kit();
    std::vector<Named> all;
    // The objects taken at every stage. A new one belongs here to have its footing checked, and in
    // Families as well if its stages should differ in size and silhouette.
    for (int stage = 0; stage < StageCount; ++stage) {
        all.push_back({fmt::format("conveyor {}", stage), &kit.Conveyor(stage)});
        all.push_back({fmt::format("forklift {}", stage), &kit.Forklift(stage)});
        all.push_back({fmt::format("truck {}", stage), &kit.Truck(stage)});
        all.push_back({fmt::format("power room {}", stage), &kit.Room(RoomId::PowerRoom, stage)});
        all.push_back({fmt::format("marketing {}", stage), &kit.Room(RoomId::Marketing, stage)});
        all.push_back({fmt::format("heavy forklift {}", stage), &kit.HeavyForklift(stage)});
        all.push_back({fmt::format("articulated truck {}", stage), &kit.ArticulatedTruck(stage)});
        all.push_back({fmt::format("gantry crane {}", stage), &kit.GantryCrane(stage)});
        all.push_back({fmt::format("tug {}", stage), &kit.Tug(stage)});
    }
    for (int i = 0; i < 3; ++i) all.push_back({fmt::format("dock crane {}", i), &kit.DockCrane(i)});
    for (int i = 0; i < 6; ++i) all.push_back({fmt::format("container {}", i), &kit.Container(i)});
    all.push_back({"jet", &kit.Jet()});
    all.push_back({"airframe section", &kit.AirframeSection()});
    all.push_back({"airliner", &kit.Airliner()});
    all.push_back({"control tower", &kit.ControlTower()});
    // These rooms are taken at stage 0 alone, unlike the power room and marketing above.
    for (RoomId room : {RoomId::Conveyor, RoomId::TruckParking, RoomId::Loader, RoomId::Contracts, RoomId::BankInstant,
                        RoomId::BankBoost})
        all.push_back({std::string(ToString(room)), &kit.Room(room, 0)});
    for (VisitorKind kind : EnumValues<VisitorKind>()) all.push_back({std::string(ToString(kind)), &kit.Visitor(kind)});
    for (int i = 0; i < 6; ++i) {
        all.push_back({fmt::format("citizen {}", i), &kit.Citizen(i)});
        all.push_back({fmt::format("building {}", i), &kit.Building(i)});
    }
    // The cast from the loop counter expects CarShape to have the values 0 to 3.
    for (int i = 0; i < 4; ++i) {
        all.push_back({fmt::format("car {}", i), &kit.Car(static_cast<CarShape>(i))});
        all.push_back({fmt::format("tree {}", i), &kit.Tree(i)});
    }
    all.push_back({"factory worker", &kit.FactoryWorker(0)});
    all.push_back({"office worker", &kit.OfficeWorker(0)});
    all.push_back({"product", &kit.Product()});
    all.push_back({"cargo box", &kit.CargoBox()});
    all.push_back({"storage pile", &kit.StoragePile()});
    all.push_back({"manager seat", &kit.ManagerSeat()});
    all.push_back({"dock place", &kit.DockPlace()});
    all.push_back({"locked line", &kit.LockedLine()});
    all.push_back({"buy me sign", &kit.BuyMeSign()});
    all.push_back({"parked car", &kit.ParkedCar(CarShape::Van)});
    return all;
}

/// Every object that upgrades through the four stages.
std::vector<std::pair<std::string, std::function<const Model&(int)>>> Families() {
    return {
        {"conveyor", [](int s) -> const Model& { return Kit().Conveyor(s); }},
        {"forklift", [](int s) -> const Model& { return Kit().Forklift(s); }},
        {"truck", [](int s) -> const Model& { return Kit().Truck(s); }},
        {"heavy forklift", [](int s) -> const Model& { return Kit().HeavyForklift(s); }},
        {"articulated truck", [](int s) -> const Model& { return Kit().ArticulatedTruck(s); }},
        {"gantry crane", [](int s) -> const Model& { return Kit().GantryCrane(s); }},
        {"tug", [](int s) -> const Model& { return Kit().Tug(s); }},
    };
}

// Compares the corners of the boxes, not their sizes: if only the top differs, 1.0 against 1.3,
// the result is 0.3, and a box of equal size moved by 0.3 gives 0.3 too.
float LargestDifference(const Bounds& a, const Bounds& b) {
    const glm::vec3 d = glm::max(glm::abs(a.min - b.min), glm::abs(a.max - b.max));
    return std::max({d.x, d.y, d.z});
}

}  // namespace

TEST(ModelKit, EveryModelStandsOnTheFloorWithinItsFootprint) {
    for (const auto& [name, model] : StandingModels()) {
        SCOPED_TRACE(name);
        const Bounds extent = model->Extent();
        // An empty box has no meaningful corners, so the test stops at the first such model
        // instead of reporting nonsense for the checks below.
        ASSERT_FALSE(extent.IsEmpty());
        EXPECT_NEAR(extent.min.y, 0, 0.02f);  // neither floating nor sunk
        // A model needs some height and more than ten triangles, so a flat or nearly empty mesh
        // fails even with its base at 0.
        EXPECT_GT(extent.max.y, 0.01f);
        EXPECT_GT(model->TriangleCount(), 10u);
    }
    // Sizes the floor plan counts on.
    const glm::vec3 forklift = Kit().Forklift(0).Extent().Size();
    // Length is measured along z and width along x, so a model built facing sideways fails here.
    // The tolerances leave room for small details sticking out.
    EXPECT_NEAR(forklift.z, Vehicles::ForkliftLength, 0.15f);
    EXPECT_NEAR(forklift.x, Vehicles::ForkliftWidth, 0.15f);
    // This loop adds the stage to each message itself, where the next one uses a scoped trace.
    for (int stage = 0; stage < StageCount; ++stage) {
        const glm::vec3 truck = Kit().Truck(stage).Extent().Size();
        EXPECT_NEAR(truck.z, Vehicles::TruckLength, 0.25f) << stage;
        EXPECT_NEAR(truck.x, Vehicles::TruckWidth, 0.2f) << stage;
        EXPECT_NEAR(Kit().Conveyor(stage).Extent().Size().z, Conveyors::Length, 0.3f) << stage;
    }
    for (int stage = 0; stage < StageCount; ++stage) {
        SCOPED_TRACE(stage);
        const glm::vec3 articulated = Kit().ArticulatedTruck(stage).Extent().Size();
        EXPECT_NEAR(articulated.z, HeavyVehicles::ArticulatedLength, 0.25f);
        EXPECT_NEAR(articulated.x, HeavyVehicles::ArticulatedWidth, 0.3f);
        const glm::vec3 tug = Kit().Tug(stage).Extent().Size();
        EXPECT_NEAR(tug.z, HeavyVehicles::TugLength, 0.4f);
        EXPECT_NEAR(tug.x, HeavyVehicles::TugWidth, 0.2f);
        const glm::vec3 crane = Kit().GantryCrane(stage).Extent().Size();
        EXPECT_NEAR(crane.x, HeavyVehicles::GantryWidth, 0.3f);
        EXPECT_NEAR(crane.z, HeavyVehicles::GantryDepth, 0.3f);
    }
    // The heavy forklift has no width constant of its own: it is expected to be the ordinary width
    // times its scale.
    EXPECT_NEAR(Kit().HeavyForklift(0).Extent().Size().x, Vehicles::ForkliftWidth * HeavyVehicles::HeavyForkliftScale,
                0.2f);
    const glm::vec3 person = Kit().Citizen(0).Extent().Size();
    EXPECT_NEAR(person.y, People::Height, 0.08f);
    // The hall's floor is the ground everything stands on.
    const Bounds hall = Kit().Hall().Extent();
    // The floor's top is at 0, so its thickness must reach below.
    EXPECT_LT(hall.min.y, 0);
    // The model is expected to be 0.6 wider than the hall's nominal size, within 0.1: for a
    // nominal 20 it may measure 20.5 to 20.7.
    EXPECT_NEAR(hall.Size().x, Kit().HallShape().size.x + 0.6f, 0.1f);
}

// Animation turns a wheel about its pivot, so a mesh that is off centre would wobble, and one at
// the wrong height would float or sink.
TEST(ModelKit, VehiclesRestOnTheirWheelsWhichTurnAboutTheirHubs) {
    std::vector<Named> vehicles;
    for (int stage = 0; stage < StageCount; ++stage) {
        vehicles.push_back({fmt::format("forklift {}", stage), &Kit().Forklift(stage)});
        vehicles.push_back({fmt::format("truck {}", stage), &Kit().Truck(stage)});
        vehicles.push_back({fmt::format("heavy forklift {}", stage), &Kit().HeavyForklift(stage)});
        vehicles.push_back({fmt::format("articulated truck {}", stage), &Kit().ArticulatedTruck(stage)});
        vehicles.push_back({fmt::format("tug {}", stage), &Kit().Tug(stage)});
    }
    for (int i = 0; i < 4; ++i) vehicles.push_back({fmt::format("car {}", i), &Kit().Car(static_cast<CarShape>(i))});
    for (const auto& [name, model] : vehicles) {
        SCOPED_TRACE(name);
        for (int wheel = 0; wheel < 4; ++wheel) {
            // The first four parts of every vehicle must be its wheels, whatever parts follow
            // them.
            const Model::Part& part = model->parts[static_cast<std::size_t>(wheel)];
            const Bounds& mesh = part.mesh.bounds;
            // Mesh bounds are relative to the pivot: a pivot at height 0.4 with a mesh reaching
            // down to -0.4 adds up to 0, the ground.
            EXPECT_NEAR(part.pivot.y + mesh.min.y, 0, 0.01f);  // touches the ground
            EXPECT_NEAR(mesh.Center().y, 0, 0.01f);            // spins about its own middle
            EXPECT_NEAR(mesh.Center().z, 0, 0.01f);
            EXPECT_EQ(part.pivot.z > 0, wheel < 2);  // the front pair first
            // Odd indexes lie on the positive x side, so the order is front negative, front
            // positive, rear negative, rear positive.
            EXPECT_EQ(part.pivot.x > 0, wheel % 2 == 1);
        }
        // The body apart from the wheels must have a height of its own.
        EXPECT_LT(model->body.bounds.min.y, model->body.bounds.max.y);
    }
}

TEST(ModelKit, EachStageHasItsOwnSize) {
    const auto families = Families();
    for (const auto& [name, stage] : families) {
        // Every pair is compared, not only neighbours: four stages give six pairs, so stage 3 may
        // not fall back to the size of stage 0 either.
        for (int a = 0; a < StageCount; ++a) {
            for (int b = a + 1; b < StageCount; ++b) {
                SCOPED_TRACE(fmt::format("{} {} and {}", name, a, b));
                // One side of the box moved by more than 0.1 is enough.
                EXPECT_GT(LargestDifference(stage(a).Extent(), stage(b).Extent()), 0.1f);
            }
        }
    }
}

TEST(ModelKit, TheSevenVisitorsAreToldApartByTheirDress) {
    const auto kinds = EnumValues<VisitorKind>();
    for (std::size_t a = 0; a < kinds.size(); ++a) {
        for (std::size_t b = a + 1; b < kinds.size(); ++b) {
            const Dress x = People::Visitor(kinds[a]), y = People::Visitor(kinds[b]);
            SCOPED_TRACE(fmt::format("{} and {}", ToString(kinds[a]), ToString(kinds[b])));
            // Two of the three things seen first from afar differ: the clothes' colour, the hat, what they carry.
            const int differences = (x.top != y.top) + (x.head != y.head) + (x.extra != y.extra);
            // Each comparison adds 0 or 1: two visitors in the same top pass if both head and
            // extra differ, which makes 2, but fail if only the head does.
            EXPECT_GE(differences, 2);
        }
    }
}

// Spawn returns the node of the whole model and the nodes of its parts, and both ways of reaching
// a part, by enum and by path, must lead to the same node.
TEST(ModelKit, SpawnedModelsHangEachPartOnANodeOfItsName) {
    Node root("root");
    root.MakeRoot();
    const ModelNodes forklift = Spawn(root, "Forklift", Kit().Forklift(2));
    EXPECT_EQ(forklift.node->Name(), "Forklift");
    EXPECT_NE(forklift.node->Get<MeshRenderer>(), nullptr);
    EXPECT_EQ(forklift.Part(ForkliftPart::Forks).Name(), "Forks");
    // The node sits at the part's pivot, so rotating or moving the node moves the part about the
    // right point.
    EXPECT_EQ(forklift.Part(ForkliftPart::Forks).LocalPosition(), Kit().Forklift(2).GetPart(ForkliftPart::Forks).pivot);
    EXPECT_NE(forklift.Part(ForkliftPart::WheelRearLeft).Get<MeshRenderer>(), nullptr);
    EXPECT_EQ(forklift.Part(ForkliftPart::Cargo).Get<MeshRenderer>(), nullptr);  // a spot draws nothing
    // Compares addresses: a second node of the same name would not do.
    EXPECT_EQ(root.Find("Forklift/WheelFrontRight"), &forklift.Part(ForkliftPart::WheelFrontRight));

    // Stations' arms, product parts and a seat's call sign can each be moved or hidden alone.
    const ModelNodes line = Spawn(root, "Line", Kit().Conveyor(1), true);
    // The line is spawned with the last argument true, which makes the body's renderer static; the
    // arms must be left out of that, as they move on their own.
    EXPECT_FALSE(line.Part(ConveyorPart::Arm2).Get<MeshRenderer>()->IsStatic());
    EXPECT_TRUE(line.node->Get<MeshRenderer>()->IsStatic());
    const ModelNodes engine = Spawn(root, "Engine", Kit().Product());
    // The product is expected to come in exactly four parts, each with something to draw, so none
    // of them is a bare spot like the forklift's cargo.
    EXPECT_EQ(engine.parts.size(), 4u);
    for (Node* part : engine.parts) EXPECT_NE(part->Get<MeshRenderer>(), nullptr);

    // A still model is the same model in one piece.
    const Model still = Still(Kit().Car(CarShape::Pickup));
    EXPECT_TRUE(still.parts.empty());
    // Equal triangle counts and exactly equal corners show that joining the parts neither lost nor
    // shifted any of them.
    EXPECT_EQ(still.TriangleCount(), Kit().Car(CarShape::Pickup).TriangleCount());
    EXPECT_EQ(still.Extent().min, Kit().Car(CarShape::Pickup).Extent().min);
    EXPECT_EQ(still.Extent().max, Kit().Car(CarShape::Pickup).Extent().max);

    // Recolouring a livery touches this truck alone.
    const ModelNodes a = Spawn(root, "A", Kit().Truck(1)), b = Spawn(root, "B", Kit().Truck(1));
    SetColorInTree(*a.node, "livery", Rgb(0x5FD046));
    auto livery = [](const Node& node) {
        for (const auto& material : node.Get<MeshRenderer>()->Materials()) {
            if (material.name == "livery") return material.color;
        }
        // No real colour has negative channels, so a truck without a livery material cannot match
        // the colour expected of the first one.
        return glm::vec4(-1);
    };
    EXPECT_EQ(livery(*a.node), Rgb(0x5FD046));
    EXPECT_NE(livery(*b.node), Rgb(0x5FD046));
}

// Groups the two drawing tests under a name of their own; the renderer and the helpers for paths,
// drawing and saving come from PictureTest.
class StageSheet : public PictureTest {};

// Four stages of each upgradable object side by side, and each model alone, for a person to judge and for
// silhouettes to be compared.
TEST_F(StageSheet, StagesHaveTheirOwnSilhouettes) {
    // Has to come before the first portrait, which draws through the renderer.
    RequireRenderer();
    // Each model gets a root of its own, so nothing else can enter the picture; the nodes are gone
    // when the image is returned.
    auto portrait = [](const Model& model) {
        Node root("root");
        root.MakeRoot();
        Spawn(root, "model", model);
        Image picture;
        renderer->DrawPortrait(*root.Children().front(), {96, 96}, picture);
        return picture;
    };
    // Of the pixels either picture covers, the share both cover.
    auto overlap = [](const Image& a, const Image& b) {
        int both = 0, either = 0;
        // Pixels are four bytes each, and starting at 3 reads only the alpha; a value above 128
        // counts as covered.
        for (std::size_t i = 3; i < a.pixels.size(); i += 4) {
            const bool x = a.pixels[i] > 128, y = b.pixels[i] > 128;
            both += x && y, either += x || y;
        }
        // If 900 pixels are covered in both pictures and 1000 in at least one, the share is 0.9.
        // The maximum with 1 keeps two empty pictures from dividing by zero.
        return static_cast<float>(both) / static_cast<float>(std::max(either, 1));
    };
    // Rooms share their floor's outline, so for them count the pixels whose colour changed.
    auto changed = [](const Image& a, const Image& b) {
        int count = 0;
        for (std::size_t i = 0; i < a.pixels.size(); i += 4) {
            int difference = 0;
            // The differences of the three colour channels are summed and alpha is left out: 30,
            // 20 and 15 make 65 and count as a change, 20 in each makes 60 and does not.
            for (std::size_t c = 0; c < 3; ++c) difference += std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c]));
            count += difference > 60;
        }
        // The bytes divided by four give the number of pixels, so the result is a share of the
        // whole picture, background included.
        return static_cast<float>(count) / static_cast<float>(a.pixels.size() / 4);
    };
    const auto families = Families();
    for (const auto& [name, stage] : families) {
        // Only neighbouring stages are compared, since those are the ones a player sees follow
        // each other.
        for (int a = 0; a + 1 < StageCount; ++a) {
            SCOPED_TRACE(fmt::format("{} {}", name, a));
            // At least some 7 percent of the joint outline must belong to one stage alone: an
            // overlap of 0.90 passes, 0.95 fails.
            EXPECT_LT(overlap(portrait(stage(a)), portrait(stage(a + 1))), 0.93f);
        }
    }
    for (RoomId room : {RoomId::PowerRoom, RoomId::Marketing}) {
        for (int a = 0; a + 1 < StageCount; ++a) {
            SCOPED_TRACE(fmt::format("{} {}", ToString(room), a));
            // A portrait of 96 by 96 has 9216 pixels, so more than 368 of them must change colour
            // between two stages.
            EXPECT_GT(changed(portrait(Kit().Room(room, a)), portrait(Kit().Room(room, a + 1))), 0.04f);
        }
    }
}

TEST_F(StageSheet, Picture) {
    // The path is checked before the renderer is asked for, so an ordinary run skips this test
    // without needing one.
    const auto path = ShotPath("stages");
    if (!path) GTEST_SKIP() << "set RIVETWING_SHOT to save the pictures";
    RequireRenderer();
    Engine engine({});
    Node& root = engine.Root();
    root.AddChild("sun").Add<Light>();
    // Places one model, with the heading in degrees about the vertical axis. Without a livery the
    // model keeps its own colour.
    auto put = [&](const Model& model, glm::vec3 at, float heading, const glm::vec4* livery = nullptr) {
        const ModelNodes nodes = Spawn(root, "model", model);
        nodes.node->SetLocalPosition(at);
        nodes.node->SetLocalRotation(glm::angleAxis(glm::radians(heading), glm::vec3(0, 1, 0)));
        if (livery) SetColorInTree(*nodes.node, "livery", *livery);
    };
    const glm::vec4 blue = Rgb(0x3D7DD8), red = Rgb(0xF0604F);
    MeshBuilder floor;
    floor.Use({.name = "floor", .color = Rgb(0xE4E9F0)}).Box({40, 0.2f, 44}, 0, At(6, -0.2f, 3));
    const Mesh floorMesh = floor.Build();
    root.AddChild("floor").Add<MeshRenderer>(floorMesh, true);
    // Each stage is a column, 4.6 apart, so stage 3 stands at x 13.8, and each kind of object is a
    // row at its own z.
    for (int stage = 0; stage < StageCount; ++stage) {
        const float x = 4.6f * static_cast<float>(stage);
        put(Kit().Conveyor(stage), {x, 0, 14}, 0, &blue);
        // The product is raised to the height of that stage's Start part, so it follows the line
        // even if stages differ in height.
        put(Kit().Product(), {x, Kit().Conveyor(stage).GetPart(ConveyorPart::Start).pivot.y, 11}, 0);
        put(Kit().Forklift(stage), {x, 0, 5.5f}, 180);
        put(Kit().Truck(stage), {x, 0, -1}, 180, &red);
        put(Kit().Room(RoomId::PowerRoom, stage), {x * 1.0f, 0, -8}, 0);
        put(Kit().Room(RoomId::Marketing, stage), {x * 1.0f, 0, -14}, 0);
    }
    // The visitors stand in a file left of the columns, 2.2 apart, from z 16 down to 2.8 for the
    // seventh.
    for (int kind = 0; kind < 7; ++kind)
        put(Kit().Visitor(static_cast<VisitorKind>(kind)), {-4.5f, 0, 16 - 2.2f * static_cast<float>(kind)}, 200);
    Camera& camera = root.AddChild("camera").Add<Camera>();
    auto& view = root.AddChild("view").Add<VirtualCamera>();
    view.GetNode().SetLocalRotation(CameraRotation(50, 15));
    // Steps back 80 units from the point (6, 0, 2) against the view direction, which puts that
    // point in the middle of the picture. The rotation must be set first, because Forward follows
    // from it.
    view.GetNode().SetLocalPosition(glm::vec3(6, 0, 2) - view.GetNode().Forward() * 80.0f);
    // With an orthographic view the distance does not change the scale; this size decides how much
    // of the floor fits in.
    view.orthographicSize = 19;
    // The components get one step before the picture is taken: only the virtual camera was placed,
    // while Draw is given the plain one.
    engine.Step();
    Save(Draw(root, camera, {1100, 1400}), *path);
}
