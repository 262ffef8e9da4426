// The renderer's two costs per frame: filling the draw list from the scene, and drawing it in software.

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/frame_builder.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "platform/gl/gl_context.h"
#include "platform/gl/gl_renderer.h"

namespace {

/// A busy hall: rows of machines that never move, trucks and loaders that do, and a few effects. About
/// 96,000 triangles, all in view at the game's opening lens.
struct BusyHall {
    // Stays ahead of camera, which the constructor binds to a component made under this engine's
    // root: members are initialised in the order they are declared.
    Engine engine{{}};
    Mesh floor, machine, truck;
    Camera& camera;
    std::vector<Node*> movers;

    BusyHall() : camera(engine.Root().AddChild("camera").Add<Camera>()) {
        const Material paint{.name = "main", .color = Rgb(0x3D7DD8)};
        const Material steel{.name = "steel", .color = Rgb(0xB4C2D1)};
        const Material gold{.name = "gold", .color = Rgb(0xFFC931)};
        const Material dark{.name = "tyre", .color = Rgb(0x24365E)};
        floor = MeshBuilder().Use(steel).Slab({40, 0.2f, 80}, 1, 0.1f, At(0, -0.2f, 0)).Build();
        MeshBuilder m;
        m.Use(paint).Box({1.6f, 1.2f, 1.6f}, 0.12f).Use(steel).Cylinder(0.45f, 0.9f, 0.08f, 16, At(0, 1.2f, 0));
        m.Use(gold).Box({1.8f, 0.2f, 0.3f}, 0.05f, At(0, 1.6f, 0.5f)).Cone(0.3f, 0.1f, 0.4f, 16, At(0, 2.1f, 0));
        m.Use(dark).Tube(0.5f, 0.35f, 0.2f, 16, At(0.6f, 0.4f, -0.82f).Turned(-90, 0, 0));
        machine = m.Build();
        MeshBuilder t;
        t.Use(paint).Box({2.3f, 1.6f, 3.6f}, 0.15f, At(0, 0.5f, -0.6f)).Box({2.2f, 1.2f, 1.6f}, 0.15f, At(0, 0.5f, 2));
        for (float x : {-1.1f, 1.1f}) {
            for (float z : {-1.6f, 1.9f})
                t.Use(dark).Cylinder(0.45f, 0.35f, 0.06f, 16, At(x, 0.45f, z).Turned(0, 0, 90));
        }
        truck = t.Build();

        camera.SetViewport({540, 1170});
        auto& view = engine.Root().AddChild("main").Add<VirtualCamera>();
        view.GetNode().SetLocalRotation(CameraRotation(50, 15));
        // Backs off 80 along its own line of sight, so the origin stays in the middle of the
        // picture.
        view.GetNode().SetLocalPosition(-view.GetNode().Forward() * 80.0f);
        view.orthographicSize = 30;
        engine.Root().AddChild("sun").Add<Light>();
        engine.Root().AddChild("floor").Add<MeshRenderer>(floor, true).SetCastsShadow(false);
        std::size_t triangles = 0;
        // Machines are added until their triangles reach 70,000, so a change to the machine's mesh
        // changes how many there are and hardly the load. At 1,000 triangles each there would be
        // 70: six rows of 11 and a row of four. The floor is not counted.
        for (int row = 0; triangles < 70'000; ++row) {
            for (int column = 0; column < 11 && triangles < 70'000; ++column) {
                Node& node = engine.Root().AddChild("machine");
                node.SetLocalPosition(
                    {-11.0f + 2.2f * static_cast<float>(column), 0, -13 + 2.6f * static_cast<float>(row)});
                node.Add<MeshRenderer>(machine, true);
                triangles += machine.TriangleCount();
            }
        }
        // The trucks wait in four rows in front of the machines.
        for (int i = 0; triangles < 96'000; ++i) {
            Node& node = engine.Root().AddChild("truck");
            // Eleven trucks to a row: i = 13 is column 2 of row 1, at x = -7.5 and z = -29.5. The
            // triangle count runs on from the machines', so the trucks make up the last 26,000 or
            // so.
            const int column = i % 11, row = i / 11;
            node.SetLocalPosition(
                {-12.5f + 2.5f * static_cast<float>(column), 0, -35 + 5.5f * static_cast<float>(row)});
            node.Add<MeshRenderer>(truck);
            movers.push_back(&node);
            triangles += truck.TriangleCount();
        }
        for (int i = 0; i < 3; ++i) {
            // A rate of 30 a second and a life of 2 s keep about 60 particles alive, just the
            // maximum.
            ParticleSettings smoke{.maxParticles = 60,
                                   .duration = 1,
                                   .loop = true,
                                   .rate = 30,
                                   .lifetime = {2, 2},
                                   .speed = {0.5f, 1},
                                   .gravity = {0, 0.5f, 0},
                                   .round = true};
            auto& system = engine.Root().AddChild("smoke").Add<ParticleSystem>(smoke);
            system.GetNode().SetLocalPosition({-6.0f + 6.0f * i, 2, 0});
            system.Play();
        }
        // Two seconds at 60 steps each, one particle lifetime, so the smoke has built up before
        // anything is measured.
        for (int i = 0; i < 120; ++i) engine.Step();
    }

