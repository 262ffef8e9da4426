/*
 * Builds trucks, a forklift, a crane, a tug and a jet from simple shapes. What stands still goes
 * through one `MeshBuilder` into the model's body; what moves, or only marks a spot, becomes a
 * part with its own pivot. `Paint` and `Coat` set the material for the shapes that follow until
 * the next such call, so reordering lines can recolour their neighbours. The stage indexes arrays
 * of four entries with no check, so it must be 0 to 3. Parts go in by the order of their
 * enumeration, because they are later found by index.
 */
#include "art/models/heavy_vehicles.h"

#include <array>
#include <cmath>
#include <vector>

#include "art/models/palette.h"
#include "art/models/people.h"
#include "art/models/shapes.h"

using namespace Palette;

namespace HeavyVehicles {
namespace {

// Runs `draw` at once on a fresh builder, so a lambda may capture locals by reference. Its
// coordinates are relative to the part's pivot, not to the model.
template <class Draw>
Mesh Part(const Draw& draw) {
    MeshBuilder builder;
    draw(builder);
    return builder.Build();
}

/// Extra wheels that turn with nothing: a trailer's other axles, drawn into the body.
void FixedAxle(MeshBuilder& builder, float radius, float halfTrack, float z, const glm::vec4& hub) {
    // Raising the hub by its own radius rests the wheel on y = 0.
    for (float side : {-1.0f, 1.0f}) Shapes::Wheel(builder, radius, 0.34f, hub, 10, At(side * halfTrack, radius, z));
}

// The articulated truck: tractor from 1.2 to 4, trailer from -4 to 1.6 over the fifth wheel.
constexpr float TractorFront = 3.0f;
constexpr float TractorRear = 1.7f;
constexpr float TrailerRear = -2.9f;
constexpr float TrailerTrack = 1.05f;

// Heights are measured up from the wheel radius, so a look with bigger wheels lifts cab, glass,
// lamps and stacks together. At stage 0 the radius is 0.45, the cab's floor 0.75 and its roof
// 2.25.
void Tractor(MeshBuilder& builder, int stage, float wheel) {
    const glm::vec4 paint = std::array{Olive, Orange, Teal, Navy}[stage];
    const float floor = wheel + 0.3f;
    const float height = 1.5f + 0.1f * static_cast<float>(stage);
    Paint(builder, Rubber).Box({1.4f, 0.3f, 3.0f}, 0.05f, At(0, wheel - 0.12f, 2.5f));
    Paint(builder, paint);
    if (stage == 0) {
        builder.Slab({2.3f, height, 1.6f}, 0.5f, 0.2f, At(0, floor, 3.15f));
    } else {
        builder.Box({2.4f, height, 1.6f}, 0.16f, At(0, floor, 3.15f));
    }
    // The cab's front face is at 3.15 + 0.8 = 3.95, so glass centred on 3.96 stands just proud of
    // it. The turn by -6 degrees leans its top back.
    Coat(builder, Glass)
        .Box({2.1f, height * 0.4f, 0.05f}, 0.02f, At(0, floor + height * 0.52f, 3.96f).Turned(-6, 0, 0));
    for (float side : {-1.0f, 1.0f})
        builder.Box({0.05f, height * 0.36f, 0.7f}, 0.02f, At(side * 1.2f, floor + height * 0.55f, 3.4f));
    Paint(builder, stage >= 2 ? Chrome : SteelDark).Box({2.45f, 0.3f, 0.22f}, 0.08f, At(0, wheel - 0.05f, 3.98f));
    Coat(builder, Lamp);
    for (float side : {-0.85f, 0.85f}) builder.Box({0.32f, 0.16f, 0.05f}, 0.03f, At(side, floor + 0.2f, 3.97f));
    Paint(builder, paint);
    for (float z : {TractorFront, TractorRear}) {
        for (float side : {-1.0f, 1.0f})
            builder.Box({0.42f, 0.08f, wheel * 2.2f}, 0.03f, At(side * TrailerTrack, wheel * 2 + 0.03f, z));
    }
    Paint(builder, SteelDark).Cylinder(0.45f, 0.1f, 0.02f, 12, At(0, wheel + 0.2f, 1.75f));  // the fifth wheel
    // Exhaust stacks behind the cab, chrome from the second look on.
    Paint(builder, stage >= 2 ? Chrome : SteelDark);
    const float stack = 1.6f + 0.2f * static_cast<float>(stage);
    for (float side : {-1.0f, 1.0f}) builder.Cylinder(0.07f, stack, 0.02f, 8, At(side * 1.05f, floor, 2.25f));
    if (stage >= 1) Paint(builder, paint).Wedge({2.3f, 0.6f, 1.2f}, At(0, floor + height, 2.95f));
    if (stage == 3) {
        // The bar rests at the height of the roof wedge's top, 0.6 above the cab, so the two
        // heights must change together.
        Coat(builder, Lamp).Box({1.6f, 0.1f, 0.12f}, 0.04f, At(0, floor + height + 0.6f, 2.45f));
        Paint(builder, Gold).Box({2.42f, 0.1f, 1.5f}, 0.02f, At(0, floor + 0.35f, 3.15f));
    }
}

// Everything is placed from `deck`, the top of the chassis and 0.15 above the tyres: 1.05 at stage
// 0. The chassis is centred on `middle`, so 5.6 of length runs from -4 to 1.6.
void Trailer(MeshBuilder& builder, int stage, float wheel) {
    const float deck = wheel * 2 + 0.15f;
    const float length = 5.6f;
    const float middle = -1.2f;
    Paint(builder, stage == 0 ? Rust : SteelDark).Box({2.3f, 0.22f, length}, 0.04f, At(0, deck - 0.22f, middle));
    Paint(builder, Rubber).Box({1.2f, 0.3f, length - 1.0f}, 0.03f, At(0, deck - 0.5f, middle - 0.4f));
    FixedAxle(builder, wheel, TrailerTrack, TrailerRear + 1.05f, stage >= 2 ? Chrome : Steel);
    Paint(builder, SteelDark).Box({0.12f, deck - 0.3f, 0.12f}, 0, At(-0.8f, 0, 0.8f));  // landing legs
    builder.Box({0.12f, deck - 0.3f, 0.12f}, 0, At(0.8f, 0, 0.8f));
    // The container: ribbed walls in the contract's colours, its doors at the back.
    // Each look carries a taller box: a low tarpaulined load, then ever higher containers.
    const float height = std::array{1.2f, 1.8f, 2.3f, 2.8f}[stage];
    const float box = length - 0.2f;
    Coat(builder, Livery).Box({2.34f, height, box}, 0.05f, At(0, deck, middle));
    for (int rib = 0; rib < 11; ++rib) {
        // The ribs keep 0.25 clear of both ends of the box: with `box` at 5.4 the first is at
        // -3.65 and the last at 1.25, 0.49 apart. The divisor is the rib count less one, so the
        // two must change together.
        const float z = middle - box * 0.5f + 0.25f + (box - 0.5f) * static_cast<float>(rib) / 10.0f;
        for (float side : {-1.0f, 1.0f})
            builder.Box({0.05f, height - 0.1f, 0.08f}, 0, At(side * 1.18f, deck + 0.05f, z));
    }
    Coat(builder, LiveryTrim);
    // The walls end at x = 1.17 and the ribs at 1.205; the band reaches 1.22 so that it covers the
    // ribs instead of being cut up by them.
    for (float side : {-1.0f, 1.0f})
        builder.Box({0.04f, 0.35f, box - 0.8f}, 0.01f, At(side * 1.2f, deck + height * 0.55f, middle));
    builder.Box({1.4f, 0.05f, 1.4f}, 0.01f, At(0, deck + height, middle));
    Paint(builder, SteelDark).Box({2.0f, height - 0.2f, 0.05f}, 0.02f, At(0, deck + 0.1f, middle - box * 0.5f - 0.02f));
    Paint(builder, Chrome);
    for (float x : {-0.35f, 0.35f})
        builder.Box({0.04f, height - 0.3f, 0.04f}, 0, At(x, deck + 0.15f, middle - box * 0.5f - 0.05f));
    Paint(builder, Red);
    for (float side : {-1.0f, 1.0f})
        builder.Box({0.22f, 0.14f, 0.04f}, 0.02f, At(side * 1.0f, deck - 0.2f, middle - length * 0.5f - 0.02f));
    if (stage >= 2) {  // side guards between the axles
        Paint(builder, stage == 3 ? Gold : Navy);
        for (float side : {-1.0f, 1.0f}) builder.Box({0.06f, 0.35f, 2.4f}, 0.02f, At(side * 1.12f, deck - 0.6f, -0.2f));
    }
    if (stage == 3) {
        Coat(builder, Glow);
        for (float side : {-1.0f, 1.0f})
            builder.Box({0.03f, 0.06f, box - 0.4f}, 0, At(side * 1.19f, deck + height - 0.15f, middle));
    }
}

// The gantry crane's frame: each look stands a little taller than the last.
float BridgeHeight(int stage) {
    // This is both the top of the rails in `Gantry` and the pivot height of the bridge, trolley
    // and hook in `GantryCrane`. Taking it from one place keeps the moving parts seated on the
    // frame.
    return 3.2f + 0.2f * static_cast<float>(stage);
}
// This gives 1.25, so the 0.28 wide rail over the legs ends at 1.39, just inside half the gantry's
// width.
constexpr float LegX = GantryWidth * 0.5f - 0.15f;

// All of it hangs below the pivot: cables to -0.9, then the block, the spreader and two prongs
// that end at -1.55. The cables belong to the mesh, so they travel with the hook and do not
// stretch.
Mesh HookMesh(int stage) {
    return Part([&](MeshBuilder& b) {
        Paint(b, Rubber);
        for (float x : {-0.12f, 0.12f}) b.Cylinder(0.025f, 0.9f, 0, 5, At(x, -0.9f, 0));  // the cables
        Paint(b, stage == 0 ? Rust : Gold).Box({0.5f, 0.22f, 0.3f}, 0.06f, At(0, -1.1f, 0));
        Paint(b, SteelDark).Box({1.2f, 0.06f, 0.12f}, 0.02f, At(0, -1.2f, 0));  // a spreader for the fuselage
        for (float x : {-0.55f, 0.55f}) b.Box({0.05f, 0.35f, 0.05f}, 0, At(x, -1.55f, 0));
    });
}

// Draws only the still frame. The legs start on top of the 0.3 high bogie and end at `bridge`,
// level with the top of the rail, which is where the moving bridge sits.
void Gantry(MeshBuilder& builder, int stage) {
    const float bridge = BridgeHeight(stage);
    const glm::vec4 frame = std::array{Rust, Gold, Orange, Rgb(0x2C68BE)}[stage];
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * LegX;
        // A wheeled bogie on the floor, two legs, and the rail beam along z that the bridge runs on.
        Paint(builder, SteelDark).Box({0.36f, 0.3f, GantryDepth}, 0.05f, At(x, 0, 0));
        for (float z : {-1.15f, 1.15f}) Shapes::Wheel(builder, 0.14f, 0.2f, Steel, 8, At(x, 0.14f, z));
        Paint(builder, frame);
        for (float z : {-1.2f, 1.2f}) builder.Box({0.2f, bridge - 0.3f, 0.2f}, 0.03f, At(x, 0.3f, z));
        builder.Box({0.28f, 0.3f, GantryDepth}, 0.04f, At(x, bridge - 0.3f, 0));
        if (stage >= 1) {  // braces across each leg frame
            Paint(builder, stage == 3 ? Chrome : SteelDark);
            // The brace runs from the foot of the leg at z = -1.2 to the rail's underside at z =
            // 1.2. Its length is the diagonal of 2.4 by `rise`, and `atan2` gives the lean away
            // from upright: a rise of 3.2 needs a length of 4 and about 37 degrees.
            const float rise = bridge - 0.6f;
            builder.Box({0.08f, std::hypot(2.4f, rise), 0.08f}, 0,
                        At(x, 0.3f, -1.2f).Turned(glm::degrees(std::atan2(2.4f, rise)), 0, 0));
        }
        Paint(builder, Gold).Box({0.3f, 0.18f, 0.3f}, 0.03f, At(x, 0.3f, 0));  // the drive
        // The strip's long side lies along x, so a quarter turn lays it along the bogie.
        Shapes::HazardStrip(builder, {GantryDepth, 0.36f}, At(x, 0.31f, 0).Turned(0, 90, 0));
    }
    // The leg's face is at z = -1.3, so a patch 0.02 thick centred on -1.31 lies flat against it.
    if (stage == 0) Paint(builder, Olive).Box({0.22f, 0.4f, 0.02f}, 0, At(-LegX, 1.3f, -1.31f));  // a patch
    if (stage >= 2) {  // an operator's cab hung under one rail
        // The cab's roof comes to `bridge` - 0.35, which leaves 0.05 below the rail. Its window is
        // on the -z side.
        Paint(builder, White).Box({0.6f, 0.6f, 0.7f}, 0.08f, At(-LegX + 0.3f, bridge - 0.95f, 1.0f));
        Coat(builder, Glass).Box({0.5f, 0.3f, 0.04f}, 0.01f, At(-LegX + 0.3f, bridge - 0.72f, 0.63f));
    }
    if (stage == 3) {
        Coat(builder, Glow);
        for (float side : {-1.0f, 1.0f})
            builder.Box({0.04f, 0.05f, GantryDepth - 0.2f}, 0, At(side * (LegX + 0.15f), bridge - 0.2f, 0));
        Shapes::Beacon(builder, At(LegX, bridge, 1.3f));
    }
}

// The tug's own axles and the cradle's.
constexpr float TugFront = 2.6f;
// This also places the `Back` spot; the cradle's fixed axle is drawn separately at z = -0.9.
constexpr float TugRear = -2.5f;
constexpr float TugTrack = 1.0f;

}  // namespace

