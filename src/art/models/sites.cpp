/*
 * Builds the scenery around the factory: water, quay, cranes, containers and a ship for the
 * harbour, and runway, taxiway, hangar and control tower for the airfield. Each function fills its
 * own MeshBuilder and hands it to BodyOnly, which makes a model without separate parts. Ground
 * surfaces have their top at y = 0 and the harbour's water lies at -1.2, so models placed at the
 * same height fit together. Paint stays current from one shape to the next, so loops that switch
 * colour switch back before they go on.
 */
#include "art/models/sites.h"

#include <array>

#include "art/models/palette.h"
#include "art/models/shapes.h"

using namespace Palette;

namespace {

// Markings start 0.004 or 0.005 below the ground, or on it, so they rise by about a hundredth:
// enough to be drawn over the surface without looking like a step.
constexpr float PaintThickness = 0.012f;
constexpr glm::vec4 Water = Rgb(0x3FA7D6);
constexpr glm::vec4 WaterLight = Rgb(0x7CC8EA);
constexpr glm::vec4 Concrete = Rgb(0xB8BFC9);
constexpr glm::vec4 ConcreteDark = Rgb(0x8D96A3);
constexpr glm::vec4 RunwayAsphalt = Rgb(0x4A5263);

Model BodyOnly(const MeshBuilder& builder) {
    Model model;
    model.body = builder.Build();
    return model;
}

/// Dashes along x lying on the ground, `count` of them over `span`.
void Dashes(MeshBuilder& builder, float span, float dash, float width, int count, float z) {
    for (int i = 0; i < count; ++i) {
        // Puts each dash in the middle of its share of the span: 4 dashes over 24 lie at -9, -3, 3
        // and 9. A count of zero skips the loop and so the division.
        const float x = -span * 0.5f + span * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        builder.Box({dash, PaintThickness, width}, 0, At(x, -0.005f, z));
    }
}

}  // namespace

