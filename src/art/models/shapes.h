#pragma once

#include <glm/glm.hpp>

#include "engine/render/mesh_builder.h"

/// Small shapes that many models share. Each draws into a builder at a place, standing on it and facing +z
/// (towards the back of the hall; the camera sees the -z and -x faces), in the builder's current paint
/// unless it says otherwise.
namespace Shapes {

/// A tyre with a hub, centred on its place with its axle along x: a wheel part's whole mesh.
void Wheel(MeshBuilder& builder, float radius, float width, const glm::vec4& hub, int segments = 10,
           const Place& place = {});
/// A cardboard box with a strip of tape over its top.
void Carton(MeshBuilder& builder, const glm::vec3& size, const Place& place = {});
/// A wooden pallet, 0.15 high.
void Pallet(MeshBuilder& builder, const glm::vec2& size, const Place& place = {});
/// A warning light on a short stem.
void Beacon(MeshBuilder& builder, const Place& place = {});
/// A potted plant, about 0.9 high.
void Plant(MeshBuilder& builder, const Place& place = {});
/// A desk 1.3 wide and 0.75 high, with a monitor and keyboard when `computer`; its user sits at -z.
void Desk(MeshBuilder& builder, bool computer, const Place& place = {});
/// An office chair facing +z.
void Chair(MeshBuilder& builder, const glm::vec4& seat, const Place& place = {});
/// Diagonal warning stripes over a strip `size` long along x, lying flat on the place.
void HazardStrip(MeshBuilder& builder, const glm::vec2& size, const Place& place = {});
/// Posts with a rail on top, `length` along x: safety rails.
void Railing(MeshBuilder& builder, float length, float height, const glm::vec4& color, const Place& place = {});

/// What a room's sign shows.
enum class Icon { Bolt, Megaphone, Gear, Truck, Forklift, Scroll, Coins, Rocket, Plus };

/// A round badge in `color` with a white pictogram, facing -z, `size` across; its centre is `size / 2` above
/// its place.
void Badge(MeshBuilder& builder, Icon icon, const glm::vec4& color, float size, const Place& place = {});

}  // namespace Shapes