// Enlarges the light forklift instead of drawing a new one, so a change to `Vehicles::Forklift`
// shows up here too. The extras below are placed in final, already enlarged coordinates.
Model HeavyForklift(int stage) {
    const Model light = Vehicles::Forklift(stage);
    const glm::vec3 scale{HeavyForkliftScale};
    MeshBuilder builder;
    builder.Merge(light.body, At(0, 0, 0).Scaled(scale));
    // A heavier counterweight with warning stripes, and a second one for the last looks.
    const glm::vec4 weight = std::array{SteelDark, Navy, Rubber, Gold}[stage];
    // The centre moves back by 0.07 per stage while the depth grows by 0.14, so the front face
    // stays at z = -0.95 and the weight grows only rearwards: to -1.29 at stage 0 and -1.71 at
    // stage 3.
    const float back = -1.12f - 0.07f * static_cast<float>(stage);
    Paint(builder, weight).Box({1.5f, 0.42f, 0.34f + 0.14f * static_cast<float>(stage)}, 0.12f, At(0, 0.25f, back));
    Shapes::HazardStrip(builder, {1.3f, 0.2f}, At(0, 0.67f, back));
    // The first weight spans 0.25 to 0.67, so the second one stands directly on it.
    if (stage >= 2) Paint(builder, weight).Box({1.3f, 0.3f, 0.3f}, 0.1f, At(0, 0.67f, back + 0.02f));
    Shapes::Beacon(builder, At(0.45f, 2.5f + 0.07f * static_cast<float>(stage), -0.9f));
    Model model;
    model.body = builder.Build();
    // The parts are copied in order, so the light forklift's part enumeration finds the same parts
    // here.
    for (const auto& part : light.parts) {
        MeshBuilder scaled;
        scaled.Merge(part.mesh, At(0, 0, 0).Scaled(scale));
        // Mesh and pivot are both scaled, as a part scaled alone would come away from the enlarged
        // body: a pivot 1 up moves to 1.3. A spot keeps an empty mesh and still gets its pivot
        // moved.
        model.parts.push_back({part.name, part.mesh.indices.empty() ? Mesh{} : scaled.Build(), part.pivot * scale});
    }
    return model;
}

