#pragma once

#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"

/// The flat colours of the world. Most of a model is painted: drawn with the one white `Toy` material and
/// tinted per shape, so that a whole scene merges into a handful of submeshes. Only what the game recolours
/// or what glows has a material of its own.
namespace Palette {

inline const Material Toy{.name = "toy", .color = glm::vec4(1)};
/// A truck's box or a conveyor's housing: the game recolours it by name with `SetColor`.
inline const Material Livery{.name = "livery", .color = Rgb(0x3D7DD8)};
inline const Material LiveryTrim{.name = "liveryTrim", .color = Rgb(0xFFFFFF)};
/// A car's body, which each car takes from its own list of colours; the city's cars look for this name.
inline const Material CarPaint{.name = "CarChangeMaterial", .color = Rgb(0xF0604F)};
inline const Material Glass{.name = "glass", .color = Rgb(0x9FD4F5), .emission = {0.08f, 0.12f, 0.16f}};
inline const Material Lamp{.name = "lamp", .color = Rgb(0xFFF3C4), .emission = {0.7f, 0.62f, 0.35f}};
inline const Material Screen{.name = "screen", .color = Rgb(0x4AA3F0), .emission = {0.15f, 0.35f, 0.6f}};
inline const Material Glow{.name = "glow", .color = Rgb(0x7FE0FF), .emission = {0.3f, 0.8f, 1.0f}};

// Ground and building
constexpr glm::vec4 Grass = Rgb(0x7CCB5A);
constexpr glm::vec4 GrassDark = Rgb(0x6BBA4C);
constexpr glm::vec4 Asphalt = Rgb(0x5B6478);
constexpr glm::vec4 Pavement = Rgb(0xC9D1DC);
constexpr glm::vec4 Curb = Rgb(0xE8ECF2);
constexpr glm::vec4 Marking = Rgb(0xF4F6FA);
constexpr glm::vec4 HallFloor = Rgb(0xE4E9F0);
constexpr glm::vec4 Aisle = Rgb(0xCBD3DE);
constexpr glm::vec4 Wall = Rgb(0xF2F5F9);
constexpr glm::vec4 WallBlue = Rgb(0x3D7DD8);
// Machines
constexpr glm::vec4 Navy = Rgb(0x24365E);
constexpr glm::vec4 Belt = Rgb(0x2E3A4F);
constexpr glm::vec4 Steel = Rgb(0xA9B6C6);
constexpr glm::vec4 SteelDark = Rgb(0x7A8799);
constexpr glm::vec4 Chrome = Rgb(0xE3EAF2);
constexpr glm::vec4 Gold = Rgb(0xFFC931);
constexpr glm::vec4 GoldDark = Rgb(0xDB8A12);
constexpr glm::vec4 Rust = Rgb(0xB8673E);
constexpr glm::vec4 Olive = Rgb(0x8E9A5B);
constexpr glm::vec4 Rubber = Rgb(0x2A2F3A);
constexpr glm::vec4 Red = Rgb(0xF0604F);
constexpr glm::vec4 RedDark = Rgb(0xB93428);
constexpr glm::vec4 Green = Rgb(0x5FD046);
constexpr glm::vec4 GreenDark = Rgb(0x2F9A35);
constexpr glm::vec4 Blue = Rgb(0x4AA3F0);
constexpr glm::vec4 Purple = Rgb(0xA86AF0);
constexpr glm::vec4 Orange = Rgb(0xF08A3C);
constexpr glm::vec4 Teal = Rgb(0x2BB5A0);
constexpr glm::vec4 White = Rgb(0xFFFFFF);
constexpr glm::vec4 Wood = Rgb(0xC68A52);
constexpr glm::vec4 WoodDark = Rgb(0x9A6236);
constexpr glm::vec4 Cardboard = Rgb(0xD9A066);
constexpr glm::vec4 Tape = Rgb(0xB97F45);
// Nature and town
constexpr glm::vec4 Leaf = Rgb(0x5DBB4A);
constexpr glm::vec4 LeafDark = Rgb(0x45A03A);
constexpr glm::vec4 Trunk = Rgb(0x8A5A3A);
constexpr glm::vec4 Roof = Rgb(0x8C96A8);
// People
constexpr glm::vec4 SkinLight = Rgb(0xF2C6A0);
constexpr glm::vec4 SkinMid = Rgb(0xC68C5E);
constexpr glm::vec4 SkinDark = Rgb(0x8D5A3B);
constexpr glm::vec4 HairDark = Rgb(0x3E2A20);
constexpr glm::vec4 HairBrown = Rgb(0x7A4B2A);
constexpr glm::vec4 HairBlond = Rgb(0xE2B866);
constexpr glm::vec4 HairGrey = Rgb(0xB9B9C0);

/// What follows is painted in `color`.
inline MeshBuilder& Paint(MeshBuilder& builder, const glm::vec4& color) {
    return builder.Use(Toy).Tint(color);
}
/// What follows is drawn in a material of its own, untinted.
inline MeshBuilder& Coat(MeshBuilder& builder, const Material& material) {
    return builder.Use(material).Tint(glm::vec4(1));
}

}  // namespace Palette
