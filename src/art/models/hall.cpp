#include "art/models/hall.h"

#include "art/models/palette.h"

using namespace Palette;

namespace Halls {
namespace {

constexpr float WallHeight = 3.4f;
constexpr float WallThickness = 0.4f;
constexpr float PartitionHeight = 1.9f;
constexpr float Plinth = 0.3f;
constexpr float TileSize = 2.9f;

/// A tall wall `length` long along x, with a band of windows and a blue top.
void Wall(MeshBuilder& builder, float length, const Place& place) {
    builder.Push(place);
    Paint(builder, Palette::Wall).Box({length, WallHeight, WallThickness}, 0.06f);
    Paint(builder, WallBlue).Box({length + 0.02f, 0.5f, WallThickness + 0.1f}, 0.08f, At(0, WallHeight - 0.3f, 0));
    const int windows = static_cast<int>(length / 2.9f);
    Coat(builder, Glass);
    for (int i = 0; i < windows; ++i) {
        const float x = -length * 0.5f + length * (static_cast<float>(i) + 0.5f) / static_cast<float>(windows);
        builder.Box({1.8f, 0.7f, 0.06f}, 0.03f, At(x, 2.2f, -WallThickness * 0.5f - 0.01f));
    }
    builder.Pop();
}

}  // namespace

Model Hall(const Shape& shape) {
    const glm::vec2 half = shape.size * 0.5f;
    MeshBuilder builder;
    Paint(builder, Navy)
        .Slab({shape.size.x + 0.6f, Plinth, shape.size.y + 0.6f}, 0.3f, 0.08f, At(0, -Plinth - 0.02f, 0));
    Paint(builder, HallFloor).Box({shape.size.x, Plinth, shape.size.y}, 0.05f, At(0, -Plinth, 0));
    // Faint joints between the floor's concrete slabs.
    Paint(builder, Rgb(0xD6DDE6));
    for (float x = -half.x + TileSize; x < half.x - 0.1f; x += TileSize)
        builder.Box({0.05f, 0.01f, shape.size.y - 0.2f}, 0, At(x, -0.008f, 0));
    for (float z = -half.y + TileSize; z < half.y - 0.1f; z += TileSize)
        builder.Box({shape.size.x - 0.2f, 0.01f, 0.05f}, 0, At(0, -0.008f, z));
    Wall(builder, shape.size.x + WallThickness, At(0, 0, half.y));
    Wall(builder, shape.size.y, At(half.x, 0, 0).Turned(0, 90, 0));
    // The cut-away left wall: a low rim with a blue cap, so the hall still reads as a room.
    Paint(builder, Palette::Wall).Box({WallThickness, 0.55f, shape.size.y}, 0.06f, At(-half.x, 0, 0));
    Paint(builder, WallBlue).Box({WallThickness + 0.1f, 0.18f, shape.size.y + 0.1f}, 0.06f, At(-half.x, 0.5f, 0));
    // Offices: partitions between the rooms, and a low sill along their open fronts.
    const float officeFront = half.y - shape.officeDepth;
    const float middle = (half.y + officeFront) * 0.5f;
    for (int i = 1; i < shape.rooms; ++i) {
        const float x = -half.x + shape.RoomWidth() * static_cast<float>(i);
        Paint(builder, Palette::Wall).Box({0.16f, PartitionHeight, shape.officeDepth}, 0.05f, At(x, 0, middle));
        Paint(builder, WallBlue).Box({0.22f, 0.1f, shape.officeDepth}, 0.03f, At(x, PartitionHeight, middle));
    }
    Paint(builder, WallBlue).Box({shape.size.x, 0.04f, 0.2f}, 0.01f, At(0, 0, officeFront));
    // Corner posts where the open front meets the walls.
    Paint(builder, WallBlue);
    for (float x : {-half.x, half.x})
        builder.Box({0.6f, x < 0 ? 0.8f : WallHeight + 0.1f, 0.6f}, 0.1f, At(x, 0, -half.y));
    builder.Box({0.6f, WallHeight + 0.1f, 0.6f}, 0.1f, At(half.x, 0, half.y));
    Model model;
    model.body = builder.Build();
    return model;
}

}  // namespace Halls