Model ArticulatedTruck(int stage) {
    const float wheel = 0.45f + 0.03f * static_cast<float>(stage);
    MeshBuilder builder;
    Tractor(builder, stage, wheel);
    Trailer(builder, stage, wheel);
    // Turned by 80 degrees, the pipe lies nearly flat and rises only about 0.1 over its length of
    // 0.6.
    if (stage == 0) Paint(builder, SteelDark).Cylinder(0.05f, 0.6f, 0, 6, At(-1.0f, 0.25f, 1.3f).Turned(80, 0, 0));
    Model model;
    model.body = builder.Build();
    // The wheels go in before `Cargo` and `Back`: `Model::Add` asserts that a part's value equals
    // the number of parts already there.
    Vehicles::AddWheels<TruckPart>(model, wheel, 0.36f, stage >= 2 ? Chrome : Steel, TrailerTrack, TractorFront,
                                   TrailerRear);
    // The spot is 0.05 above the trailer's deck and at the middle of its length; `wheel * 2 +
    // 0.2f` must follow `deck` in `Trailer`.
    model.Add(TruckPart::Cargo, Mesh{}, {0, wheel * 2 + 0.2f, -1.2f});
    model.Add(TruckPart::Back, Mesh{}, {0, 0, TrailerRear});
    return model;
}

