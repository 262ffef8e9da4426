/*
 * Tests rays and triggers against small scenes whose distances can be worked out by hand. The
 * raycast tests build boxes and spheres under the engine's root, cast a ray and compare the name
 * of the node it hit. The trigger tests share a fixture that moves a box past a thin trigger, one
 * engine step per move, and logs enter and leave events in order. Moves are seen by the trigger
 * only when the engine steps, while the raycasts here expect a moved or disabled collider to count
 * at once.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace {
// Layers are single bits, so ~Props is a mask of every layer but this one.
constexpr std::uint32_t Props = 1 << 1;
constexpr std::uint32_t Products = 1 << 2;

Node& Box(Node& parent, std::string name, glm::vec3 position, glm::vec3 size = glm::vec3(1)) {
    Node& node = parent.AddChild(std::move(name));
    node.SetLocalPosition(position);
    node.Add<BoxCollider>(size);
    return node;
}

// Turns a miss into a word, so that hits and misses can be compared alike without reading an empty
// optional.
std::string HitName(const std::optional<RaycastHit>& hit) {
    return hit ? hit->GetNode().Name() : "nothing";
}

const Ray Down{{0, 10, 0}, {0, -1, 0}};
}  // namespace

TEST(Raycast, FindsTheNearestColliderThatItsMaskSees) {
    Engine engine({});
    Node& root = engine.Root();
    Box(root, "floor", {0, 0, 0}, {10, 1, 10});
    Node& table = Box(root, "table", {0, 2, 0});
    table.Get<Collider>()->layers = Props;
    Node& lamp = root.AddChild("lamp");
    lamp.SetLocalPosition({0, 4, 0});
    // The trigger's top is at y = 4.5, above the table, so a ray that did not skip triggers would
    // stop here first.
    lamp.Add<SphereCollider>(0.5f).SetTrigger(true);

    const auto hit = engine.Physics().Raycast(Down, 100);
    EXPECT_EQ(HitName(hit), "table") << "triggers are not hit";
    // The table is 1 m high around y = 2, so its top is at 2.5, and 10 - 2.5 = 7.5.
    EXPECT_NEAR(hit->distance, 7.5f, 1e-5f);
    EXPECT_NEAR(hit->point.y, 2.5f, 1e-5f);

    EXPECT_EQ(HitName(engine.Physics().Raycast(Down, 100, ~Props)), "floor");
    // A ray of length 7 from y = 10 ends at y = 3, half a metre above the table.
    EXPECT_EQ(HitName(engine.Physics().Raycast(Down, 7)), "nothing") << "beyond the ray's length";

    table.Get<Collider>()->SetEnabled(false);
    EXPECT_EQ(HitName(engine.Physics().Raycast(Down, 100)), "floor");
    table.Get<Collider>()->SetEnabled(true);
    table.SetActive(false);
    EXPECT_EQ(HitName(engine.Physics().Raycast(Down, 100)), "floor");
    table.SetActive(true);
    table.Destroy();
    // The ray after a Destroy is cast only once a step has run, so this does not check the time in
    // between.
    engine.Step();
    EXPECT_EQ(HitName(engine.Physics().Raycast(Down, 100)), "floor");
}

TEST(Raycast, FollowsTheNodesTurnScaleAndMovement) {
    Engine engine({});
    Node& parent = engine.Root().AddChild("parent");
    parent.SetLocalScale(2);
    // The parent's scale of 2 makes this 8 x 1 x 1 m in the world. After the turn it spans z from
    // -4 to 4 and x from -0.5 to 0.5.
    Node& plank = Box(parent, "plank", {0, 0, 0}, {4, 0.5f, 0.5f});
    plank.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));  // now along z, 8 m long

    const Ray alongX{{-10, 0, 3.5f}, {1, 0, 0}};
    // The near face is at x = -0.5, so the distance from x = -10 is 9.5. The ray at z = 4.5 passes
    // just beyond the plank's end.
    EXPECT_NEAR(engine.Physics().Raycast(alongX, 100)->distance, 9.5f, 1e-4f);
    EXPECT_FALSE(engine.Physics().Raycast(Ray{{-10, 0, 4.5f}, {1, 0, 0}}, 100));

    // The plank now spans z from 6 to 14, out of the way of the ray at z = 3.5, which leaves the
    // ball as the only thing it can hit.
    parent.SetLocalPosition({0, 0, 10});
    EXPECT_FALSE(engine.Physics().Raycast(alongX, 100));
    Node& ball = parent.AddChild("ball");
    ball.Add<SphereCollider>(1.0f, glm::vec3(0, 0, -3));
    const auto hit = engine.Physics().Raycast(alongX, 100);  // the ball's centre is at z = 4, radius 2
    EXPECT_EQ(HitName(hit), "ball");
    // The ray passes 0.5 from the centre, so it meets the sphere at x = -sqrt(2 * 2 - 0.5 * 0.5),
    // about -1.94. This needs the parent's scale applied to both the radius and the offset: 10 - 3
    // * 2 = 4.
    EXPECT_NEAR(hit->point.x, -std::sqrt(4.0f - 0.25f), 1e-4f);
}

TEST(Raycast, AScreenRayFromAnOrthographicCameraFindsWhatIsUnderThePoint) {
    Engine engine({});
    Box(engine.Root(), "left", {-3, 0, 0}, glm::vec3(2));
    Box(engine.Root(), "right", {3, 0, 0}, glm::vec3(2));
    // A camera high above, looking down at the ground, seeing 20 x 40 m on a 500 x 1000 screen.
    const glm::mat4 view = glm::lookAtLH(glm::vec3(0, 30, 0), glm::vec3(0), glm::vec3(0, 0, 1));
    const glm::mat4 projection = glm::orthoLH_NO(-10.0f, 10.0f, -20.0f, 20.0f, 0.1f, 100.0f);
    const glm::vec2 screen(500, 1000);

    float length = 0;
    // 175 / 500 * 20 - 10 = -3, the middle of the left box. In the same way 325 gives 3, and 250
    // gives 0, in the gap between the boxes.
    const Ray ray = ScreenRay(view, projection, {175, 500}, screen, &length);  // x = -3 in the world
    EXPECT_NEAR(ray.direction.y, -1, 1e-5f);
    // The ray runs from the near plane to the far one: 100 - 0.1.
    EXPECT_NEAR(length, 99.9f, 1e-3f);
    EXPECT_EQ(HitName(engine.Physics().Raycast(ray, length)), "left");
    EXPECT_EQ(HitName(engine.Physics().Raycast(ScreenRay(view, projection, {325, 500}, screen), 100)), "right");
    EXPECT_EQ(HitName(engine.Physics().Raycast(ScreenRay(view, projection, {250, 500}, screen), 100)), "nothing");
}

namespace {
/// A thin station across the x axis at x = 5, and a product box that code moves along x.
struct Station {
    Station() {
        // The gate covers x from 4.9 to 5.1 and the product reaches 0.25 to each side, so they
        // overlap only while the product's x is between about 4.65 and 5.35.
        Node& gate = Box(engine.Root(), "station", {5, 0, 0}, {0.2f, 2, 2});
        trigger = gate.Get<Collider>();
        trigger->SetTrigger(true, Products);
        product.Get<Collider>()->layers = Products;
        entered = trigger->Entered.Subscribe(
            [this](Collider& other) { events.push_back("enter " + other.GetNode().Name()); });
        exited =
            trigger->Exited.Subscribe([this](Collider& other) { events.push_back("exit " + other.GetNode().Name()); });
    }
    void MoveTo(float x) {
        product.SetLocalPosition({x, 0, 0});
        engine.Step();
    }

    // Members are built in this order: product needs the engine's root. They end in reverse, so
    // the subscriptions go before the events they write to and before the engine.
    Engine engine{{}};
    Node& product = Box(engine.Root(), "product", {0, 0, 0}, glm::vec3(0.5f));
    Collider* trigger = nullptr;
    std::vector<std::string> events;
    Subscription entered;
    Subscription exited;
};
}  // namespace

TEST(Trigger, ABodyThatCrossesItWithinOneStepEntersAndLeaves) {
    Station station;
    station.MoveTo(1);
    // The product touches the gate neither at 1 nor at 9, so both events must come from the path
    // between the two positions, entering first.
    station.MoveTo(9);
    EXPECT_EQ(station.events, (std::vector<std::string>{"enter product", "exit product"}));
}

TEST(Trigger, ASlowBodyEntersOnceAndLeavesOnce) {
    Station station;
    // Steps of 0.1 m leave the product overlapping the gate for several steps in a row, and those
    // must not repeat the enter event.
    for (float x = 0; x <= 10; x += 0.1f) station.MoveTo(x);
    EXPECT_EQ(station.events, (std::vector<std::string>{"enter product", "exit product"}));
}

TEST(Trigger, IgnoresOtherLayersAndBodiesThatReappearElsewhere) {
    Station station;
    station.product.Get<Collider>()->layers = Props;
    station.MoveTo(9);
    station.MoveTo(1);
    EXPECT_TRUE(station.events.empty());

    // Back from a pool: switched off on one side and on again on the other is no crossing.
    station.product.Get<Collider>()->layers = Products;
    // The step inside MoveTo(9) runs while the body is off. Were its old place at x = 1 still used
    // once it is on again, the jump would count as a crossing.
    station.product.SetActive(false);
    station.MoveTo(9);
    station.product.SetActive(true);
    station.MoveTo(9);
    EXPECT_TRUE(station.events.empty());
}

TEST(Trigger, AHandlerMayDestroyTheBodyThatEntered) {
    Station station;
    Node& second = Box(station.engine.Root(), "second", {0, 0, 0.5f}, glm::vec3(0.5f));
    second.Get<Collider>()->layers = Products;
    // Lets the world see the second body at x = 0 first, so that its later move to 9 is a crossing
    // and not a first appearance.
    station.engine.Step();
    Subscription destroyer = station.trigger->Entered.Subscribe([](Collider& other) { other.GetNode().Destroy(); });
    // The handler destroys the product here, so station.product must not be used after this line.
    station.MoveTo(9);
    second.SetLocalPosition({9, 0, 0.5f});
    station.engine.Step();
    EXPECT_EQ(station.events, (std::vector<std::string>{"enter product", "enter second"}))
        << "a body switched off as it enters does not report leaving";
    EXPECT_EQ(station.engine.ErrorCount(), 0);
}

TEST(PhysicsWorld, EndsAfterTheTreeEvenWithBodiesOnTheRoot) {
    auto engine = std::make_unique<Engine>(Engine::Options{});
    engine->Root().Add<SphereCollider>(1.0f).SetTrigger(true);
    engine->Root().Add<BoxCollider>(glm::vec3(1));
    engine->Step();
    // Nothing is compared: the test passes if taking down the tree and the physics world runs
    // through with colliders still on the root.
    engine.reset();
}
