#include <benchmark/benchmark.h>

#include <chrono>

#include "art/sound/audio_catalogue.h"

// What making the game's sounds costs. The sounds manager makes one piece a step, so the figure that matters
// for smooth play is the slowest piece; the total is how long the whole catalogue takes to be ready.

namespace {

std::shared_ptr<ClipMaker> MakerOf(AudioKey key) {
    for (auto& entry : MakeAudioAssets().audioByKey)
        if (entry.key == key) return entry.value;
    return nullptr;
}

void MakeClip(benchmark::State& state) {
    auto key = static_cast<AudioKey>(state.range(0));
    state.SetLabel(std::string(ToString(key)));
    double slowestPiece = 0;
    int pieces = 0;
    for (auto _ : state) {
        auto maker = MakerOf(key);
        pieces = 0;
        for (bool done = false; !done;) {
            auto start = std::chrono::steady_clock::now();
            done = maker->Advance();
            std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            slowestPiece = std::max(slowestPiece, took.count());
            ++pieces;
        }
        benchmark::DoNotOptimize(maker->Clip());
    }
    state.counters["pieces"] = pieces;
    state.counters["slowest_piece_ms"] = slowestPiece;
}

void AllKeys(benchmark::internal::Benchmark* benchmark) {
    for (AudioKey key : EnumValues<AudioKey>()) benchmark->Arg(ToUnderlying(key));
}

}  // namespace

BENCHMARK(MakeClip)->Apply(AllKeys)->Unit(benchmark::kMillisecond);