Model GantryCrane(int stage) {
    // The same colours are listed in `Gantry`; change both, or the bridge will no longer match its
    // legs.
    const glm::vec4 frame = std::array{Rust, Gold, Orange, Rgb(0x2C68BE)}[stage];
    const float bridge = BridgeHeight(stage);
    MeshBuilder builder;
    Gantry(builder, stage);
    Model model;
    model.body = builder.Build();
    // The girder's underside is at the pivot, level with the top of the rails. The end pieces
    // reach 0.05 lower, so they grip the rails without a visible gap.
    model.Add(GantryPart::Bridge, Part([&](MeshBuilder& b) {
                  Paint(b, frame).Box({GantryWidth, 0.34f, 0.34f}, 0.05f, At(0, 0, 0));
                  Paint(b, stage == 3 ? Chrome : SteelDark);
                  for (float x : {-LegX, LegX}) b.Box({0.4f, 0.2f, 0.5f}, 0.04f, At(x, -0.05f, 0));
                  if (stage >= 1) Shapes::HazardStrip(b, {GantryWidth - 0.8f, 0.3f}, At(0, 0.35f, 0));
              }),
              {0, bridge, 0});
    // The trolley shares the bridge's pivot and is drawn 0.34 up, exactly the girder's thickness,
    // so it stands on the girder while both get the same offset along z.
    model.Add(GantryPart::Trolley, Part([&](MeshBuilder& b) {
                  Paint(b, stage == 0 ? SteelDark : Navy).Box({0.7f, 0.3f, 0.55f}, 0.06f, At(0, 0.34f, 0));
                  Paint(b, Rubber).Cylinder(0.12f, 0.5f, 0, 8, At(0, 0.5f, -0.25f).Turned(90, 0, 0));  // the drum
              }),
              {0, bridge, 0});
    model.Add(GantryPart::Hook, HookMesh(stage), {0, bridge, 0});
    // The end pieces are 0.5 deep, so a bridge at z = 1.1 reaches 1.35 and stays on rails that end
    // at 1.5.
    model.Add(GantryPart::TrolleyStart, Mesh{}, {0, bridge, -1.1f});
    model.Add(GantryPart::TrolleyEnd, Mesh{}, {0, bridge, 1.1f});
    model.Add(GantryPart::HookStart, Mesh{}, {0, bridge, 0});
    // The two lower ends are fixed heights while `HookStart` follows the bridge, so a taller look
    // has a longer drop. Setting down stops 0.35 higher than picking up.
    model.Add(GantryPart::HookEnd, Mesh{}, {0, 2.15f, 0});
    model.Add(GantryPart::HookUnloadEnd, Mesh{}, {0, 2.5f, 0});
    model.Add(GantryPart::Cargo, Mesh{}, {0, bridge - 3.0f, 0});
    return model;
}

