#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/tween/tween.h"

// One step of tweens on a busy factory floor: products moving along lines, boxes jumping, icons flying.
static void BM_AdvanceTweens(benchmark::State& state) {
    Engine engine({});
    std::vector<Tween> tweens;
    for (int i = 0; i < state.range(0); ++i) {
        Node& node = engine.Root().AddChild("item");
        Tween sequence = Tween::Sequence({.loops = -1});
        sequence.Append(Tween::Move(node, {10, 0, 0}, 2, {.ease = Ease::Linear}))
            .Join(Tween::Scale(node, glm::vec3(2), 0.5))
            .Append(Tween::Jump(node, {0, 0, 5}, 1, 1, 0.4));
        tweens.push_back(std::move(sequence));
    }
    for (auto _ : state) engine.GetTweens().Advance(Engine::StepSeconds, Engine::StepSeconds);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AdvanceTweens)->Arg(100)->Arg(1000);
