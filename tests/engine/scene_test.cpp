/*
 * Checks the scene's life cycle on a fresh Engine per test: the order of component callbacks,
 * lookup and reparenting of nodes, and reuse through a pool. Callbacks write into a log or a
 * counter that the test then compares.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/pool.h"

namespace {
// Holds the log by pointer, so the component has to be destroyed before the log is; the test below
// does so in its last step.
struct Recorder : Component {
    std::vector<std::string>* calls;
    explicit Recorder(std::vector<std::string>& log) : calls(&log) {}
    void OnAwake() override { calls->push_back("awake"); }
    void OnEnable() override { calls->push_back("enable"); }
    void OnDisable() override { calls->push_back("disable"); }
    void OnStart() override { calls->push_back("start"); }
    void Update(double) override { calls->push_back("update"); }
    void OnDestroy() override { calls->push_back("destroy"); }
};

struct Pooled : Poolable {
    int spawns = 0;
    void OnSpawned() override { ++spawns; }
};
}  // namespace

TEST(Node, ComponentsFollowActivationAndDestructionWaitsForTheEndOfTheStep) {
    Engine engine({});
    std::vector<std::string> calls;
    Node& parent = engine.Root().AddChild("parent");
    Node& child = parent.AddChild("child");
    child.Add<Recorder>(calls);
    engine.Step();
    parent.SetActive(false);
    engine.Step();
    parent.SetActive(true);
    Handle<Node> handle(child);
    child.Destroy();
    EXPECT_TRUE(handle);  // still there for the rest of the step
    engine.Step();
    EXPECT_FALSE(handle);
    // A single "update" shows that neither the inactive step nor the one after Destroy() updates
    // the component. Reactivating repeats "enable" but not "awake" or "start".
    EXPECT_EQ(calls, (std::vector<std::string>{"awake", "enable", "start", "update", "disable", "enable", "disable",
                                               "destroy"}));
}

TEST(Node, FindsByPathAndKeepsTheWorldTransformWhenReparented) {
    Engine engine({});
    Node& a = engine.Root().AddChild("a");
    a.SetLocalPosition({10, 0, 0});
    Node& b = a.AddChild("b");
    b.SetLocalPosition({1, 2, 3});
    Node& other = engine.Root().AddChild("other");
    other.SetLocalPosition({-5, 0, 0});
    EXPECT_EQ(engine.Root().Find("a/b"), &b);
    EXPECT_EQ(b.Path(), "Root/a/b");
    b.SetParent(other, true);
    EXPECT_NEAR(b.WorldPosition().x, 11, 1e-5);
    // The world x stays 10 + 1 = 11, so under a parent at -5 the local x becomes 11 + 5 = 16.
    EXPECT_NEAR(b.LocalPosition().x, 16, 1e-5);
    EXPECT_EQ(engine.Root().Find("a/b"), nullptr);
}

TEST(Pool, ReturningTwiceOrThroughAStaleHandleDoesNothing) {
    Engine engine({});
    Node& parent = engine.Root().AddChild("pool");
    int made = 0;
    // The counter names the items and also counts calls of this factory, so made == 1 at the end
    // proves reuse.
    Pool<Pooled> pool([&]() -> Pooled& { return parent.AddChild("item" + std::to_string(made++)).Add<Pooled>(); }, 1);
    Pooled& first = pool.Spawn();
    Handle<Pooled> stale(first);
    first.ReturnToPool();
    first.ReturnToPool();
    EXPECT_FALSE(stale);
    Pooled& again = pool.Spawn();
    EXPECT_EQ(&again, &first);  // reused, now someone else's
    // Skipped, because the handle stays dead although the same object is in use again at the same
    // address.
    if (stale) stale->ReturnToPool();
    EXPECT_TRUE(again.IsSpawned());
    EXPECT_TRUE(again.GetNode().IsActive());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(pool.SpawnedCount(), 1u);
}