// The tug's body runs from z = 1.6 to 3.5 and the cradle from -3.1 to 1.3; the tow bar bridges the
// gap. Both are one body, so they cannot bend against each other.
Model Tug(int stage) {
    const glm::vec4 paint = std::array{Olive, Gold, White, Navy}[stage];
    const float wheel = 0.36f + 0.02f * static_cast<float>(stage);
    MeshBuilder builder;
    // The tug: low and wide, with a small cab at its back.
    Paint(builder, paint).Box({2.3f, 0.55f, 1.9f}, 0.14f, At(0, wheel * 0.6f, 2.55f));
    Paint(builder, Rubber).Box({2.36f, 0.16f, 0.2f}, 0.05f, At(0, wheel * 0.4f, 3.45f));
    Shapes::HazardStrip(builder, {2.0f, 0.3f}, At(0, wheel * 0.6f + 0.56f, 3.25f));
    // The cab is 0.6 high at stage 0 and 1.5 at stage 3; the beacon's height adds `cab` so that it
    // stays on the roof.
    const float cab = 0.6f + 0.3f * static_cast<float>(stage);
    Paint(builder, paint).Box({1.1f, cab, 0.9f}, 0.1f, At(-0.5f, wheel * 0.6f + 0.55f, 1.95f));
    Coat(builder, Glass).Box({0.95f, 0.4f, 0.05f}, 0.02f, At(-0.5f, wheel * 0.6f + 0.85f, 2.41f));
    People::SeatedPerson(builder, People::FactoryWorker(stage + 1), 0.1f, At(-0.5f, wheel * 0.6f + 0.45f, 1.95f));
    Coat(builder, Lamp);
    for (float side : {-0.85f, 0.85f}) builder.Box({0.3f, 0.14f, 0.05f}, 0.03f, At(side, wheel * 0.6f + 0.3f, 3.5f));
    if (stage == 0) Paint(builder, Rust).Box({0.5f, 0.3f, 0.02f}, 0, At(0.6f, wheel * 0.6f + 0.12f, 3.5f));
    if (stage >= 1) Shapes::Beacon(builder, At(-0.5f, wheel * 0.6f + 0.55f + cab, 1.95f));
    // The tow bar and the cradle the airliner rides on.
    Paint(builder, SteelDark).Box({0.16f, 0.12f, 0.8f}, 0.02f, At(0, wheel, 1.3f));
    // This is the cradle's top surface, 0.05 above the tyres; beams, arms, lights and the `Cargo`
    // spot are all placed from it.
    const float deck = wheel * 2 + 0.05f;
    Paint(builder, stage == 0 ? Rust : SteelDark).Box({2.2f, 0.2f, 4.4f}, 0.05f, At(0, deck - 0.2f, -0.9f));
    FixedAxle(builder, wheel, TugTrack, -0.9f, stage >= 2 ? Chrome : Steel);
    const glm::vec4 cradle = std::array{Wood, Steel, Blue, Gold}[stage];
    Paint(builder, cradle);
    const float arms = 0.2f + 0.25f * static_cast<float>(stage);  // taller cradles hold a bigger airliner
    // The three beams are spaced evenly around -0.9, the middle of the cradle and the z of the
    // `Cargo` spot.
    for (float z : {-2.4f, -0.9f, 0.6f}) {
        builder.Box({1.8f, 0.3f, 0.3f}, 0.06f, At(0, deck, z));
        for (float side : {-1.0f, 1.0f}) builder.Box({0.25f, arms, 0.3f}, 0.06f, At(side * 0.7f, deck + 0.3f, z));
    }
    Paint(builder, Red);
    for (float side : {-1.0f, 1.0f}) builder.Box({0.2f, 0.12f, 0.04f}, 0.02f, At(side * 0.95f, deck - 0.18f, -3.12f));
    if (stage == 3) {
        Coat(builder, Glow);
        for (float side : {-1.0f, 1.0f}) builder.Box({0.03f, 0.05f, 4.2f}, 0, At(side * 1.11f, deck - 0.12f, -0.9f));
    }
    Model model;
    model.body = builder.Build();
    Vehicles::AddWheels<TruckPart>(model, wheel, 0.4f, stage >= 2 ? Chrome : Steel, TugTrack, TugFront, TugRear);
    // The beams are 0.3 high, so the load's spot is 0.05 above them, between the arms.
    model.Add(TruckPart::Cargo, Mesh{}, {0, deck + 0.35f, -0.9f});
    model.Add(TruckPart::Back, Mesh{}, {0, 0, TugRear});
    return model;
}

