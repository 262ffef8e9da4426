/*
 * Builds the goods that the lines make and the cargo that is stacked and carried. Each product has
 * its cradle or jig as the model's body and one node per part, so the parts can be shown
 * separately over a support that stays. `Part` builds each of those meshes from a small lambda, in
 * coordinates whose origin lies on the product's long axis, and all the nodes of a product hang
 * from that same axis point. The box and the pile have no moving parts and are a single body.
 */
#include "art/models/products.h"

#include "art/models/palette.h"
#include "art/models/shapes.h"

using namespace Palette;

namespace Products {
namespace {

constexpr float Axis = 0.55f;  // the engine's axis above the belt
constexpr float Half = 0.7f;   // half the engine's length

/// A disc or a ring around the engine's axis, from `z` forwards by `length`.
void AxisDisc(MeshBuilder& builder, float radius, float length, float z, int segments = 12) {
    // Cylinders stand along y; 90 degrees about x lays them along +z, so `z` is the rear end. A
    // turn of -90, used for some cones below, makes a shape grow backwards instead.
    builder.Cylinder(radius, length, 0, segments, At(0, 0, z).Turned(90, 0, 0));
}

// Gives each part a builder of its own, and so a mesh of its own. The lambdas must capture nothing
// to convert to this pointer, so they can use only constants and their own locals.
Mesh Part(void (*draw)(MeshBuilder&)) {
    MeshBuilder builder;
    draw(builder);
    return builder.Build();
}

}  // namespace

// The front is at +z, where the fan sits, and the nozzle points to -z.
Model JetEngine() {
    Model model;
    MeshBuilder cradle;
    Paint(cradle, Navy);
    for (float z : {-0.4f, 0.4f}) cradle.Box({0.7f, 0.14f, 0.16f}, 0.03f, At(0, 0, z));
    Paint(cradle, SteelDark).Box({0.12f, 0.1f, 1.0f}, 0, At(0, 0.02f, 0));
    model.body = cradle.Build();
    // Shared by all four parts, which keeps them lined up and lets a node turned about z spin
    // around the engine's own axis.
    const glm::vec3 axis{0, Axis, 0};
    model.Add(EngineProductPart::Shaft, Part([](MeshBuilder& b) {
                  Paint(b, Steel);
                  AxisDisc(b, 0.08f, Half * 2, -Half, 8);
                  Paint(b, GoldDark);
                  for (float z : {-0.45f, 0.3f}) AxisDisc(b, 0.16f, 0.06f, z, 8);
                  Paint(b, Navy);
                  // The origin here is the axis, so -Axis + 0.12 is 0.12 above the belt, inside
                  // the 0.14 high cradle blocks. The posts end at 0.54, just under the axis, and
                  // they belong to the shaft so that the first part is already held up.
                  for (float z : {-0.4f, 0.4f}) b.Box({0.1f, 0.42f, 0.1f}, 0, At(0, -Axis + 0.12f, z));
              }),
              axis);
    model.Add(EngineProductPart::Fan, Part([](MeshBuilder& b) {
                  Paint(b, Chrome);
                  AxisDisc(b, 0.14f, 0.16f, Half - 0.25f, 10);
                  Paint(b, Steel);
                  for (int blade = 0; blade < 8; ++blade) {
                      // Eight blades at 45 degree steps fill the circle. The pushed frame turns
                      // about the axis, so each blade is drawn as if it pointed straight up.
                      b.Push(At(0, 0, Half - 0.18f).Turned(0, 0, 45.0f * static_cast<float>(blade)));
                      // Starting 0.1 from the axis buries the root in the hub of radius 0.14, and
                      // the 25 degrees about the blade's own length give it pitch.
                      b.Box({0.1f, 0.34f, 0.03f}, 0, At(0, 0.1f, 0).Turned(0, 25, 0));
                      // Without this, each blade's angle would be added to those before it.
                      b.Pop();
                  }
              }),
              axis);
    model.Add(EngineProductPart::Core, Part([](MeshBuilder& b) {
                  Paint(b, SteelDark);
                  b.Cone(0.24f, 0.34f, 0.9f, 12, At(0, 0, -Half + 0.05f).Turned(90, 0, 0));
                  Paint(b, Gold);
                  for (float z : {-0.3f, 0.15f}) AxisDisc(b, 0.33f, 0.05f, z, 12);
                  // Starts just inside the rear of the core, which begins at z -0.65, and narrows
                  // backwards from 0.2 to 0.12.
                  Paint(b, Rust).Cone(0.2f, 0.12f, 0.3f, 10, At(0, 0, -Half + 0.06f).Turned(-90, 0, 0));
              }),
              axis);
    model.Add(EngineProductPart::Cowling, Part([](MeshBuilder& b) {
                  Paint(b, White);
                  // Barrel and tail cone both start at z -0.2 and grow in opposite directions: the
                  // barrel forwards to 0.7, which is `Half`, and the cone backwards to -0.65. Move
                  // one and the other must move too, or a gap opens.
                  b.Tube(0.48f, 0.4f, 0.9f, 16, At(0, 0, -0.2f).Turned(90, 0, 0));
                  b.Cone(0.44f, 0.3f, 0.45f, 16, At(0, 0, -0.2f).Turned(-90, 0, 0));
                  Paint(b, Red).Tube(0.49f, 0.4f, 0.1f, 16, At(0, 0, Half - 0.05f).Turned(90, 0, 0));
                  Paint(b, Chrome).Tube(0.3f, 0.18f, 0.12f, 12, At(0, 0, -Half - 0.05f).Turned(90, 0, 0));
              }),
              axis);
    return model;
}

Model AirframeSection() {
    // Hides the engine's `Axis` inside this function. The jig's heights are written as plain
    // numbers, so changing this raises the parts but not their support.
    constexpr float Axis = 0.6f;
    Model model;
    MeshBuilder jig;
    Paint(jig, Orange);
    for (float z : {-0.5f, 0.5f}) jig.Box({0.8f, 0.12f, 0.14f}, 0.03f, At(0, 0, z));
    Paint(jig, SteelDark);
    for (float z : {-0.5f, 0.5f})
        for (float x : {-0.3f, 0.3f}) jig.Box({0.08f, 0.26f, 0.08f}, 0, At(x, 0.1f, z));
    model.body = jig.Build();
    const glm::vec3 axis{0, Axis, 0};
    model.Add(AirframeProductPart::Frames, Part([](MeshBuilder& b) {
                  Paint(b, GoldDark);
                  // Gives frames at -0.6, -0.2, 0.2 and 0.6. The bound is 0.61 because rounding in
                  // the repeated additions could push the last value just past 0.6 and lose that
                  // frame.
                  for (float z = -0.6f; z <= 0.61f; z += 0.4f)
                      b.Tube(0.34f, 0.3f, 0.06f, 10, At(0, 0, z).Turned(90, 0, 0));
                  Paint(b, Steel);
                  for (float angle : {0.0f, 90.0f, 180.0f, 270.0f})
                      b.Box({0.05f, 0.05f, 1.3f}, 0, At(0, -0.025f, -0.65f).Turned(0, 0, angle).Scaled({1, 1, 1}));
              }),
              axis);
    model.Add(AirframeProductPart::Skin, Part([](MeshBuilder& b) {
                  // The frames' outer radius, 0.34, lies between the skin's 0.33 and 0.37, so they
                  // touch the skin from within without showing through it.
                  Paint(b, Chrome).Tube(0.37f, 0.33f, 1.3f, 12, At(0, 0, -0.65f).Turned(90, 0, 0));
                  Coat(b, Glass);
                  // Five windows, from -0.45 to 0.43 in steps of 0.22, on the -x side.
                  for (float z = -0.45f; z <= 0.46f; z += 0.22f) b.Box({0.02f, 0.08f, 0.1f}, 0, At(-0.37f, 0.1f, z));
              }),
              axis);
    model.Add(AirframeProductPart::Wing, Part([](MeshBuilder& b) {
                  // One box passes under the section and makes both halves of the wing, so the
                  // tips below sit at half its 1.5 width.
                  Paint(b, Steel).Box({1.5f, 0.06f, 0.5f}, 0.02f, At(0, -0.28f, 0.05f).Turned(0, 0, 0));
                  Paint(b, Red);
                  for (float x : {-0.75f, 0.75f}) b.Box({0.04f, 0.07f, 0.5f}, 0, At(x, -0.28f, 0.05f));
              }),
              axis);
    model.Add(AirframeProductPart::Tail, Part([](MeshBuilder& b) {
                  // The negative turn leans the fin's top towards the rear.
                  Paint(b, Blue).Box({0.06f, 0.5f, 0.35f}, 0.02f, At(0, 0.3f, -0.5f).Turned(-25, 0, 0));
                  Paint(b, Steel).Box({0.6f, 0.04f, 0.2f}, 0.01f, At(0, 0.3f, -0.55f));
              }),
              axis);
    return model;
}

// Laid out like the other two products, with the nose at +z and an axis height of its own.
Model Airliner() {
    constexpr float Axis = 0.62f;
    Model model;
    MeshBuilder cradle;
    Paint(cradle, Navy);
    for (float z : {-0.5f, 0.3f}) cradle.Box({0.6f, 0.14f, 0.16f}, 0.03f, At(0, 0, z));
    Paint(cradle, Gold);
    for (float z : {-0.5f, 0.3f}) cradle.Box({0.2f, 0.32f, 0.14f}, 0.03f, At(0, 0.12f, z));
    model.body = cradle.Build();
    const glm::vec3 axis{0, Axis, 0};
    model.Add(AirlinerProductPart::Fuselage, Part([](MeshBuilder& b) {
                  Paint(b, White).Capsule(0.16f, 1.6f, 12, At(0, 0, -0.8f).Turned(90, 0, 0));
                  // The fuselage is 0.32 across and this box 0.33, so only a thin stripe shows
                  // along each side.
                  Paint(b, Blue).Box({0.33f, 0.04f, 1.2f}, 0, At(0, -0.02f, -0.05f));
                  Coat(b, Glass).Box({0.2f, 0.06f, 0.1f}, 0.02f, At(0, 0.05f, 0.7f).Turned(-25, 0, 0));
              }),
              axis);
    model.Add(AirlinerProductPart::Wings, Part([](MeshBuilder& b) {
                  Paint(b, Steel);
                  // `side` flips both the offset and the turn, which makes the halves mirror
                  // images. Each reaches from about 0.1, inside the fuselage, to about 0.74, hence
                  // the span of nearly 1.5.
                  for (float side : {-1.0f, 1.0f})
                      b.Box({0.7f, 0.04f, 0.26f}, 0.01f, At(side * 0.42f, -0.08f, 0).Turned(0, side * -22.0f, 0));
              }),
              axis);
    model.Add(AirlinerProductPart::Tail, Part([](MeshBuilder& b) {
                  Paint(b, Blue).Box({0.04f, 0.36f, 0.26f}, 0.01f, At(0, 0.06f, -0.68f).Turned(-28, 0, 0));
                  Paint(b, Steel);
                  for (float side : {-1.0f, 1.0f})
                      b.Box({0.26f, 0.03f, 0.12f}, 0, At(side * 0.14f, 0.02f, -0.7f).Turned(0, side * -25.0f, 0));
              }),
              axis);
    model.Add(AirlinerProductPart::Engines, Part([](MeshBuilder& b) {
                  for (float side : {-1.0f, 1.0f}) {
                      Paint(b, Chrome).Capsule(0.06f, 0.26f, 8, At(side * 0.32f, -0.17f, -0.05f).Turned(90, 0, 0));
                      // The capsule ends at z 0.21 and this ring starts at 0.2, so it sits on the
                      // front as the intake's lip.
                      Paint(b, Red).Tube(0.065f, 0.04f, 0.04f, 8, At(side * 0.32f, -0.17f, 0.2f).Turned(90, 0, 0));
                  }
              }),
              axis);
    return model;
}

Model CargoBox() {
    Model model;
    MeshBuilder builder;
    Shapes::Carton(builder, {0.5f, 0.42f, 0.5f});
    model.body = builder.Build();
    return model;
}

// Four cartons stand on the pallet and two lie on top, each turned a little so that the stack
// looks hand-made.
Model StoragePile() {
    Model model;
    MeshBuilder builder;
    Shapes::Pallet(builder, {1.5f, 1.3f});
    constexpr glm::vec3 Carton{0.62f, 0.42f, 0.55f};
    // The product x * z gives the twist: 0.35 * 0.32 * 20 is about 2.2 degrees, positive at two
    // opposite corners and negative at the other two, so neighbours turn opposite ways.
    for (float x : {-0.35f, 0.35f})
        for (float z : {-0.32f, 0.32f}) Shapes::Carton(builder, Carton, At(x, 0.15f, z).Turned(0, x * z * 20, 0));
    // The second layer's height, 0.57, is the first layer's 0.15 plus a carton's 0.42, so it must
    // change with either of them.
    Shapes::Carton(builder, Carton, At(-0.2f, 0.57f, 0.1f).Turned(0, 8, 0));
    Shapes::Carton(builder, Carton * 0.85f, At(0.3f, 0.57f, -0.15f).Turned(0, -12, 0));
    model.body = builder.Build();
    return model;
}

}  // namespace Products
