/*
 * Builds the fixed scenery of a town and the marked bays of a factory. A function here fills one
 * MeshBuilder, and BodyOnly bakes it into a Model without separate parts. Paint and Coat set the
 * builder's current colour, which holds for the shapes that follow, so Line draws in whatever its
 * caller chose last. Boxes grow upwards from their place, hence ground slabs are sunk to bring
 * their tops near y = 0. Variants are reduced by modulo, so different numbers can give the same
 * model.
 */
#include "art/models/town.h"

#include <array>

#include "art/models/palette.h"
#include "art/models/shapes.h"

using namespace Palette;

namespace {

constexpr float PaintThickness = 0.012f;
constexpr float CurbHeight = 0.12f;

Model BodyOnly(const MeshBuilder& builder) {
    Model model;
    model.body = builder.Build();
    return model;
}

/// A painted line lying on the floor at its place.
void Line(MeshBuilder& builder, const glm::vec2& size, bool dashed, const Place& place = {}) {
    // The place is pushed once so that dashes set out along local x move and turn with it as one;
    // the Pop at the end must match it.
    builder.Push(place);
    if (!dashed) {
        builder.Box({size.x, PaintThickness, size.y}, 0);
    } else {
        constexpr float Dash = 1.2f, Gap = 1.0f;
        // n dashes need n * 2.2 - 1 of length, as the last has no gap after it. For a length of
        // 12, 13 / 2.2 gives 5 dashes with a span of 10, leaving 1 bare at both ends. A line
        // shorter than 1.2 still gets one full dash, which overhangs it.
        const int dashes = std::max(1, static_cast<int>((size.x + Gap) / (Dash + Gap)));
        const float span = static_cast<float>(dashes) * (Dash + Gap) - Gap;
        for (int i = 0; i < dashes; ++i) {
            builder.Box({Dash, PaintThickness, size.y}, 0,
                        At(-span * 0.5f + Dash * 0.5f + static_cast<float>(i) * (Dash + Gap), 0, 0));
        }
    }
    builder.Pop();
}

}  // namespace