// The jet has one look. Its shapes are placed from `axis`, the fuselage's centre line at 1.5, so
// changing `Belly` raises the aircraft and lengthens its gear with it.
Model Jet() {
    constexpr float Belly = 1.0f;  // the fuselage's underside above the ground
    constexpr float Radius = 0.5f;
    const float axis = Belly + Radius;
    MeshBuilder builder;
    // Fuselage: a long capsule along z, white belly under the client's main colour, with a cheat line.
    Coat(builder, Livery).Capsule(Radius, 7.6f, 14, At(0, axis, -3.8f).Turned(90, 0, 0));
    // With a radius of 0.485 the white capsule would vanish inside the fuselage; lowering it by
    // 0.12 brings it out underneath and leaves its top hidden.
    Paint(builder, White)
        .Capsule(Radius * 0.97f, 7.0f, 14, At(0, axis - 0.12f, -3.5f).Turned(90, 0, 0).Scaled({1.02f, 1, 0.9f}));
    Coat(builder, LiveryTrim).Box({1.02f, 0.1f, 5.6f}, 0, At(0, axis - 0.05f, -0.3f));
    Coat(builder, Glass).Box({0.7f, 0.18f, 0.3f}, 0.05f, At(0, axis + 0.12f, 3.45f).Turned(-25, 0, 0));
    // Wings swept back, engines under them, a fin and tailplanes.
    Paint(builder, Steel);
    for (float side : {-1.0f, 1.0f}) {
        builder.Box({3.6f, 0.12f, 1.3f}, 0.03f,
                    At(side * 2.0f, axis - 0.25f, -0.1f).Turned(0, side * -22.0f, side * 4.0f));
        builder.Box({1.3f, 0.08f, 0.55f}, 0.02f, At(side * 0.85f, axis + 0.1f, -3.4f).Turned(0, side * -25.0f, 0));
    }
    for (float side : {-1.0f, 1.0f}) {
        Paint(builder, White).Capsule(0.26f, 1.2f, 10, At(side * 1.6f, axis - 0.75f, 0.3f).Turned(90, 0, 0));
        Coat(builder, LiveryTrim).Tube(0.28f, 0.18f, 0.12f, 10, At(side * 1.6f, axis - 0.75f, 1.3f).Turned(90, 0, 0));
    }
    Coat(builder, LiveryTrim).Box({0.12f, 1.5f, 1.1f}, 0.03f, At(0, axis + 0.2f, -3.35f).Turned(-30, 0, 0));
    Model model;
    model.body = builder.Build();
    // Each leg hangs from the pivot, so turning the part's node swings strut and wheel together.
    const auto gear = [](float strut, float spread) {
        return Part([=](MeshBuilder& b) {
            // A spread of 0 gives one leg in the middle; mirroring it would draw two in the same
            // place.
            const std::vector<float> legs = spread > 0 ? std::vector{-spread, spread} : std::vector{0.0f};
            for (float x : legs) {
                Paint(b, SteelDark).Box({0.08f, strut, 0.08f}, 0, At(x, -strut, 0));
                Shapes::Wheel(b, 0.18f, 0.16f, Chrome, 8, At(x, -strut, 0));
            }
        });
    };
    // The pivot is at 1.05, just inside the belly, and the strut is 0.87 long, which puts the
    // wheel's centre at 0.18: its own radius, so it touches the ground.
    model.Add(JetPart::NoseGear, gear(Belly - 0.13f, 0), {0, Belly + 0.05f, 2.9f});
    model.Add(JetPart::MainGear, gear(Belly - 0.13f, 0.7f), {0, Belly + 0.05f, -0.5f});
    return model;
}

}  // namespace HeavyVehicles
