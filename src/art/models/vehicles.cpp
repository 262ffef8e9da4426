/*
 * Builds the forklift, the box truck and the town cars from simple shapes, with +z as the front. A
 * stage from 0 to 3 picks the colours, sizes and fittings of the first two; their helpers append
 * to one shared builder and leave its colour changed, so the next step sets its own. The wheel
 * radius also sets the height of the mudguards and, on the truck, of cab and box. Wheels and forks
 * are separate parts with their own pivots, while parts with an empty mesh only mark a position.
 */
#include "art/models/vehicles.h"

#include "art/models/palette.h"
#include "art/models/people.h"
#include "art/models/shapes.h"

using namespace Palette;

namespace Vehicles {
namespace {

/// Mudguards over a pair of wheels at `z`.
void Guards(MeshBuilder& builder, float halfTrack, float z, float radius, float width) {
    // Hubs stand one radius above the ground, so a tyre's top is at 2 * radius and the guard
    // hovers 0.02 over it, in the builder's current colour.
    for (float side : {-1.0f, 1.0f})
        builder.Box({width + 0.06f, 0.08f, radius * 2.2f}, 0.03f, At(side * halfTrack, radius * 2 + 0.02f, z));
}

// Forklift: body from the counterweight at -0.9 to the mast at 0.42, forks reaching 1.0.
constexpr float ForkliftFront = 0.15f;
// The axles are only 0.70 apart: at stage 3 the wheel radius is 0.30 and a guard is 0.66 long,
// which leaves 0.04 between front and rear guard.
constexpr float ForkliftRear = -0.55f;
// Half the track: wheel centres stand at x = -0.53 and 0.53.
constexpr float ForkliftTrack = 0.53f;
constexpr float MastZ = 0.44f;

// The rails belong to the fixed body; only the forks are a mesh of their own. Height runs 1.45,
// 1.63, 1.81 and, with the last stage's extra 0.4, 2.39.
void ForkliftMast(MeshBuilder& builder, int stage, const glm::vec4& color) {
    const float height = 1.45f + 0.18f * static_cast<float>(stage) + (stage == 3 ? 0.4f : 0.0f);
    Paint(builder, color);
    for (float x : {-0.3f, 0.3f}) builder.Box({0.09f, height, 0.1f}, 0.02f, At(x, 0.12f, MastZ));
    if (stage >= 2) {  // a second, telescoping pair of rails inside the first
        Paint(builder, stage == 3 ? Chrome : SteelDark);
        for (float x : {-0.2f, 0.2f}) builder.Box({0.07f, height - 0.1f, 0.08f}, 0.02f, At(x, 0.18f, MastZ + 0.02f));
    }
    Paint(builder, color);
    builder.Box({0.7f, 0.08f, 0.12f}, 0.02f, At(0, 0.12f + height - 0.08f, MastZ));
    builder.Box({0.66f, 0.06f, 0.08f}, 0.02f, At(0, 0.7f, MastZ));
    Paint(builder, Rubber).Cylinder(0.03f, height - 0.2f, 0, 6, At(0, 0.2f, MastZ - 0.04f));  // the lift chain
}

/// An overhead guard over the driver: posts up from the body and a roof.
void ForkliftGuard(MeshBuilder& builder, int stage, const glm::vec4& frame) {
    // Forklift calls this for stages other than 0, giving 2.00, 2.05 and 2.10. Posts start at 0.62
    // and are top - 0.62 long to meet the roof; the front pair leans back.
    const float top = 1.95f + 0.05f * static_cast<float>(stage);
    Paint(builder, frame);
    for (float x : {-0.42f, 0.42f}) {
        builder.Box({0.07f, top - 0.62f, 0.07f}, 0.02f, At(x, 0.62f, 0.2f).Turned(-6, 0, 0));
        builder.Box({0.07f, top - 0.62f, 0.07f}, 0.02f, At(x, 0.62f, -0.8f));
    }
    if (stage == 1) {  // an open grid
        for (float z : {-0.75f, -0.45f, -0.15f, 0.15f}) builder.Box({0.92f, 0.05f, 0.07f}, 0.02f, At(0, top, z));
        for (float x : {-0.42f, 0.42f}) builder.Box({0.07f, 0.06f, 1.05f}, 0.02f, At(x, top, -0.3f));
    } else {  // a solid roof with a beacon; the last stage's is rounded and lit along its edge
        const glm::vec3 roof = stage == 3 ? glm::vec3(1.3f, 0.16f, 1.5f) : glm::vec3(1.0f, 0.1f, 1.15f);
        builder.Slab(roof, stage == 3 ? 0.4f : 0.1f, 0.05f, At(0, top, -0.3f));
        // The glowing slab is 0.02 larger across than the roof and only 0.04 high, so it shows as
        // a thin line, 0.01 proud, around the roof's lower edge.
        if (stage == 3)
            Coat(builder, Glow).Slab(roof + glm::vec3(0.02f, -0.12f, 0.02f), 0.4f, 0, At(0, top - 0.02f, -0.3f));
        Shapes::Beacon(builder, At(stage == 3 ? 0.32f : 0, top + 0.1f, -0.7f));
        if (stage == 3) Shapes::Beacon(builder, At(-0.32f, top + 0.1f, -0.7f));
        Coat(builder, Glass).Box({0.8f, top - 0.9f, 0.03f}, 0.01f, At(0, 0.8f, -0.8f));  // the rear screen
    }
}

// The origin lies at the back of the carriage plate, against the mast, because the node that holds
// this mesh rises while the mast stays put.
Mesh ForkliftForks(int stage) {
    MeshBuilder builder;
    Paint(builder, stage == 3 ? Chrome : (stage == 0 ? SteelDark : Navy));
    builder.Box({0.74f, 0.5f, 0.06f}, 0.02f, At(0, 0, 0.03f));
    for (float x : {-0.24f, 0.24f}) {
        builder.Box({0.1f, 0.05f, 0.52f}, 0.015f, At(x, 0, 0.3f));
        builder.Box({0.1f, 0.3f, 0.05f}, 0.01f, At(x, 0, 0.06f));
    }
    if (stage == 0) Paint(builder, Rust).Box({0.2f, 0.2f, 0.02f}, 0, At(-0.18f, 0.2f, -0.01f));  // a patch
    return builder.Build();
}

// Truck: cab from 1.25 to 3, box behind it.
constexpr float TruckFront = 2.05f;
constexpr float TruckRear = -1.85f;
constexpr float TruckTrack = 0.97f;
constexpr float CabBack = 1.25f;

/// The cab's front, sides and glass; the camera sees a parked truck's front.
void TruckCab(MeshBuilder& builder, int stage, const glm::vec4& paint, float wheel) {
    // TruckBox repeats this formula; the two must agree or cab and bed part in height. Wheel radii
    // of 0.40 to 0.49 put the floor at 0.65 to 0.74.
    const float floor = wheel + 0.25f;
    const float height = 1.35f + 0.1f * static_cast<float>(stage);
    const float length = 3.0f - CabBack;
    const glm::vec3 size{2.2f, height, length};
    const float middle = CabBack + length * 0.5f;
    Paint(builder, paint);
    if (stage == 0) {
        builder.Slab({2.1f, height, length}, 0.55f, 0.2f, At(0, floor, middle));  // rounded, old-fashioned
        Paint(builder, Rust).Box({0.5f, 0.4f, 0.02f}, 0, At(-1.04f, floor + 0.2f, middle).Turned(0, 90, 0));
    } else {
        builder.Box(size, 0.18f, At(0, floor, middle));
    }
    Coat(builder, Glass)
        .Box({1.9f, height * 0.42f, 0.05f}, 0.02f, At(0, floor + height * 0.5f, 2.99f).Turned(-8, 0, 0));
    for (float side : {-1.0f, 1.0f}) {
        builder.Box({0.05f, height * 0.38f, 0.8f}, 0.02f,
                    At(side * (size.x * 0.5f - 0.02f), floor + height * 0.52f, 2.1f));
    }
    // Bumper, grille and lamps.
    Paint(builder, stage >= 2 ? Chrome : SteelDark).Box({2.25f, 0.28f, 0.22f}, 0.08f, At(0, wheel - 0.05f, 2.95f));
    Paint(builder, stage >= 2 ? Chrome : Navy).Box({1.1f, 0.4f, 0.05f}, 0.03f, At(0, floor + 0.1f, 3.0f));
    Coat(builder, Lamp);
    for (float side : {-0.8f, 0.8f}) builder.Box({0.3f, 0.16f, 0.05f}, 0.03f, At(side, floor + 0.22f, 3.0f));
    // The wedge's high side is at -z, next to the box. At stage 3 it reaches 0.74 + 1.65 + 0.70 =
    // 3.09, a little under the box's top at 3.24.
    if (stage >= 2) {  // a fairing that carries the air over the box
        Paint(builder, paint)
            .Wedge({2.1f, 0.55f + 0.15f * static_cast<float>(stage - 2), 1.3f}, At(0, floor + height, CabBack + 0.65f));
        for (float side : {-1.0f, 1.0f})  // mirrors
            Paint(builder, Navy).Box({0.08f, 0.35f, 0.12f}, 0.02f, At(side * 1.2f, floor + height * 0.55f, 2.7f));
    }
    if (stage == 3) {
        Coat(builder, Lamp).Box({1.5f, 0.1f, 0.12f}, 0.04f, At(0, floor + height + 0.02f, 2.75f));
        Paint(builder, Chrome);
        for (float side : {-1.0f, 1.0f}) {
            builder.Cylinder(0.08f, 2.1f, 0.02f, 8, At(side * 1.02f, floor, CabBack - 0.1f));
            builder.Cylinder(0.1f, 0.12f, 0.02f, 8, At(side * 1.02f, floor + 2.05f, CabBack - 0.1f));
        }
        Paint(builder, Gold).Box({2.22f, 0.08f, length - 0.3f}, 0.02f, At(0, floor + 0.3f, middle));
    }
}

/// The cargo box, or for the first stage an open bed under a tarpaulin.
void TruckBox(MeshBuilder& builder, int stage, float wheel) {
    const float floor = wheel + 0.25f;
    // The box runs from 1.15, 0.1 behind the cab, back to -2.95: length 4.1, middle -0.9. The last
    // 0.05 of the truck's 6 is left for the door and the tail lights.
    const float length = CabBack + 2.95f - 0.1f;
    const float middle = CabBack - 0.1f - length * 0.5f;
    const float height = 1.7f + 0.15f * static_cast<float>(stage) + (stage == 3 ? 0.3f : 0.0f);
    Paint(builder, stage == 0 ? WoodDark : Steel).Box({2.3f, 0.18f, length}, 0.04f, At(0, floor - 0.1f, middle));
    if (stage == 0) {
        Paint(builder, Wood);
        for (float y : {0.25f, 0.6f}) {
            for (float side : {-1.0f, 1.0f})
                builder.Box({0.06f, 0.22f, length}, 0.02f, At(side * 1.12f, floor + y, middle));
        }
        // The tarpaulin wears the livery too, so a contract's colour shows at stage 0. LiveryTrim
        // is not used there, as the branch returns before it.
        Coat(builder, Livery).Box({2.1f, 0.9f, length - 0.1f}, 0.1f, At(0, floor + 0.05f, middle));
        // The capsule is laid along z from the bed's rear end and flattened to 0.45 of its radius,
        // about 0.47, which makes a low arch. Its axis lies at floor + 0.95, the top of the block
        // below, so its lower half is hidden inside.
        builder.Capsule(1.05f, length - 0.1f, 10,
                        At(0, floor + 0.95f, middle - length * 0.5f + 0.05f).Turned(90, 0, 0).Scaled({1, 1, 0.45f}));
        Paint(builder, Navy);  // ropes
        for (float z : {-0.35f, 0.0f, 0.35f})
            builder.Box({2.16f, 0.04f, 0.06f}, 0, At(0, floor + 0.05f, middle + z * length).Scaled({1, 1, 1}));
        return;
    }
    Coat(builder, Livery).Box({2.3f, height, length}, 0.1f, At(0, floor + 0.05f, middle));
    // The contract's mark on the roof and a stripe along each side.
    Coat(builder, LiveryTrim).Cylinder(0.7f, 0.04f, 0.01f, 20, At(0, floor + 0.05f + height, middle));
    for (float side : {-1.0f, 1.0f})
        builder.Box({0.04f, 0.3f, length - 0.3f}, 0.01f, At(side * 1.15f, floor + 0.4f, middle));
    Paint(builder, stage == 3 ? Gold : SteelDark);
    for (float y : {floor + 0.05f, floor + height - 0.04f})  // rails along the box's long edges
        for (float side : {-1.0f, 1.0f}) builder.Box({0.1f, 0.1f, length + 0.02f}, 0.03f, At(side * 1.13f, y, middle));
    Paint(builder, SteelDark).Box({1.9f, height - 0.3f, 0.04f}, 0.02f, At(0, floor + 0.2f, middle - length * 0.5f));
    if (stage == 3) {  // a spoiler over the box's front and a light bar along each top edge
        // Turned round, the wedge has its high side at the box's front, z = 1.15, and falls away
        // to the rear.
        Paint(builder, Gold)
            .Wedge({2.3f, 0.35f, 0.8f}, At(0, floor + 0.05f + height, CabBack - 0.5f).Turned(0, 180, 0));
        Coat(builder, Glow);
        for (float side : {-1.0f, 1.0f})
            builder.Box({0.03f, 0.06f, length - 0.4f}, 0, At(side * 1.17f, floor + height - 0.25f, middle));
    }
    if (stage >= 2) {  // side skirts between the axles
        Paint(builder, stage == 3 ? Chrome : Navy);
        // Centred at 0.1, midway between the axles at 2.05 and -1.85. The skirts span -1.2 to 1.4,
        // which keeps them 0.16 clear of the stage 3 tyres with their radius of 0.49.
        for (float side : {-1.0f, 1.0f}) builder.Box({0.06f, 0.4f, 2.6f}, 0.02f, At(side * 1.1f, 0.25f, 0.1f));
    }
}

}  // namespace

Mesh WheelMesh(float radius, float width, const glm::vec4& hub, int segments) {
    MeshBuilder builder;
    Shapes::Wheel(builder, radius, width, hub, segments);
    return builder.Build();
}

Model Forklift(int stage) {
    // The stage indexes four-entry arrays with no check, so it has to be within 0 to StageCount -
    // 1.
    const glm::vec4 body = std::array{Rust, Gold, Red, Rgb(0x2C68BE)}[stage];
    const glm::vec4 trim = std::array{SteelDark, Navy, White, Gold}[stage];
    const float wheel = 0.24f + 0.02f * static_cast<float>(stage);
    MeshBuilder builder;
    Paint(builder, body).Box({0.9f, 0.45f, 1.3f}, 0.1f, At(0, 0.18f, -0.27f));
    Paint(builder, trim).Box({1.12f, 0.52f, 0.36f}, 0.14f, At(0, 0.18f, -0.74f));  // counterweight
    Paint(builder, body);
    // This 0.24 plus the 0.06 added in Guards makes 0.30, enough to cover tyres that widen from
    // 0.22 to 0.28 with the stage.
    Guards(builder, ForkliftTrack, ForkliftFront, wheel, 0.24f);
    Guards(builder, ForkliftTrack, ForkliftRear, wheel, 0.24f);
    Paint(builder, Navy).Box({0.5f, 0.1f, 0.45f}, 0.04f, At(0, 0.63f, -0.38f));  // seat
    Paint(builder, Navy).Box({0.5f, 0.45f, 0.1f}, 0.04f, At(0, 0.7f, -0.6f));
    Paint(builder, Navy).Cylinder(0.03f, 0.35f, 0, 6, At(0, 0.6f, 0.12f).Turned(-25, 0, 0));
    Paint(builder, Rubber).Tube(0.13f, 0.1f, 0.03f, 10, At(0, 0.92f, 0.27f).Turned(-65, 0, 0));
    People::SeatedPerson(builder, People::FactoryWorker(stage), 0.1f, At(0, 0.63f, -0.38f));
    ForkliftMast(builder, stage, trim);
    if (stage == 0) {
        Paint(builder, Olive).Box({0.3f, 0.25f, 0.02f}, 0, At(-0.45f, 0.3f, -0.1f).Turned(0, 90, 0));  // a patch
        Paint(builder, SteelDark).Cylinder(0.04f, 0.5f, 0, 6, At(0.35f, 0.6f, -0.85f));                // exhaust pipe
    } else {
        ForkliftGuard(builder, stage, stage == 3 ? Chrome : Navy);
    }
    if (stage == 3) {  // fairings over the wheels, lit along their edge
        for (float side : {-1.0f, 1.0f}) {
            Paint(builder, Gold).Box({0.14f, 0.3f, 1.05f}, 0.06f, At(side * 0.7f, 0.3f, -0.2f));
            Coat(builder, Glow).Box({0.02f, 0.05f, 0.9f}, 0, At(side * 0.78f, 0.4f, -0.2f));
        }
    }
    Model model;
    model.body = builder.Build();
    // Wheels go in first, then Forks and Cargo, in the order of ForkliftPart's values. Radius and
    // axle positions are those given to Guards above, which keeps the tyres under their guards.
    AddWheels<ForkliftPart>(model, wheel, 0.22f + 0.02f * static_cast<float>(stage), stage == 3 ? Gold : Steel,
                            ForkliftTrack, ForkliftFront, ForkliftRear);
    model.Add(ForkliftPart::Forks, ForkliftForks(stage), {0, 0.06f, MastZ + 0.06f});
    // The mark lies at z = 0.80, halfway along the tines, and 0.03 above their top at 0.11.
    model.Add(ForkliftPart::Cargo, Mesh{}, {0, 0.14f, MastZ + 0.36f});
    return model;
}

Model BoxTruck(int stage) {
    const glm::vec4 cab = std::array{Olive, White, Blue, Navy}[stage];
    // Radii of 0.40, 0.43, 0.46 and 0.49 go to cab, box, guards and wheels alike, so the truck's
    // body rises with its tyres.
    const float wheel = 0.4f + 0.03f * static_cast<float>(stage);
    MeshBuilder builder;
    Paint(builder, Rubber).Box({1.5f, 0.3f, 5.6f}, 0.05f, At(0, wheel - 0.1f, 0));  // chassis
    TruckCab(builder, stage, cab, wheel);
    TruckBox(builder, stage, wheel);
    Paint(builder, stage == 0 ? Rust : cab);
    Guards(builder, TruckTrack, TruckFront, wheel, 0.36f);
    Paint(builder, Rubber);
    Guards(builder, TruckTrack, TruckRear, wheel, 0.36f);
    if (stage == 0) Paint(builder, SteelDark).Cylinder(0.05f, 0.6f, 0, 6, At(-0.95f, 0.2f, -2.9f).Turned(80, 0, 0));
    Paint(builder, Red);
    for (float side : {-0.95f, 0.95f})  // tail lights
        builder.Box({0.2f, 0.14f, 0.04f}, 0.02f, At(side, wheel + 0.05f, -2.98f));
    Model model;
    model.body = builder.Build();
    AddWheels<TruckPart>(model, wheel, 0.34f, stage >= 2 ? Chrome : Steel, TruckTrack, TruckFront, TruckRear);
    // wheel + 0.3 equals floor + 0.05 in TruckBox, the underside of the cargo box.
    model.Add(TruckPart::Cargo, Mesh{}, {0, wheel + 0.3f, -1.0f});
    // On the ground, not at hub height.
    model.Add(TruckPart::Back, Mesh{}, {0, 0, TruckRear});
    return model;
}

Model Car(CarShape shape) {
    const bool tall = shape == CarShape::Van;
    const float length = shape == CarShape::Hatchback ? 3.4f : 4.2f;
    const float wheel = 0.33f;
    const float half = length * 0.5f;
    MeshBuilder builder;
    // The body's top is at 0.75 and the cabins below start at 0.7, sunk 0.05 into it so that no
    // seam opens.
    Coat(builder, CarPaint).Slab({1.7f, 0.5f, length}, 0.35f, 0.14f, At(0, 0.25f, 0));
    switch (shape) {
        case CarShape::Hatchback:
            Coat(builder, CarPaint).Slab({1.5f, 0.55f, 2.0f}, 0.3f, 0.2f, At(0, 0.7f, -0.45f));
            break;
        case CarShape::Sedan: Coat(builder, CarPaint).Slab({1.5f, 0.5f, 2.1f}, 0.35f, 0.2f, At(0, 0.7f, -0.2f)); break;
        case CarShape::Van:
            Coat(builder, CarPaint).Slab({1.66f, 1.0f, length - 0.9f}, 0.25f, 0.15f, At(0, 0.7f, -0.4f));
            break;
        case CarShape::Pickup:
            Coat(builder, CarPaint).Slab({1.5f, 0.55f, 1.4f}, 0.25f, 0.15f, At(0, 0.7f, 0.5f));
            Paint(builder, Rubber).Box({1.5f, 0.1f, 1.7f}, 0.02f, At(0, 0.68f, -1.1f));
            break;
    }
    // Windows wrap the cabin just inside its skin.
    const float cabinZ = shape == CarShape::Pickup ? 0.5f : (shape == CarShape::Sedan ? -0.2f : -0.45f);
    // Cabin position and length are kept here by hand, apart from the switch; a cabin moved or
    // resized there needs its windows changed here.
    const float cabinLength = shape == CarShape::Pickup ? 1.4f : (tall ? length - 0.9f : 2.0f);
    Coat(builder, Glass)
        .Slab({1.54f, tall ? 0.4f : 0.32f, cabinLength * 0.85f}, 0.25f, 0, At(0, tall ? 1.1f : 0.82f, cabinZ));
    Paint(builder, Chrome);
    builder.Box({1.6f, 0.16f, 0.14f}, 0.05f, At(0, 0.26f, half - 0.02f));
    builder.Box({1.6f, 0.16f, 0.14f}, 0.05f, At(0, 0.26f, -half + 0.02f));
    Coat(builder, Lamp);
    for (float side : {-0.58f, 0.58f}) builder.Box({0.3f, 0.12f, 0.04f}, 0.03f, At(side, 0.5f, half + 0.01f));
    Model model;
    model.body = builder.Build();
    // Axles sit 0.75 in from both ends: at 0.95 and -0.95 for the hatchback, 1.35 and -1.35 for
    // the other shapes.
    AddWheels<CarPart>(model, wheel, 0.26f, Steel, 0.78f, half - 0.75f, -half + 0.75f,
                       8);  // mostly hidden; even, so a corner touches the ground
    return model;
}

}  // namespace Vehicles