    // Shifts each truck by 0.05 and back on the next frame, neighbours in opposite directions:
    // truck 0 goes by -0.05 on frame 0 and +0.05 on frame 1. Nothing drifts, so the scene stays
    // the same however many iterations run, provided that frame rises by one each call.
    void Move(int frame) {
        for (std::size_t i = 0; i < movers.size(); ++i) {
            glm::vec3 at = movers[i]->LocalPosition();
            at.x += ((frame + static_cast<int>(i)) % 2 ? 0.05f : -0.05f);
            movers[i]->SetLocalPosition(at);
        }
    }
};

void BuildDrawList(benchmark::State& state) {
    BusyHall hall;
    FrameBuilder frames;
    DrawList list;
    frames.Build(hall.engine.Root(), hall.camera, list);  // merges the static batches once
    int frame = 0;
    std::int64_t allocated = 0;
    for (auto _ : state) {
        hall.Move(frame++);
        // Read after Move, so that only allocations made while building the list are counted; the
        // time of Move is still part of the figure.
        const std::size_t before = AllocationCount();
        frames.Build(hall.engine.Root(), hall.camera, list);
        allocated += static_cast<std::int64_t>(AllocationCount() - before);
        benchmark::DoNotOptimize(list.meshes.data());
    }
    state.counters["allocations/frame"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
    state.counters["renderers"] = frames.LastStats().renderers;
    state.counters["drawn"] = static_cast<double>(list.meshes.size());
    state.counters["particles"] = frames.LastStats().particles;
}
BENCHMARK(BuildDrawList)->Unit(benchmark::kMicrosecond);

/// Merging the static renderers again, as after a purchase adds a machine: a one-frame hitch, not a steady cost.
void MergeStaticRenderers(benchmark::State& state) {
    BusyHall hall;
    FrameBuilder frames;
    DrawList list;
    auto* first = hall.engine.Root().Find("machine")->Get<MeshRenderer>();
    bool flip = false;
    for (auto _ : state) {
        // A new colour on one static machine is what makes the merge run again. The flip starts
        // with the red, since the machine already has the other colour, so every iteration makes a
        // real change.
        first->SetColor("main", (flip = !flip) ? Rgb(0xF0604F) : Rgb(0x3D7DD8));
        frames.Build(hall.engine.Root(), hall.camera, list);
    }
    // Takes the first mesh of the list as the merged scenery; an empty list counts as 0.
    state.counters["staticTriangles"] =
        static_cast<double>(list.meshes.empty() ? 0 : list.meshes[0].mesh->TriangleCount());
}
BENCHMARK(MergeStaticRenderers)->Unit(benchmark::kMillisecond);

/// Draws the busy hall at 540 x 1170 in software. Arguments: the edge smoothing (none, FXAA, 4x
/// multisampling), whether the camera pans every frame, and
/// whether the trucks move (which lays their shadows over the kept static one).
void DrawFrame(benchmark::State& state) {
    std::string error;
    // Declared before the renderer, so it is destroyed after it and the context is still there
    // while the renderer is released.
    auto context = HeadlessGlContext::Create(error);
    if (!context) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto renderer = GlRenderer::Create({.smoothing = static_cast<EdgeSmoothing>(state.range(0))}, error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    const bool pan = state.range(1) != 0;
    const bool move = state.range(2) != 0;
    BusyHall hall;
    FrameBuilder frames;
    DrawList list;
    Image picture;
    int frame = 0;
    for (auto _ : state) {
        if (move) hall.Move(frame);
        ++frame;
        // The place is worked out afresh from the camera's rotation, 80 back from the origin, and
        // then moved by 0.3 on odd frames. The view swings between two spots and the offsets never
        // add up.
        if (pan) {
            hall.engine.Root().Find("main")->SetLocalPosition(-(hall.camera.Pose().rotation * glm::vec3(0, 0, 80)) +
                                                              glm::vec3(0.3f * static_cast<float>(frame % 2), 0, 0));
        }
        // The step and the building of the list are timed along with the drawing.
        hall.engine.Step();
        frames.Build(hall.engine.Root(), hall.camera, list);
        renderer->DrawToImage(list, {540, 1170}, picture);  // reading back waits for the frame to finish
    }
    state.counters["drawCalls"] = renderer->LastStats().drawCalls;
    state.counters["triangles"] = static_cast<double>(renderer->LastStats().triangles);
}
// Real time, because the software renderer works on threads of its own, which the main thread's
// processor time would miss. The rows add one load after another: smoothing alone, then moving
// trucks, then the pan as well.
BENCHMARK(DrawFrame)
    ->ArgNames({"smoothing", "pan", "move"})
    ->Args({0, 0, 0})
    ->Args({1, 0, 0})
    ->Args({2, 0, 0})
    ->Args({1, 0, 1})
    ->Args({2, 0, 1})
    ->Args({2, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// The fixed cost of a frame at 540 x 1170: clearing, resolving and reading back, with nothing in it.
void DrawEmptyFrame(benchmark::State& state) {
    std::string error;
    auto context = HeadlessGlContext::Create(error);
    auto renderer =
        context ? GlRenderer::Create({.smoothing = static_cast<EdgeSmoothing>(state.range(0))}, error) : nullptr;
    // A missing context also leaves the renderer null, so one check covers both failures, and
    // error is passed to whichever call failed.
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    DrawList list;
    Image picture;
    for (auto _ : state) renderer->DrawToImage(list, {540, 1170}, picture);
}
BENCHMARK(DrawEmptyFrame)->ArgName("smoothing")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