namespace Town {

Model Lawn(const glm::vec2& size) {
    MeshBuilder builder;
    // The top comes to -0.32 + 0.3 = -0.02, just under a road's surface at 0, so the two don't
    // share a plane where a road crosses the grass.
    Paint(builder, Grass).Box({size.x, 0.3f, size.y}, 0, At(0, -0.32f, 0));
    return BodyOnly(builder);
}

Model Road(float length, float width) {
    MeshBuilder builder;
    Paint(builder, Asphalt).Box({length, 0.2f, width}, 0, At(0, -0.2f, 0));
    Paint(builder, Marking);
    // Sunk by 0.005, the paint shows 0.007 above the asphalt and its underside is buried.
    for (float side : {-1.0f, 1.0f})
        Line(builder, {length, 0.15f}, false, At(0, -0.005f, side * (width * 0.5f - 0.4f)));
    Line(builder, {length, 0.18f}, true, At(0, -0.005f, 0));
    return BodyOnly(builder);
}

Model Pavement(const glm::vec2& size) {
    MeshBuilder builder;
    // The qualifier is needed: within Town the plain name finds the function Pavement before the
    // colour.
    Paint(builder, Palette::Pavement).Box({size.x, CurbHeight + 0.2f, size.y}, 0.03f, At(0, -0.2f, 0));
    Paint(builder, Curb);
    for (float side : {-1.0f, 1.0f})
        builder.Box({size.x, CurbHeight + 0.2f, 0.2f}, 0.04f, At(0, -0.19f, side * (size.y * 0.5f - 0.1f)));
    return BodyOnly(builder);
}

Model FloorLine(const glm::vec2& size, const glm::vec4& color, bool dashed) {
    MeshBuilder builder;
    Paint(builder, color);
    Line(builder, size, dashed);
    return BodyOnly(builder);
}

Model ParkingBays(int count, float bay, float depth) {
    MeshBuilder builder;
    Paint(builder, Marking);
    const float length = bay * static_cast<float>(count);
    // One line more than there are bays: 3 bays of 2.5 put lines at -3.75, -1.25, 1.25 and 3.75.
    // The back line is 0.15 longer than the row to cover the outer halves of the end lines.
    for (int i = 0; i <= count; ++i)
        Line(builder, {0.15f, depth}, false, At(-length * 0.5f + bay * static_cast<float>(i), 0, 0));
    Line(builder, {length + 0.15f, 0.15f}, false, At(0, 0, depth * 0.5f));
    return BodyOnly(builder);
}

Model Tree(int variant) {
    MeshBuilder builder;
    const float height = 1.2f + 0.3f * static_cast<float>(variant % 3);
    Paint(builder, Trunk).Cylinder(0.16f, height, 0.04f, 6);
    const glm::vec4 leaf = variant % 2 ? LeafDark : Leaf;
    // The shape cycles on 4 and the height on 3: variants 3, 7 and 11 are pines with trunks of
    // 1.2, 1.5 and 1.8.
    if (variant % 4 == 3) {  // a pine
        Paint(builder, LeafDark).Cone(1.0f, 0.0f, 1.6f, 7, At(0, height * 0.6f, 0));
        Paint(builder, LeafDark).Cone(0.75f, 0.0f, 1.4f, 7, At(0, height * 0.6f + 0.9f, 0));
    } else {
        Paint(builder, leaf).Sphere(0.95f, 8, At(0, height - 0.3f, 0));
        Paint(builder, variant % 2 ? Leaf : LeafDark).Sphere(0.6f, 7, At(0.45f, height + 0.6f, -0.2f));
        Paint(builder, leaf).Sphere(0.55f, 7, At(-0.5f, height + 0.2f, 0.3f));
    }
    return BodyOnly(builder);
}

constexpr std::array TownColors{Rgb(0xC9B5E8), Rgb(0xF4B6C2), Rgb(0xF6C89A),
                                Rgb(0x9CCBF0), Rgb(0xF4F1EA), Rgb(0xB8E0C8)};

Model House(int variant) {
    // The shift by 2 gives a house another colour than the building of the same variant.
    const glm::vec4 wall = TownColors[static_cast<std::size_t>(variant + 2) % TownColors.size()];
    const glm::vec4 roof = std::array{RedDark, Roof, Rgb(0x6A7FA8)}[static_cast<std::size_t>(variant) % 3];
    const glm::vec3 size{5.0f + static_cast<float>(variant % 2), 2.4f, 4.5f};
    MeshBuilder builder;
    Paint(builder, wall).Box(size, 0.12f);
    // Two slopes meeting at the ridge, which runs along x.
    Paint(builder, roof).Wedge({size.x + 0.4f, 1.4f, size.z * 0.5f + 0.3f}, At(0, size.y, size.z * 0.25f + 0.15f));
    Paint(builder, roof)
        .Wedge({size.x + 0.4f, 1.4f, size.z * 0.5f + 0.3f}, At(0, size.y, -size.z * 0.25f - 0.15f).Turned(0, 180, 0));
    Coat(builder, Glass);
    for (float x : {-1.4f, 1.4f}) builder.Box({1.0f, 0.9f, 0.05f}, 0, At(x, 0.9f, -size.z * 0.5f - 0.01f));
    Paint(builder, Navy).Box({0.9f, 1.6f, 0.06f}, 0.03f, At(0, 0, -size.z * 0.5f - 0.02f));
    Paint(builder, White).Box({0.5f, 1.0f, 0.5f}, 0.05f, At(size.x * 0.3f, size.y + 0.6f, 0.6f));  // a chimney
    return BodyOnly(builder);
}

Model Building(int variant) {
    const glm::vec4 color = TownColors[static_cast<std::size_t>(variant) % TownColors.size()];
    const int floors = 2 + variant % 3;
    const glm::vec3 size{6.0f + 1.5f * static_cast<float>(variant % 2), 2.2f * static_cast<float>(floors) + 0.5f, 6.0f};
    MeshBuilder builder;
    Paint(builder, color).Box(size, 0.15f);
    Paint(builder, Roof).Box({size.x + 0.3f, 0.3f, size.z + 0.3f}, 0.1f, At(0, size.y, 0));
    Paint(builder, White).Box({size.x - 1.2f, 0.6f, size.z - 1.2f}, 0.1f, At(0, size.y + 0.3f, 0));  // roof plant
    Coat(builder, Glass);
    const int columns = static_cast<int>(size.x / 1.6f);
    for (int floor = 0; floor < floors; ++floor) {
        for (int c = 0; c < columns; ++c) {
            const float x = -size.x * 0.5f + size.x * (static_cast<float>(c) + 0.5f) / static_cast<float>(columns);
            const float y = 0.9f + 2.2f * static_cast<float>(floor);
            builder.Box({0.9f, 1.0f, 0.05f}, 0, At(x, y, -size.z * 0.5f - 0.01f));
            // The side wall is 6 deep even when the front is 7.5 wide. Scaled by 0.8, the
            // outermost window's centre moves from 2.81 to 2.25, so its 0.9 width stays on the
            // wall.
            builder.Box({0.05f, 1.0f, 0.9f}, 0, At(-size.x * 0.5f - 0.01f, y, x * 0.8f));
        }
    }
    // It stands 0.015 further out than the windows, because with 3 columns it overlaps the middle
    // one of the ground floor.
    Paint(builder, Navy).Box({1.2f, 1.6f, 0.06f}, 0.03f, At(0, 0, -size.z * 0.5f - 0.02f));  // the door
    return BodyOnly(builder);
}

}  // namespace Town

