/*
 * Checks when and in what order the controller activates its services. The recorders log their
 * names into one shared list. Initialize only schedules the work; the next engine step does it by
 * rising priority, unless Dispose comes first.
 */
#include "core/activation/activatables_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"

namespace {

struct Recorder final : ISceneActivatable {
    Recorder(std::string name, std::vector<std::string>& order, int priority = -1)
        : name(std::move(name)), order(order), priority(priority) {}
    int ActivationPriority() const override {
        // A negative priority falls back to the interface's own, which the expected order below
        // shows to be 0.
        return priority < 0 ? ISceneActivatable::ActivationPriority() : priority;
    }
    void Activate() override { order.push_back(name); }

    std::string name;
    std::vector<std::string>& order;
    int priority;  // below zero: the default
};

struct ActivationTest : testing::Test {
    Engine engine{{}};
    // Declared before the recorders, which hold references to it, and so destroyed after them.
    std::vector<std::string> order;
    // Bound as a scene binds them: ties of priority 0 around later-priority services.
    Recorder pointers{"pointers", order, 0}, tasks{"tasks", order, 1}, offline{"offline", order, 2},
        loaders{"loaders", order}, contracts{"contracts", order, 1}, conveyors{"conveyors", order, 0},
        economy{"economy", order, 2}, milestones{"milestones", order};
    SceneActivatablesController controller{
        {&pointers, &tasks, &offline, &loaders, &contracts, &conveyors, &economy, &milestones}};
};

TEST_F(ActivationTest, OneFrameLaterByPriorityWithTiesInBindingOrder) {
    controller.Initialize();
    EXPECT_TRUE(order.empty()) << "never inside the initialisation";
    engine.Step();
    // loaders and milestones have the default priority and so mix with pointers and conveyors;
    // within a priority the order of the controller's list holds, so a sort by priority must be
    // stable.
    EXPECT_EQ(order, (std::vector<std::string>{"pointers", "loaders", "conveyors", "milestones", "tasks", "contracts",
                                               "offline", "economy"}));
    engine.Step();
    EXPECT_EQ(order.size(), 8u) << "once";
}

TEST_F(ActivationTest, DisposedBeforeTheFrameNothingActivates) {
    controller.Initialize();
    controller.Dispose();
    engine.Step();
    EXPECT_TRUE(order.empty());
}

}  // namespace