namespace Harbour {

Model Water(const glm::vec2& size) {
    MeshBuilder builder;
    // Inside this function's namespace the plain name means the function, so `::` is needed to
    // reach the colour. The slab reaches from -1.5 up to the water level of -1.2.
    Paint(builder, ::Water).Box({size.x, 0.3f, size.y}, 0, At(0, -1.5f, 0));
    Paint(builder, WaterLight);
    for (int i = 0; i < 28; ++i) {  // crests scattered in a loose pattern
        // The fractional parts of steady multiples spread the crests without random numbers, so
        // each build gives the same pattern. For i = 1, fx is 0.118 and fz is -0.023. The factor
        // 0.9 below keeps the crests' centres away from the edges.
        const float fx = std::fmod(static_cast<float>(i) * 0.618f, 1.0f) - 0.5f;
        const float fz = std::fmod(static_cast<float>(i) * 0.377f + 0.1f, 1.0f) - 0.5f;
        builder.Box({1.8f, 0.02f, 0.18f}, 0, At(fx * size.x * 0.9f, -1.2f, fz * size.y * 0.9f));
    }
    return BodyOnly(builder);
}

Model Quay(const glm::vec2& size) {
    MeshBuilder builder;
    Paint(builder, Concrete).Box({size.x, 2.0f, size.y}, 0, At(0, -2.0f, 0));
    // Reaches 0.25 beyond the quay's edge and ends 0.3 below its top, so the paler slab forms a
    // lip above it.
    Paint(builder, ConcreteDark).Box({size.x, 1.6f, 0.3f}, 0, At(0, -1.9f, -size.y * 0.5f - 0.1f));  // the sea wall
    Paint(builder, Gold).Box({size.x, PaintThickness, 0.3f}, 0, At(0, 0, -size.y * 0.5f + 0.5f));
    Paint(builder, Rubber);
    // One fender for each full 5 of length; a quay shorter than 5 gets none. At 12 long there are
    // two, at x = -3.5 and 1.5.
    const int fenders = static_cast<int>(size.x / 5);
    for (int i = 0; i < fenders; ++i) {
        const float x = -size.x * 0.5f + 2.5f + 5.0f * static_cast<float>(i);
        builder.Box({0.6f, 0.9f, 0.25f}, 0, At(x, -1.1f, -size.y * 0.5f - 0.3f));
        Paint(builder, Navy).Cylinder(0.18f, 0.35f, 0, 6, At(x + 1.2f, 0, -size.y * 0.5f + 0.25f));
        // The post above changed the paint, and the next fender needs the rubber back.
        Paint(builder, Rubber);
    }
    return BodyOnly(builder);
}

Model DockCrane(int variant) {
    // `%` keeps the sign of a negative number in C++, so 3 is added and the remainder taken again
    // to get a valid index: -1 gives 2, which is Blue.
    const glm::vec4 paint = std::array{Red, Gold, Blue}[static_cast<std::size_t>(((variant % 3) + 3) % 3)];
    MeshBuilder builder;
    Paint(builder, paint);
    // Four legs on rails, a portal beam, and the boom reaching out over the water.
    for (float x : {-2.5f, 2.5f}) {
        for (float z : {-2.5f, 2.5f}) builder.Box({0.5f, 9.0f, 0.5f}, 0, At(x, 0, z));
        builder.Box({0.6f, 0.6f, 6.0f}, 0, At(x, 9.0f, 0));
        builder.Box({0.3f, 0.3f, 6.0f}, 0, At(x, 3.5f, 0));
        // This paint also serves the second foot on the next line; the crane's own colour is
        // restored before the next pair of legs.
        Paint(builder, SteelDark).Box({0.8f, 0.5f, 1.2f}, 0, At(x, 0, -2.5f));
        builder.Box({0.8f, 0.5f, 1.2f}, 0, At(x, 0, 2.5f));
        Paint(builder, paint);
    }
    builder.Box({5.6f, 0.6f, 0.6f}, 0, At(0, 9.0f, -2.5f));
    builder.Box({5.6f, 0.6f, 0.6f}, 0, At(0, 9.0f, 2.5f));
    // 22 long and centred at z = -5, the boom reaches from 6 behind the crane's middle to 16 in
    // front of it, with its underside at 10.
    builder.Box({1.2f, 0.8f, 22.0f}, 0, At(0, 10.0f, -5.0f));  // the boom, out to -z
    builder.Box({0.3f, 4.0f, 0.3f}, 0, At(0, 10.8f, 2.0f));    // the A-frame
    // The stay slopes down towards -z, from the frame to the boom.
    builder.Box({0.2f, 0.2f, 9.0f}, 0, At(0, 12.4f, -2.5f).Turned(-14, 0, 0));
    Paint(builder, White).Box({1.6f, 1.2f, 1.6f}, 0, At(0, 8.7f, -3.5f));  // the machine house
    Coat(builder, Glass).Box({1.2f, 0.5f, 0.05f}, 0, At(0, 9.1f, -4.32f));
    // The trolley fills 9.5 to 10, right under the boom. The cable from 3.6 to 9.6 runs into it
    // above and into the spreader below, so all three must keep the same z.
    Paint(builder, SteelDark).Box({1.0f, 0.5f, 1.0f}, 0, At(0, 9.5f, -11.0f));  // the trolley out on the boom
    Paint(builder, Rubber).Cylinder(0.04f, 6.0f, 0, 5, At(0, 3.6f, -11.0f));
    Paint(builder, Gold).Box({2.4f, 0.3f, 0.8f}, 0, At(0, 3.4f, -11.0f));
    return BodyOnly(builder);
}

Model Container(int variant) {
    static constexpr std::array Colors{Red, Blue, Teal, Orange, Rgb(0x2C68BE), GreenDark};
    // Wraps any variant, negative ones included, into the six colours: 7 gives Blue and -1 gives
    // GreenDark.
    const glm::vec4 paint = Colors[static_cast<std::size_t>(((variant % 6) + 6) % 6)];
    MeshBuilder builder;
    Paint(builder, paint).Box({6.0f, 2.6f, 2.4f}, 0, At(0, 0, 0));
    // Darkens the colour for the ribs by a fifth and leaves its alpha at 1 times the original.
    Paint(builder, paint * glm::vec4(0.8f, 0.8f, 0.8f, 1));
    for (int rib = 0; rib < 9; ++rib) {
        // Nine ribs have eight gaps between them, hence the division by 8: from -2.7 to 2.7 in
        // steps of 0.675.
        const float x = -2.7f + 5.4f * static_cast<float>(rib) / 8.0f;
        // The ribs are 0.08 deeper than the container and stand out by 0.04 on both long sides.
        builder.Box({0.08f, 2.4f, 2.48f}, 0, At(x, 0.1f, 0));
    }
    Paint(builder, White).Box({1.6f, 0.3f, 0.02f}, 0, At(-1.5f, 1.9f, -1.22f));  // the owner's mark
    return BodyOnly(builder);
}

Model Ship() {
    MeshBuilder builder;
    // The water level of the harbour, hiding the function of the same name in here. The ship's
    // heights are measured from it, so the hull reaches from -2.2 to 0.8 and the deck is at `Water
    // + 2`.
    constexpr float Water = -1.2f;
    Paint(builder, Navy).Box({26.0f, 3.0f, 6.0f}, 0.3f, At(0, Water - 1.0f, 0));
    Paint(builder, Red).Box({26.1f, 0.6f, 6.1f}, 0.1f, At(0, Water - 1.0f, 0));                    // the waterline
    // The hull ends at x = 13. The turned wedge is 3 long and centred at 14.5, so it carries on
    // from there to 16.
    Paint(builder, Navy).Wedge({6.0f, 3.0f, 3.0f}, At(14.5f, Water - 1.0f, 0).Turned(0, -90, 0));  // the bow
    Paint(builder, White).Box({3.0f, 4.5f, 5.0f}, 0.1f, At(-10.5f, Water + 2.0f, 0));              // the bridge
    Coat(builder, Glass).Box({0.05f, 0.6f, 4.4f}, 0.01f, At(-8.98f, Water + 5.6f, 0));
    Paint(builder, Orange).Cylinder(0.5f, 1.6f, 0.05f, 10, At(-11.2f, Water + 6.5f, 0));
    static constexpr std::array Colors{Red, Blue, Teal, Orange, White, GreenDark, Gold};
    int n = 0;
    for (int bay = 0; bay < 3; ++bay) {
        for (int row = 0; row < 2; ++row) {
            // Stacks alternate between two tiers and one like a chessboard: two where bay + row is
            // even. That makes 9 containers in all. `n` runs on across the stacks, so the colours
            // keep cycling and the eighth is Red again.
            for (int tier = 0; tier < 2 - (bay + row) % 2; ++tier, ++n) {
                Paint(builder, Colors[static_cast<std::size_t>(n) % Colors.size()]);
                // Bays are 6.4 apart for containers 6 long, and tiers 2.45 apart for a height of
                // 2.4, which leaves thin gaps between them.
                builder.Box({6.0f, 2.4f, 2.4f}, 0,
                            At(-4.5f + 6.4f * static_cast<float>(bay), Water + 2.0f + 2.45f * static_cast<float>(tier),
                               -1.25f + 2.5f * static_cast<float>(row)));
            }
        }
    }
    return BodyOnly(builder);
}

}  // namespace Harbour

