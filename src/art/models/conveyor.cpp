#include "art/models/conveyor.h"

#include <array>

#include "art/models/palette.h"
#include "art/models/shapes.h"

using namespace Palette;

namespace Conveyors {
namespace {

constexpr float FeederDepth = 1.6f;
constexpr float BeltStart = Length * 0.5f - FeederDepth;  // where the belt leaves the feeder
constexpr float BeltEnd = -Length * 0.5f;
constexpr float BeltLength = BeltStart - BeltEnd;
constexpr float BeltMiddle = (BeltStart + BeltEnd) * 0.5f;

float BeltTop(int /*stage*/) {
    return BeltHeight;
}
float BeltWidth(int stage) {
    return 1.2f + 0.1f * static_cast<float>(stage);
}
float StationZ(int station) {
    return BeltStart - 0.6f - (BeltLength - 1.2f) * StationAt[station];
}

/// The belt and what holds it up.
void Bed(MeshBuilder& builder, int stage) {
    const float top = BeltTop(stage), width = BeltWidth(stage);
    Paint(builder, Belt).Box({width, 0.1f, BeltLength}, 0.04f, At(0, top - 0.1f, BeltMiddle));
    switch (stage) {
        case 0:  // a belt on wooden trestles, rollers showing, one plate patched
            Paint(builder, Wood);
            for (float z = BeltEnd + 0.5f; z < BeltStart; z += 2.2f) {
                for (float side : {-1.0f, 1.0f}) {
                    builder.Box({0.12f, top - 0.1f, 0.12f}, 0.02f,
                                At(side * width * 0.45f, 0, z).Turned(0, 0, side * 6));
                }
            }
            Paint(builder, SteelDark);
            for (float side : {-1.0f, 1.0f}) {
                builder.Box({0.1f, 0.22f, BeltLength}, 0.03f,
                            At(side * (width * 0.5f + 0.05f), top - 0.2f, BeltMiddle));
            }
            Paint(builder, Steel);
            for (float z = BeltEnd + 0.25f; z < BeltStart; z += 0.5f)
                builder.Cylinder(0.06f, width, 0, 6, At(width * 0.5f, top - 0.16f, z).Turned(0, 0, 90));
            Paint(builder, Rust).Box({0.02f, 0.2f, 0.8f}, 0, At(-width * 0.5f - 0.1f, top - 0.2f, -1.2f));
            break;
        case 1:  // steel legs and a rail along each side
            Paint(builder, SteelDark);
            for (float z = BeltEnd + 0.4f; z < BeltStart; z += 2.0f) {
                for (float side : {-1.0f, 1.0f})
                    builder.Box({0.1f, top - 0.1f, 0.1f}, 0.02f, At(side * width * 0.45f, 0, z));
            }
            Coat(builder, Livery);
            for (float side : {-1.0f, 1.0f}) {
                builder.Box({0.12f, 0.3f, BeltLength}, 0.04f,
                            At(side * (width * 0.5f + 0.06f), top - 0.25f, BeltMiddle));
            }
            break;
        default: {  // skirts down to the floor, with a trim along the top
            const bool gleaming = stage == 3;
            Coat(builder, Livery).Box({width + 0.3f, top - 0.1f, BeltLength}, 0.08f, At(0, 0, BeltMiddle));
            Paint(builder, gleaming ? Chrome : Gold);
            for (float side : {-1.0f, 1.0f}) {
                builder.Box({0.14f, 0.12f, BeltLength + 0.02f}, 0.04f,
                            At(side * (width * 0.5f + 0.1f), top - 0.06f, BeltMiddle));
            }
            Paint(builder, Navy).Box({width + 0.34f, 0.12f, BeltLength + 0.04f}, 0.03f, At(0, 0, BeltMiddle));
            if (gleaming) {
                Coat(builder, Glow);
                for (float side : {-1.0f, 1.0f}) {
                    builder.Box({0.03f, 0.05f, BeltLength - 0.2f}, 0,
                                At(side * (width * 0.5f + 0.16f), top - 0.3f, BeltMiddle));
                }
            }
        }
    }
    // The end of the belt: a rounded nose over the last roller.
    Paint(builder, stage >= 2 ? Navy : SteelDark)
        .Cylinder(0.12f, width + 0.1f, 0.03f, 10,
                  At(width * 0.5f + 0.05f, top - 0.12f, BeltEnd + 0.05f).Turned(0, 0, 90));
}

/// The machine at the start of the line, which puts the bare shaft on the belt.
void Feeder(MeshBuilder& builder, int stage) {
    const float z = Length * 0.5f - FeederDepth * 0.5f;
    const float top = BeltTop(stage);
    switch (stage) {
        case 0:  // a crate on a pallet with a hand-cranked hatch
            Shapes::Pallet(builder, {1.6f, 1.4f}, At(0, 0, z));
            Paint(builder, Wood).Box({1.5f, 1.2f, 1.3f}, 0.06f, At(0, 0.15f, z));
            Paint(builder, WoodDark);
            for (float y : {0.45f, 0.95f}) builder.Box({1.54f, 0.08f, 1.34f}, 0.02f, At(0, y, z));
            Paint(builder, Belt).Box({1.0f, 0.55f, 0.05f}, 0.02f, At(0, top - 0.1f, z - 0.66f));
            Paint(builder, Rust).Cylinder(0.08f, 0.3f, 0, 6, At(0.9f, 0.8f, z).Turned(0, 0, 90));
            break;
        case 1:  // a steel cabinet with a hopper on top
            Paint(builder, Steel).Box({1.7f, 1.5f, 1.4f}, 0.1f, At(0, 0, z));
            Paint(builder, SteelDark).Cone(0.45f, 0.75f, 0.6f, 8, At(0, 1.5f, z + 0.1f));
            Paint(builder, Belt).Box({1.1f, 0.6f, 0.05f}, 0.02f, At(0, top - 0.1f, z - 0.71f));
            Coat(builder, Livery).Box({1.74f, 0.16f, 1.44f}, 0.04f, At(0, 1.1f, z));
            break;
        default: {  // a painted press cell with a screen, topped by a white unit; the last is taller and lit
            const bool gleaming = stage == 3;
            const float height = gleaming ? 2.4f : 2.0f;
            Coat(builder, Livery).Box({2.0f, height, 1.5f}, 0.16f, At(0, 0, z));
            Paint(builder, Belt).Box({1.3f, 0.9f, 0.05f}, 0.05f, At(0, top - 0.15f, z - 0.76f));
            Paint(builder, gleaming ? Chrome : White).Box({1.4f, 0.45f, 1.0f}, 0.12f, At(0, height, z + 0.1f));
            Coat(builder, Palette::Screen).Box({0.5f, 0.3f, 0.04f}, 0.02f, At(0.55f, height - 0.7f, z - 0.76f));
            Paint(builder, gleaming ? Gold : Navy).Box({2.04f, 0.14f, 1.54f}, 0.04f, At(0, height - 0.2f, z));
            if (gleaming) {
                Coat(builder, Glass).Sphere(0.35f, 10, At(0, height + 0.4f, z + 0.1f).Scaled({1.2f, 0.7f, 1.2f}));
                Shapes::Beacon(builder, At(0.8f, height, z + 0.4f));
                Coat(builder, Glow).Box({1.32f, 0.05f, 0.06f}, 0, At(0, top + 0.78f, z - 0.78f));
            }
        }
    }
}

/// The frame a station's arm hangs from, whose beam bottom is at `BeamHeight`.
float BeamHeight(int stage) {
    return BeltTop(stage) + 1.3f + 0.1f * static_cast<float>(stage);
}

void StationFrame(MeshBuilder& builder, int stage, float z) {
    const float beam = BeamHeight(stage), width = BeltWidth(stage);
    const float side = width * 0.5f + 0.35f;
    switch (stage) {
        case 0:  // a leaning post with a plank over the belt
            Paint(builder, Wood).Box({0.16f, beam + 0.15f, 0.16f}, 0.03f, At(side, 0, z).Turned(0, 0, 3));
            Paint(builder, WoodDark).Box({width + 0.5f, 0.14f, 0.2f}, 0.03f, At(0.2f, beam, z));
            break;
        case 1:  // a steel column with an arm out over the belt
            Paint(builder, Navy).Box({0.5f, 0.12f, 0.5f}, 0.03f, At(side, 0, z));
            Paint(builder, Gold).Box({0.22f, beam + 0.2f, 0.22f}, 0.05f, At(side, 0, z));
            Paint(builder, Gold).Box({width * 0.5f + 0.45f, 0.2f, 0.26f}, 0.05f, At(side * 0.5f, beam, z));
            break;
        default: {  // a gantry over the belt; the last one is closed, chromed and lit
            const bool gleaming = stage == 3;
            const glm::vec4 frame = gleaming ? Chrome : Gold;
            for (float s : {-1.0f, 1.0f}) {
                Paint(builder, Navy).Box({0.4f, 0.1f, 0.5f}, 0.03f, At(s * side, 0, z));
                Paint(builder, frame).Box({0.24f, beam + 0.3f, gleaming ? 0.5f : 0.28f}, 0.06f, At(s * side, 0, z));
            }
            Paint(builder, frame).Box({side * 2 + 0.3f, 0.32f, gleaming ? 0.6f : 0.4f}, 0.08f, At(0, beam, z));
            if (gleaming) {
                Coat(builder, Glow).Box({side * 2 - 0.2f, 0.05f, 0.62f}, 0, At(0, beam - 0.02f, z));
                Paint(builder, Gold).Box({side * 2 + 0.34f, 0.08f, 0.64f}, 0.02f, At(0, beam + 0.32f, z));
            }
        }
    }
}

/// A station's tool, hanging from the origin at the beam: its four stages are a hammer, a drill, a press
/// and a welding head.
Mesh Arm(int stage) {
    MeshBuilder builder;
    const float drop = 0.6f;  // the tool's bottom, below the beam
    switch (stage) {
        case 0:
            Paint(builder, SteelDark).Cylinder(0.04f, drop - 0.1f, 0, 6, At(0, -drop + 0.2f, 0));
            Paint(builder, Rust).Box({0.26f, 0.16f, 0.18f}, 0.03f, At(0, -drop + 0.1f, 0));
            break;
        case 1:
            Paint(builder, Navy).Box({0.3f, 0.3f, 0.3f}, 0.06f, At(0, -0.3f, 0));
            Paint(builder, Steel).Cone(0.08f, 0.0f, 0.3f, 8, At(0, -0.3f, 0).Turned(180, 0, 0));
            break;
        case 2:
            Paint(builder, Steel).Cylinder(0.08f, drop - 0.2f, 0, 6, At(0, -drop + 0.2f, 0));
            Paint(builder, Navy).Box({0.6f, 0.12f, 0.5f}, 0.04f, At(0, -drop + 0.08f, 0));
            Paint(builder, Red).Box({0.5f, 0.05f, 0.4f}, 0.01f, At(0, -drop + 0.04f, 0));
            break;
        default:
            Paint(builder, Chrome).Capsule(0.14f, 0.4f, 8, At(0, -0.4f, 0));
            Paint(builder, Gold).Cylinder(0.16f, 0.08f, 0, 8, At(0, -0.25f, 0));
            Paint(builder, Chrome).Cone(0.08f, 0.02f, 0.2f, 8, At(0, -0.4f, 0).Turned(180, 0, 0));
            Coat(builder, Glow).Sphere(0.04f, 4, At(0, -drop - 0.06f, 0));
            break;
    }
    return builder.Build();
}

Mesh Cleats(int stage) {
    MeshBuilder builder;
    Paint(builder, stage == 3 ? Steel : SteelDark);
    const float width = BeltWidth(stage) - 0.1f;
    // Drawn half a spacing short of each end, so that sliding by one spacing never leaves the belt.
    for (float z = BeltEnd + 0.35f; z < BeltStart - CleatSpacing - 0.2f; z += CleatSpacing)
        builder.Box({width, 0.02f, 0.08f}, 0, At(0, 0, z));
    return builder.Build();
}

}  // namespace

Model Line(int stage) {
    MeshBuilder builder;
    Bed(builder, stage);
    Feeder(builder, stage);
    for (int station = 0; station < StationCount; ++station) StationFrame(builder, stage, StationZ(station));
    Model model;
    model.body = builder.Build();
    const float beam = BeamHeight(stage);
    const Mesh arm = Arm(stage);
    model.Add(ConveyorPart::Arm1, arm, {0, beam, StationZ(0)});
    model.Add(ConveyorPart::Arm2, arm, {0, beam, StationZ(1)});
    model.Add(ConveyorPart::Arm3, arm, {0, beam, StationZ(2)});
    model.Add(ConveyorPart::Cleats, Cleats(stage), {0, BeltTop(stage), 0});
    model.Add(ConveyorPart::Start, Mesh{}, {0, BeltTop(stage), BeltStart - 0.6f});
    model.Add(ConveyorPart::End, Mesh{}, {0, BeltTop(stage), BeltEnd + 0.6f});
    model.Add(ConveyorPart::Work, Mesh{}, {0, BeltTop(stage) + 0.6f, BeltStart});
    return model;
}

}  // namespace Conveyors
