/*
 * Draws the small props and the round badges that the other models are put together from. Each
 * shape pushes its place, adds primitives in local coordinates and pops again, leaving the
 * builder's place as it was but its paint changed, so callers must set their own paint afterwards.
 * Boxes and cylinders grow upwards from their place, which is why parts meant to be centred are
 * shifted by half their length. Badge sets up a scaled frame and the paint, and Pictogram fills it
 * with the help of Bar, Dot and Arrowhead.
 */
#include "art/models/shapes.h"

#include "art/models/palette.h"

using namespace Palette;

namespace Shapes {

void Wheel(MeshBuilder& builder, float radius, float width, const glm::vec4& hub, int segments, const Place& place) {
    builder.Push(place);
    // Turned on its side the disc reaches from its place towards -x, so it starts half a width out.
    Paint(builder, Rubber).Cylinder(radius, width, radius * 0.25f, segments, At(width * 0.5f, 0, 0).Turned(0, 0, 90));
    // The hub is 0.04 longer than the tyre and starts 0.02 further out, so it shows by 0.02 on
    // both sides.
    Paint(builder, hub).Cylinder(radius * 0.55f, width + 0.04f, 0, 6, At(width * 0.5f + 0.02f, 0, 0).Turned(0, 0, 90));
    builder.Pop();
}

void Carton(MeshBuilder& builder, const glm::vec3& size, const Place& place) {
    builder.Push(place);
    Paint(builder, Cardboard).Box(size, 0.04f);
    // The strip straddles the top face, with 0.01 sunk in and 0.01 showing, so it does not flicker
    // against the cardboard.
    Paint(builder, Tape).Box({size.x + 0.01f, 0.02f, size.z * 0.22f}, 0, At(0, size.y - 0.01f, 0));
    // The tape's ends run down the two x faces over the upper half of the box: on a carton 0.4
    // high, from 0.2 to 0.4. The extra 0.01 of width lets them stand out by 0.005 on each side.
    Paint(builder, Tape).Box({size.x + 0.01f, size.y * 0.5f, size.z * 0.22f}, 0, At(0, size.y * 0.5f, 0));
    builder.Pop();
}

void Pallet(MeshBuilder& builder, const glm::vec2& size, const Place& place) {
    builder.Push(place);
    Paint(builder, WoodDark);
    // Positions and widths are fractions of the size, so the runners stay inside any pallet. At
    // 1.1 wide, the outer ones are centred at x = -0.44 and 0.44.
    for (float x : {-0.4f, 0.0f, 0.4f}) builder.Box({size.x * 0.14f, 0.08f, size.y}, 0.01f, At(x * size.x, 0, 0));
    Paint(builder, Wood);
    // Slats 0.07 thick on runners 0.08 high give the height of 0.15 at which callers put their
    // load.
    for (float z : {-0.38f, -0.13f, 0.13f, 0.38f})
        builder.Box({size.x, 0.07f, size.y * 0.2f}, 0.015f, At(0, 0.08f, z * size.y));
    builder.Pop();
}

void Beacon(MeshBuilder& builder, const Place& place) {
    builder.Push(place);
    Paint(builder, Navy).Cylinder(0.1f, 0.1f, 0, 6);
    // The lamp starts 0.02 below the stem's top, so no gap shows between them.
    Coat(builder, Lamp).Capsule(0.08f, 0.2f, 6, At(0, 0.08f, 0));
    builder.Pop();
}

void Plant(MeshBuilder& builder, const Place& place) {
    builder.Push(place);
    Paint(builder, Orange).Cone(0.16f, 0.22f, 0.32f, 8);
    Paint(builder, Leaf).Sphere(0.28f, 8, At(0, 0.28f, 0).Scaled({1, 1.15f, 1}));
    Paint(builder, LeafDark).Sphere(0.17f, 6, At(0.1f, 0.5f, -0.08f));
    builder.Pop();
}

void Desk(MeshBuilder& builder, bool computer, const Place& place) {
    builder.Push(place);
    // The top reaches from 0.68 to 0.75; the things lying on the desk use 0.75 as their height.
    Paint(builder, Wood).Box({1.3f, 0.07f, 0.65f}, 0.02f, At(0, 0.68f, 0));
    Paint(builder, Wall);
    for (float x : {-0.58f, 0.58f}) builder.Box({0.08f, 0.68f, 0.58f}, 0, At(x, 0, 0));
    if (computer) {
        Paint(builder, Navy).Box({0.56f, 0.38f, 0.05f}, 0.02f, At(0.05f, 0.82f, 0.18f));
        // The screen lies on the monitor's -z face, towards the user.
        Coat(builder, Screen).Box({0.48f, 0.3f, 0.01f}, 0, At(0.05f, 0.86f, 0.15f));
        Paint(builder, Navy).Box({0.06f, 0.1f, 0.06f}, 0, At(0.05f, 0.75f, 0.2f));
        Paint(builder, Steel).Box({0.42f, 0.02f, 0.14f}, 0, At(0.05f, 0.75f, -0.12f));
    } else {
        Paint(builder, White).Box({0.3f, 0.015f, 0.4f}, 0, At(-0.1f, 0.75f, -0.02f).Turned(0, 12, 0));
        Paint(builder, Blue).Box({0.4f, 0.02f, 0.3f}, 0, At(0.35f, 0.75f, 0.1f).Turned(0, -8, 0));
    }
    builder.Pop();
}

// The backrest is at z = -0.24, behind a sitter who looks towards +z. The column ends at 0.42,
// inside the seat that starts at 0.4, so the two join.
void Chair(MeshBuilder& builder, const glm::vec4& seat, const Place& place) {
    builder.Push(place);
    Paint(builder, Navy).Cylinder(0.22f, 0.05f, 0, 6);
    Paint(builder, Steel).Cylinder(0.04f, 0.42f, 0, 4);
    Paint(builder, seat).Box({0.48f, 0.08f, 0.46f}, 0.03f, At(0, 0.4f, 0));
    Paint(builder, seat).Box({0.46f, 0.5f, 0.08f}, 0.03f, At(0, 0.45f, -0.24f));
    builder.Pop();
}

void HazardStrip(MeshBuilder& builder, const glm::vec2& size, const Place& place) {
    builder.Push(place);
    Paint(builder, Navy).Box({size.x, 0.012f, size.y}, 0);
    // One stripe for each 1.4 strip widths of length, and at least one, so that the step below has
    // no zero divisor. A strip 3 by 0.4 gives 5 stripes, 0.6 apart. `size.y` must be above zero.
    const int stripes = std::max(1, static_cast<int>(size.x / (size.y * 1.4f)));
    const float step = size.x / static_cast<float>(stripes);
    Paint(builder, Gold);
    for (int i = 0; i < stripes; ++i) {
        const float x = -size.x * 0.5f + step * (static_cast<float>(i) + 0.5f);
        // Half a step wide, so gold and navy alternate evenly; 0.004 higher than the navy base so
        // that the stripes stay visible.
        builder.Box({step * 0.5f, 0.016f, size.y}, 0, At(x, 0, 0).Turned(0, 30, 0));
    }
    builder.Pop();
}

void Railing(MeshBuilder& builder, float length, float height, const glm::vec4& color, const Place& place) {
    builder.Push(place);
    Paint(builder, color);
    // Posts stand at most 1.5 apart, with one at either end. A length of 4 gives 3 posts, 2 apart
    // after rounding down, and 6 gives 5 posts. The minimum of two keeps `posts - 1` from being
    // zero.
    const int posts = std::max(2, static_cast<int>(length / 1.5f) + 1);
    for (int i = 0; i < posts; ++i) {
        const float x = -length * 0.5f + length * static_cast<float>(i) / static_cast<float>(posts - 1);
        builder.Box({0.07f, height, 0.07f}, 0, At(x, 0, 0));
    }
    // The rail is 0.08 longer than the row of posts, enough to cover the outer halves of the end
    // posts.
    builder.Box({length + 0.08f, 0.07f, 0.07f}, 0, At(0, height - 0.03f, 0));
    builder.Pop();
}

namespace {

/// A flat bar of the pictogram, centred on (x, y) of a badge of size 1, turned by `roll` degrees.
void Bar(MeshBuilder& builder, float x, float y, float width, float height, float roll = 0) {
    // The roll is applied at the bar's centre, and the box is then lowered by half its height, so
    // the bar turns about its middle rather than its foot.
    builder.Push(At(x, y, 0).Turned(0, 0, roll));
    builder.Box({width, height, 0.04f}, 0.01f, At(0, -height * 0.5f, 0));
    builder.Pop();
}

/// A disc of the pictogram facing -z.
void Dot(MeshBuilder& builder, float x, float y, float radius, int segments = 10) {
    // The disc reaches from z = 0.01 to -0.04, 0.02 further forward than a bar, so wheels and hubs
    // show in front of the bars they overlap.
    builder.Cylinder(radius, 0.05f, 0, segments, At(x, y, 0.01f).Turned(-90, 0, 0));
}

/// A triangle of the pictogram pointing along `roll` (0 is +x).
void Arrowhead(MeshBuilder& builder, float x, float y, float radius, float roll) {
    builder.Push(At(x, y, 0).Turned(0, 0, roll));
    // A cone with equal radii and three segments is a flat triangular prism.
    builder.Cone(radius, radius, 0.05f, 3, At(0, 0, 0.01f).Turned(-90, 0, 0));
    builder.Pop();
}

// Draws the white part of an icon in the builder's current paint, in the coordinates of a badge 1
// across. Badge must have set both before the call.
void Pictogram(MeshBuilder& builder, Icon icon) {
    switch (icon) {
        case Icon::Bolt:
            Bar(builder, 0.05f, 0.18f, 0.14f, 0.36f, -25);
            Bar(builder, 0, 0, 0.34f, 0.1f, 0);
            Bar(builder, -0.05f, -0.18f, 0.14f, 0.36f, -25);
            break;
        case Icon::Megaphone:
            builder.Cone(0.07f, 0.24f, 0.4f, 10, At(-0.18f, 0.02f, 0).Turned(0, 0, -90));
            Bar(builder, -0.2f, -0.1f, 0.08f, 0.16f);
            break;
        case Icon::Gear:
            // Each bar passes through the centre and forms two teeth, so 8 bars at steps of 22.5
            // degrees give 16 teeth. The disc then covers the middle.
            for (int i = 0; i < 8; ++i) Bar(builder, 0, 0, 0.1f, 0.62f, 22.5f * static_cast<float>(i));
            Dot(builder, 0, 0, 0.22f, 12);
            break;
        case Icon::Truck:
            Bar(builder, -0.08f, 0.04f, 0.36f, 0.26f);
            Bar(builder, 0.19f, -0.01f, 0.16f, 0.16f);
            Dot(builder, -0.16f, -0.13f, 0.07f), Dot(builder, 0.16f, -0.13f, 0.07f);
            break;
        case Icon::Forklift:  // body, the driver's guard, mast and forks, two wheels
            Bar(builder, -0.08f, -0.02f, 0.3f, 0.18f);
            Bar(builder, -0.19f, 0.16f, 0.05f, 0.24f);
            Bar(builder, -0.08f, 0.27f, 0.26f, 0.05f);
            Bar(builder, 0.12f, 0.06f, 0.05f, 0.46f);
            Bar(builder, 0.24f, -0.14f, 0.22f, 0.05f);
            Dot(builder, -0.16f, -0.14f, 0.07f), Dot(builder, 0.02f, -0.14f, 0.07f);
            break;
        // Just the blank sheet; Badge adds its lines of writing in the badge's colour.
        case Icon::Scroll: Bar(builder, 0, 0, 0.36f, 0.48f); break;
        case Icon::Coins:
            Dot(builder, -0.1f, -0.06f, 0.17f, 12);
            Dot(builder, 0.12f, 0.08f, 0.17f, 12);
            break;
        case Icon::Rocket:
            Bar(builder, 0, -0.08f, 0.14f, 0.3f);
            Arrowhead(builder, 0, 0.12f, 0.2f, 90);
            break;
        case Icon::Plus:
            Bar(builder, 0, 0, 0.14f, 0.5f);
            Bar(builder, 0, 0, 0.5f, 0.14f);
            break;
    }
}

}  // namespace

void Badge(MeshBuilder& builder, Icon icon, const glm::vec4& color, float size, const Place& place) {
    builder.Push(place);
    // Lifts the origin to the badge's centre and scales it, so everything below is written for a
    // size of 1. At 1.25 the centre is 0.625 up, and the disc's radius of 0.5 becomes 0.625.
    builder.Push(At(0, size * 0.5f, 0).Scaled(glm::vec3(size)));
    Paint(builder, White).Cylinder(0.5f, 0.06f, 0.02f, 16, At(0, 0, 0.03f).Turned(-90, 0, 0));
    // Smaller than the white disc by 0.06 and 0.03 further forward, which leaves a white rim.
    Paint(builder, color).Cylinder(0.44f, 0.08f, 0.02f, 16, At(0, 0, 0.02f).Turned(-90, 0, 0));
    // Layers are stacked towards the viewer at -z. The coloured face is at -0.06, and a pictogram
    // bar reaches from there to -0.10.
    builder.Push(At(0, 0, -0.08f));
    Paint(builder, White);
    Pictogram(builder, icon);
    // Details in the badge's colour lie just in front of the white pictogram.
    Paint(builder, color);
    builder.Push(At(0, 0, -0.025f));
    if (icon == Icon::Scroll) {
        for (float y : {0.12f, 0.02f, -0.08f}) Bar(builder, 0, y, 0.24f, 0.04f);
    }
    if (icon == Icon::Coins) Dot(builder, -0.1f, -0.06f, 0.09f, 10), Dot(builder, 0.12f, 0.08f, 0.09f, 10);
    builder.Pop();
    builder.Pop();
    builder.Pop();
    builder.Pop();
}

}  // namespace Shapes
