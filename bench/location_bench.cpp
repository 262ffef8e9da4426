// A change of location, as the player waits for it. See docs/performance.md for the figures and targets.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "busiest_scene.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Steps the game until `done`, as the game loop paces it: a step counts at least its 1/60 s of real time,
/// and a slower one (the step that builds the next location) all of its own. Answers the seconds.
template <class Done>
double PacedUntil(App& app, Done done) {
    double seconds = 0;
    for (int steps = 0; !done(); ++steps) {
        if (steps > 600) throw std::runtime_error("the change of location never ended");
        const auto start = Clock::now();
        app.Step();
        seconds += std::max(std::chrono::duration<double>(Clock::now() - start).count(), Engine::StepSeconds);
    }
    return seconds;
}

/// From the Engine Shop to the next location (argument 0), or back to the Engine Shop (argument 1), from
/// the player's choice until the main screen is shown over the loaded scene: the loading screen's fixed
/// delay of 0.5 s and the load itself. In the App headless, drawing aside.
void ChangeOfLocation(benchmark::State& state) {
    GameDriver game(BusiestScene::Options());
    App& app = game.GetApp();
    auto& project = app.Project();
    auto at = [&](GameLevelId level) {
        const auto stack = project.Screens().NavigationStack();
        return project.Scenes().ActiveScene() == LevelsDataProxy::SceneByLevel(level) && !stack.empty() &&
               stack.back() == ScreenName::MainScreen;
    };
    PacedUntil(app, [&] { return at(GameLevelId::Level1); });
    const GameLevelId from = state.range(0) == 0 ? GameLevelId::Level1 : GameLevelId::Level2;
    const GameLevelId to = state.range(0) == 0 ? GameLevelId::Level2 : GameLevelId::Level1;
    for (auto _ : state) {
        state.PauseTiming();
        project.Levels().ChangedLevel(from);
        PacedUntil(app, [&] { return at(from); });
        state.ResumeTiming();
        project.Levels().ChangedLevel(to);
        state.SetIterationTime(PacedUntil(app, [&] { return at(to); }));
    }
}
BENCHMARK(ChangeOfLocation)
    ->ArgName("toEngineShop")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
