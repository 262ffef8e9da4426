#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "support/game.h"

namespace {

std::size_t CountNodes(const Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.Children()) count += CountNodes(*child);
    return count;
}

/// Resident memory in MiB, as the kernel counts it.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

struct Measure {
    std::size_t nodes;
    std::size_t subscriptions;
    double memory;
};

// Each change of location replaces one scene by another: whatever the old one made must go with it.
TEST(LocationChanges, AHundredChangesLeaveNoNodesSubscriptionsOrMemoryBehind) {
    Game game;
    game.StartFrom(SaveProgress::Maxed);
    auto& levels = game.Project().Levels();
    auto measure = [&] {
        return Measure{CountNodes(game.GetEngine().Root()), Subscription::LiveCount(), ResidentMiB()};
    };

    Measure early{};
    for (int change = 1; change <= 100; ++change) {
        levels.ChangedLevel(static_cast<GameLevelId>(change % 3));
        game.Wait(2);
        ASSERT_EQ(game.Project().Scenes().ActiveScene(), LevelsDataProxy::SceneByLevel(levels.CurrentGameLevel()));
        // Both measures are taken in the first location, the early one once its pools have filled.
        if (change == 9) early = measure();
    }
    game.Wait(2);
    levels.ChangedLevel(GameLevelId::Level1);
    game.Wait(2);
    const auto late = measure();
    EXPECT_LE(late.nodes, early.nodes + early.nodes / 100) << "from " << early.nodes;
    EXPECT_LE(late.subscriptions, early.subscriptions + early.subscriptions / 100) << "from " << early.subscriptions;
#ifndef __SANITIZE_ADDRESS__  // the address sanitizer holds freed memory back; its leak check stands in
    EXPECT_LE(late.memory, early.memory + 16) << "MiB, from " << early.memory;
#endif
}

// A fully built factory has products on their way to storage at every moment; a change of location ends the
// conveyors' services under them, and none may report its arrival afterwards. The sanitizers see the fault.
TEST(LocationChanges, ProductsOnTheirWayEndWithTheirLocation) {
    Game game;
    game.StartFrom(SaveProgress::Maxed);
    auto& levels = game.Project().Levels();
    ASSERT_TRUE(levels.IsUnlocked(GameLevelId::Level2));
    for (int change = 0; change < 12; ++change) {
        // Each change at another moment of the products' travel.
        game.Wait(1 + 0.13 * change);
        levels.ChangedLevel(GameLevelId::Level2);
        game.Wait(1);
        levels.ChangedLevel(GameLevelId::Level1);
    }
    game.Wait(1);
    EXPECT_EQ(game.Project().Scenes().ActiveScene(), SceneNames::Level1Scene);
}

}  // namespace