namespace Places {

Model DockPlace() {
    constexpr glm::vec2 Size{3.2f, 7.0f};
    MeshBuilder builder;
    Paint(builder, Gold);
    for (float side : {-1.0f, 1.0f}) Line(builder, {0.15f, Size.y}, false, At(side * Size.x * 0.5f, 0, 0));
    Shapes::HazardStrip(builder, {Size.x, 0.5f}, At(0, 0, Size.y * 0.5f - 0.25f));
    Paint(builder, Rubber);  // the stop blocks a reversing truck's wheels meet
    for (float side : {-1.0f, 1.0f}) builder.Box({0.5f, 0.18f, 0.3f}, 0.06f, At(side * 0.95f, 0, Size.y * 0.5f - 0.9f));
    return BodyOnly(builder);
}

Model LockedBay(const glm::vec2& size) {
    MeshBuilder builder;
    Paint(builder, Rgb(0xB4C2D1));
    for (float side : {-1.0f, 1.0f}) {
        Line(builder, {size.x, 0.12f}, true, At(0, 0, side * size.y * 0.5f));
        // Line can only run along x; the quarter turn sends it along z, which is why size.y is
        // passed as its length.
        builder.Push(At(side * size.x * 0.5f, 0, 0).Turned(0, 90, 0));
        Line(builder, {size.y, 0.12f}, true);
        builder.Pop();
    }
    Paint(builder, Rgb(0xD3DCE6));
    // A bay 4 wide gets hatches at -1.5, -0.5, 0.5 and 1.5. One narrower than 0.9 gets none, and
    // the loop's division by zero is not reached.
    const int hatches = static_cast<int>(size.x / 0.9f);
    for (int i = 0; i < hatches; ++i) {
        const float x = -size.x * 0.5f + size.x * (static_cast<float>(i) + 0.5f) / static_cast<float>(hatches);
        builder.Box({0.14f, PaintThickness, std::min(size.x, size.y) * 0.5f}, 0, At(x, 0, 0).Turned(0, 45, 0));
    }
    // A padlock on a low plinth in the middle.
    Paint(builder, Rgb(0x8293A8)).Box({0.8f, 0.2f, 0.8f}, 0.06f);
    Paint(builder, Rgb(0xB4C2D1)).Box({0.6f, 0.45f, 0.3f}, 0.08f, At(0, 0.2f, 0));
    // Stood on edge with its centre at 0.62, below the lock body's top at 0.65, so only the upper
    // arch of the ring shows.
    Paint(builder, Rgb(0x8293A8)).Tube(0.2f, 0.13f, 0.08f, 10, At(0, 0.62f, 0.04f).Turned(-90, 0, 0));
    return BodyOnly(builder);
}

Model BuyMeSign() {
    MeshBuilder builder;
    Paint(builder, Navy).Cylinder(0.3f, 0.1f, 0.03f, 10);
    Paint(builder, Steel).Cylinder(0.06f, 1.2f, 0, 6, At(0, 0.1f, 0));
    Paint(builder, GreenDark).Slab({1.1f, 0.18f, 1.1f}, 0.25f, 0.05f, At(0, 1.85f, 0.05f).Turned(-90, 0, 0));
    Paint(builder, Green).Slab({1.0f, 0.16f, 1.0f}, 0.22f, 0.06f, At(0, 1.8f, -0.02f).Turned(-90, 0, 0));
    Paint(builder, White);
    // Both bars are centred at 1.8, the green board's middle: 1.52 + 0.28 and 1.72 + 0.08.
    builder.Box({0.16f, 0.56f, 0.06f}, 0.03f, At(0, 1.52f, -0.2f));
    builder.Box({0.56f, 0.16f, 0.06f}, 0.03f, At(0, 1.72f, -0.2f));
    return BodyOnly(builder);
}

}  // namespace Places
