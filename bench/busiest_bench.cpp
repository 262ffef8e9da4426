// What the game costs on its busiest picture: a step, the frame's draw list, the frame drawn in software, and
// writing the save of a player this far on. See docs/performance.md for the figures and their targets.

#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "allocation_counter.h"
#include "busiest_scene.h"
#include "data/state/game_state_json.h"
#include "platform/gl/gl_context.h"
#include "platform/gl/gl_renderer.h"
#include "platform/png/png_file.h"

namespace {

/// The process's resident memory, from the kernel's own count.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;  // the line is in kB
    }
    return 0;
}

/// Processor seconds of every thread of the process so far: with the software renderer's threads, the whole
/// work of a frame, which the machine's load does not change.
double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// One fixed step of the whole game. Counts the heap allocations of every step, and the steps that made any:
/// those in which something started or ended (a car spawned, a product made) may allocate, the rest must not.
void BusiestStep(benchmark::State& state) {
    BusiestScene scene;  // each benchmark its own: one engine runs at a time
    std::size_t allocations = 0, allocatingSteps = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        scene.Step();
        const std::size_t made = AllocationCount() - before;
        allocations += made;
        allocatingSteps += made > 0;
    }
    const auto steps = static_cast<double>(state.iterations());
    state.counters["allocations/step"] = static_cast<double>(allocations) / steps;
    state.counters["allocatingSteps%"] = 100.0 * static_cast<double>(allocatingSteps) / steps;
    state.counters["cars"] = static_cast<double>(scene.Cars());
    state.counters["citizens"] = static_cast<double>(scene.Citizens());
}
BENCHMARK(BusiestStep)->Unit(benchmark::kMillisecond);

/// Filling the frame's draw list: the world's meshes and the interface.
void BusiestDrawList(benchmark::State& state) {
    BusiestScene scene;  // each benchmark its own: one engine runs at a time
    DrawList frame;
    scene.BuildFrame(frame);  // merges the static scenery once
    for (auto _ : state) {
        scene.BuildFrame(frame);
        benchmark::DoNotOptimize(frame.meshes.data());
    }
    state.counters["meshes"] = static_cast<double>(frame.meshes.size());
    state.counters["flatBatches"] = static_cast<double>(frame.flatBatches.size());
}
BENCHMARK(BusiestDrawList)->Unit(benchmark::kMillisecond);

/// A frame drawn by the software renderer at 540 x 1170, with the game's own smoothing, while the game runs.
void BusiestDrawFrame(benchmark::State& state) {
    std::string error;
    auto context = HeadlessGlContext::Create(error);
    auto renderer = context ? GlRenderer::Create({}, error) : nullptr;
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    BusiestScene scene;  // each benchmark its own: one engine runs at a time
    DrawList frame;
    Image picture;
    // The first frame as a picture, to compare the look before and after a change to the renderer.
    scene.BuildFrame(frame);
    renderer->DrawToImage(frame, BusiestScene::Picture, picture);
    if (const char* shot = std::getenv("RIVETWING_BENCH_SHOT")) {
        if (std::string problem; !SavePng(picture, shot, problem)) state.SkipWithError(problem.c_str());
    }
    const double processBefore = ProcessSeconds();
    for (auto _ : state) {
        scene.Step();
        scene.BuildFrame(frame);
        renderer->DrawToImage(frame, BusiestScene::Picture, picture);  // reading back waits for the frame
    }
    state.counters["allThreadsMs"] = 1000 * (ProcessSeconds() - processBefore) /
                                     static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const FrameStats& drawn = renderer->LastStats();
    state.counters["drawCalls"] = drawn.drawCalls;
    state.counters["triangles"] = static_cast<double>(drawn.triangles);
    // Of which the shadow maps': what moves, drawn again into its own map; and the meshes in view left out
    // under the popup's panels.
    state.counters["shadowTriangles"] = static_cast<double>(drawn.shadowTriangles);
    state.counters["hiddenMeshes"] = drawn.hidden;
    state.counters["residentMB"] = ResidentMegabytes();
}
BENCHMARK(BusiestDrawFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Writing the save of this late game, as every save does.
void EncodeLateSave(benchmark::State& state) {
    BusiestScene scene;
    auto& data = scene.GetApp().Project().Data();
    std::size_t bytes = 0;
    for (auto _ : state) bytes = GameStateJson::Write(data.State(), "bench/bvx_data").size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(EncodeLateSave)->Unit(benchmark::kMillisecond);

}  // namespace