namespace Airfield {

Model Runway(float length, float width) {
    MeshBuilder builder;
    Paint(builder, RunwayAsphalt).Box({length, 0.2f, width}, 0, At(0, -0.2f, 0));
    Paint(builder, Marking);
    for (float side : {-1.0f, 1.0f})
        builder.Box({length, PaintThickness, 0.25f}, 0, At(0, -0.005f, side * (width * 0.5f - 0.5f)));
    // Dashes 3 long, one for each 6 of the middle 80 percent. A runway 60 long gets 8 over 48, the
    // first centred at x = -21, clear of the threshold stripes.
    Dashes(builder, length * 0.8f, 3.0f, 0.3f, static_cast<int>(length * 0.8f / 6.0f), 0.0f);
    for (float end : {-1.0f, 1.0f}) {  // threshold stripes
        for (int i = 0; i < 6; ++i) {
            // Spreads six stripes evenly, keeping 1.2 free at both edges: a width of 12 puts them
            // at z = -4, -2.4, -0.8, 0.8, 2.4 and 4.
            const float z = -width * 0.5f + 1.2f + (width - 2.4f) * (static_cast<float>(i) + 0.5f) / 6.0f;
            // `end` mirrors the stripes to both ends, where they cover the stretch from 2 to 6
            // inside the runway's end.
            builder.Box({4.0f, PaintThickness, 0.6f}, 0, At(end * (length * 0.5f - 4.0f), -0.005f, z));
        }
    }
    return BodyOnly(builder);
}

Model Taxiway(float length, float width) {
    MeshBuilder builder;
    Paint(builder, Asphalt).Box({length, 0.2f, width}, 0, At(0, -0.2f, 0));
    Paint(builder, Gold).Box({length, PaintThickness, 0.18f}, 0, At(0, -0.004f, 0));
    Paint(builder, GoldDark);
    for (float side : {-1.0f, 1.0f})
        builder.Box({length, PaintThickness, 0.12f}, 0, At(0, -0.004f, side * (width * 0.5f - 0.3f)));
    return BodyOnly(builder);
}

Model Hangar(const glm::vec2& size) {
    MeshBuilder builder;
    // The roof's height, lower than the half circle its width would give. At 20 wide it is 5.6
    // against a radius of 10, so the cylinders are scaled by 0.56. The scale is on their own z,
    // which the turn makes vertical.
    const float rise = size.x * 0.28f;
    // The barrel roof: a cylinder along z, flattened, its lower half sunk below the ground.
    Paint(builder, Steel)
        .Cylinder(size.x * 0.5f, size.y, 0, 20,
                  At(0, 0, -size.y * 0.5f).Turned(90, 0, 0).Scaled({1, 1, rise / (size.x * 0.5f)}));
    Paint(builder, SteelDark);
    for (int rib = 0; rib <= 4; ++rib) {
        const float z = -size.y * 0.5f + size.y * static_cast<float>(rib) / 4.0f;
        // The ribs repeat the roof's turn and flattening with a radius 1 percent larger, so they
        // stand out evenly along the whole arch.
        builder.Cylinder(size.x * 0.505f, 0.25f, 0, 20,
                         At(0, 0, z - 0.12f).Turned(90, 0, 0).Scaled({1, 1, rise / (size.x * 0.5f)}));
    }
    // The doors, open: a dark inside and the door leaves pushed to the sides.
    Paint(builder, Navy).Box({size.x * 0.7f, rise * 0.8f, 0.1f}, 0, At(0, 0, -size.y * 0.5f + 0.2f));
    Paint(builder, White);
    for (float side : {-1.0f, 1.0f})
        builder.Box({size.x * 0.14f, rise * 0.85f, 0.3f}, 0.03f, At(side * size.x * 0.42f, 0, -size.y * 0.5f - 0.1f));
    Paint(builder, WallBlue)
        .Box({size.x * 0.5f, rise * 0.12f, 0.1f}, 0.02f, At(0, rise * 0.84f, -size.y * 0.5f - 0.2f));
    return BodyOnly(builder);
}

// Stacks the parts by hand, each starting where the one below ends: 0, 1, 9, 9.4, 10.8, then the
// mast at 11.1 and its lamp at 12.3. If one height changes, everything above it must move too.
Model ControlTower() {
    MeshBuilder builder;
    Paint(builder, White).Cylinder(1.4f, 1.0f, 0.05f, 14, At(0, 0, 0));
    Paint(builder, Wall).Cylinder(0.9f, 8.0f, 0, 12, At(0, 1.0f, 0));
    Paint(builder, Navy).Cone(1.6f, 1.9f, 0.4f, 12, At(0, 9.0f, 0));
    // Starts at 1.9, the upper radius of the cone below, so the cabin's widest edge is continuous,
    // then narrows towards the roof.
    Coat(builder, Glass).Cone(1.9f, 1.6f, 1.4f, 12, At(0, 9.4f, 0));
    Paint(builder, Navy).Cylinder(1.7f, 0.3f, 0.05f, 12, At(0, 10.8f, 0));
    Paint(builder, SteelDark).Cylinder(0.05f, 1.2f, 0, 5, At(0.5f, 11.1f, 0));
    Coat(builder, Lamp).Sphere(0.12f, 6, At(0.5f, 12.3f, 0));
    return BodyOnly(builder);
}

}  // namespace Airfield
