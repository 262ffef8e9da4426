/*
 * Builds the meshes of the offices and of the manager's seat from painted boxes, cylinders and
 * other primitives. Room and EmptyRoom both go through Furnished, which lays the floor, lets Props
 * fill the room for its stage, hangs the sign and adds the worker's spots as parts. Props places
 * the small furniture helpers, and LookOf gives the colours and the icon. They draw into one
 * MeshBuilder whose stack of places and current paint outlive a call, so a Push must be matched by
 * a Pop, and a paint holds until the next Paint or Coat.
 */
#include "art/models/rooms.h"

#include <array>
#include <optional>

#include "art/models/palette.h"
#include "art/models/people.h"
#include "art/models/shapes.h"

using namespace Palette;
using Shapes::Icon;

namespace Rooms {
namespace {

/// A generator: an orange drum on a skid with an exhaust; `big` adds a fuel tank and a second drum.
void Generator(MeshBuilder& builder, bool big, const Place& place) {
    // From here to the Pop, coordinates are relative to `place`, with y = 0 on the floor.
    builder.Push(place);
    Paint(builder, Navy).Box({1.2f, 0.14f, 0.9f}, 0.03f);
    const int drums = big ? 2 : 1;
    for (int drum = 0; drum < drums; ++drum) {
        // Two drums stand 0.64 apart with a radius of 0.36, so they overlap slightly in the
        // middle; a single drum is centred.
        const float x = big ? (drum == 0 ? -0.32f : 0.32f) : 0.0f;
        Paint(builder, Orange).Cylinder(0.36f, 0.95f, 0.08f, 12, At(x, 0.14f, 0));
        Paint(builder, RedDark).Cylinder(0.38f, 0.08f, 0.02f, 12, At(x, 0.5f, 0));
        // The cap starts at 1.09, the top of the drum: 0.14 for the skid plus 0.95.
        Paint(builder, Belt).Cylinder(0.3f, 0.1f, 0.03f, 12, At(x, 1.09f, 0));
    }
    Paint(builder, SteelDark).Cylinder(0.05f, 0.6f, 0, 6, At(0.5f, 0.14f, 0.3f));
    if (big) Paint(builder, Red).Capsule(0.22f, 1.0f, 8, At(0, 0.36f, 0.6f).Turned(0, 0, 90));
    builder.Pop();
}

/// A rack of battery cells with charge lights, `cells` wide.
void Batteries(MeshBuilder& builder, int cells, const Place& place) {
    builder.Push(place);
    // Each cell takes 0.38 of the width, 0.06 more than its box, which leaves the gaps. Three
    // cells need 1.14, on a base 1.24 wide.
    const float width = 0.38f * static_cast<float>(cells);
    Paint(builder, SteelDark).Box({width + 0.1f, 0.1f, 0.5f}, 0.02f);
    for (int i = 0; i < cells; ++i) {
        // Centres the row on the place: three cells stand at x = -0.38, 0 and 0.38.
        const float x = -width * 0.5f + 0.19f + 0.38f * static_cast<float>(i);
        Paint(builder, Green).Box({0.32f, 0.7f, 0.42f}, 0.05f, At(x, 0.1f, 0));
        Paint(builder, Navy).Box({0.1f, 0.06f, 0.1f}, 0.01f, At(x, 0.8f, 0));
        // The light is centred on the cell's front face at z = -0.21, so half of its thickness
        // shows.
        Coat(builder, Glow).Box({0.18f, 0.06f, 0.02f}, 0, At(x, 0.55f, -0.21f));
    }
    builder.Pop();
}

/// A turbine with a lit coil: the last stage of the power room.
void Turbine(MeshBuilder& builder, const Place& place) {
    builder.Push(place);
    Paint(builder, Navy).Box({1.3f, 0.16f, 1.1f}, 0.04f);
    Paint(builder, Chrome).Capsule(0.45f, 1.5f, 12, At(0, 0.16f, 0));
    // Sets the glow for the three rings of the loop below, which name no paint themselves.
    Coat(builder, Glow);
    // The rings' inner radius of 0.44 is just under the body's 0.45, so no gap shows between coil
    // and casing.
    for (float y : {0.55f, 0.85f, 1.15f}) builder.Tube(0.49f, 0.44f, 0.06f, 14, At(0, y, 0));
    Paint(builder, Gold).Cone(0.2f, 0.05f, 0.3f, 8, At(0, 1.65f, 0));
    builder.Pop();
}

// A board with a coloured poster on two legs. Legs, board and poster share the same tilt of 8
// degrees, so they stay parallel; change it in all three places or the poster cuts into the board.
void Easel(MeshBuilder& builder, const glm::vec4& poster, const Place& place) {
    builder.Push(place);
    Paint(builder, WoodDark);
    for (float x : {-0.3f, 0.3f}) builder.Box({0.05f, 1.5f, 0.05f}, 0.01f, At(x, 0, 0).Turned(-8, 0, 0));
    Paint(builder, White).Box({0.9f, 0.7f, 0.05f}, 0.02f, At(0, 0.7f, -0.08f).Turned(-8, 0, 0));
    Paint(builder, poster).Box({0.7f, 0.45f, 0.02f}, 0.01f, At(0, 0.8f, -0.12f).Turned(-8, 0, 0));
    builder.Pop();
}

// A sofa facing -z: the backrest stands at z = 0.27, behind the seat. The armrests are drawn in
// the paint left by the backrest.
void Sofa(MeshBuilder& builder, const glm::vec4& color, const Place& place) {
    builder.Push(place);
    Paint(builder, color).Box({1.5f, 0.4f, 0.7f}, 0.12f);
    Paint(builder, color).Box({1.5f, 0.5f, 0.2f}, 0.1f, At(0, 0.3f, 0.27f));
    for (float x : {-0.7f, 0.7f}) builder.Box({0.18f, 0.6f, 0.7f}, 0.08f, At(x, 0, 0));
    builder.Pop();
}

/// A bank vault with a wheel on its door.
void Vault(MeshBuilder& builder, const Place& place) {
    builder.Push(place);
    Paint(builder, SteelDark).Box({1.2f, 1.3f, 0.9f}, 0.12f);
    // The door straddles the body's front face at z = -0.45, so part of its thickness stands out.
    Paint(builder, Steel).Box({0.95f, 1.05f, 0.05f}, 0.05f, At(0, 0.12f, -0.46f));
    Paint(builder, Gold).Tube(0.22f, 0.17f, 0.06f, 12, At(0, 0.65f, -0.5f).Turned(-90, 0, 0));
    // Three bars through the hub, 60 degrees apart, look like six spokes. They keep the gold of
    // the wheel's rim.
    for (float roll : {0.0f, 60.0f, 120.0f}) {
        // A place of its own at the hub makes the roll turn the bar about the wheel's centre. The
        // box stands on its place, so it is then lowered by 0.22, half its length, to be centred
        // there.
        builder.Push(At(0, 0.65f, -0.52f).Turned(0, 0, roll));
        builder.Box({0.04f, 0.44f, 0.04f}, 0, At(0, -0.22f, 0));
        builder.Pop();
    }
    builder.Pop();
}

// A pyramid of gold bars, one fewer in each higher row: 3, 2, 1. Rows beyond the third have a
// count of zero or less and draw nothing.
void GoldBars(MeshBuilder& builder, int rows, const Place& place) {
    builder.Push(place);
    Paint(builder, Gold);
    for (int row = 0; row < rows; ++row) {
        const int count = 3 - row;
        for (int i = 0; i < count; ++i) {
            // Centres each row on x = 0. Three bars lie at -0.26, 0 and 0.26, and the two above at
            // -0.13 and 0.13, over the gaps.
            const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * 0.26f;
            builder.Slab({0.22f, 0.12f, 0.42f}, 0.03f, 0.04f, At(x, 0.12f * static_cast<float>(row), 0));
        }
    }
    builder.Pop();
}

// Three bundles of notes growing to the right, 0.14, 0.22 and 0.30 high. Each has a darker band at
// 0.4 of its height, 0.01 wider than the bundle so that it shows at the sides.
void CashStacks(MeshBuilder& builder, const Place& place) {
    builder.Push(place);
    for (int i = 0; i < 3; ++i) {
        const float height = 0.14f + 0.08f * static_cast<float>(i);
        Paint(builder, Green).Box({0.36f, height, 0.2f}, 0.02f, At(-0.4f + 0.4f * static_cast<float>(i), 0, 0));
        Paint(builder, GreenDark)
            .Box({0.37f, 0.03f, 0.08f}, 0, At(-0.4f + 0.4f * static_cast<float>(i), height * 0.4f, 0));
    }
    builder.Pop();
}

/// A board on the wall with a chart that climbs.
void ChartBoard(MeshBuilder& builder, const Place& place) {
    builder.Push(place);
    Paint(builder, White).Box({1.4f, 0.9f, 0.06f}, 0.03f);
    Paint(builder, Navy).Box({1.44f, 0.06f, 0.08f}, 0.02f, At(0, -0.02f, 0));
    const glm::vec4 bars[4] = {Blue, Teal, Green, Gold};
    for (int i = 0; i < 4; ++i) {
        // The bars are 0.15, 0.30, 0.45 and 0.60 high at x = -0.45, -0.15, 0.15 and 0.45. They
        // start 0.1 up, so the tallest ends at 0.7, inside the 0.9 high board.
        Paint(builder, bars[i])
            .Box({0.22f, 0.15f + 0.15f * static_cast<float>(i), 0.04f}, 0.01f,
                 At(-0.45f + 0.3f * static_cast<float>(i), 0.1f, -0.04f));
    }
    builder.Pop();
}

// A filing cabinet that gets 0.32 of height per drawer. With three drawers it is 0.96 high, and
// its handles sit at 0.2, 0.52 and 0.84 on the -z face.
void Cabinet(MeshBuilder& builder, const glm::vec4& color, int drawers, const Place& place) {
    builder.Push(place);
    const float height = 0.32f * static_cast<float>(drawers);
    Paint(builder, color).Box({0.55f, height, 0.55f}, 0.04f);
    Paint(builder, Navy);
    for (int i = 0; i < drawers; ++i)
        builder.Box({0.2f, 0.04f, 0.03f}, 0.01f, At(0, 0.2f + 0.32f * static_cast<float>(i), -0.29f));
    builder.Pop();
}

void Shelf(MeshBuilder& builder, const Place& place) {
    builder.Push(place);
    Paint(builder, Wood);
    // The boards lie at 0.1, 0.7 and 1.3 and are 0.05 thick. That gives the heights used below:
    // the binders stand at 0.75 on the middle board, the carton at 0.15 on the lowest.
    for (float y : {0.0f, 0.6f, 1.2f}) builder.Box({1.0f, 0.05f, 0.4f}, 0.01f, At(0, y + 0.1f, 0));
    for (float x : {-0.48f, 0.48f}) builder.Box({0.05f, 1.4f, 0.4f}, 0.01f, At(x, 0, 0));
    const glm::vec4 binders[4] = {Red, Blue, Gold, Teal};
    for (int i = 0; i < 4; ++i)
        Paint(builder, binders[i]).Box({0.12f, 0.4f, 0.3f}, 0.01f, At(-0.3f + 0.15f * static_cast<float>(i), 0.75f, 0));
    Shapes::Carton(builder, {0.35f, 0.3f, 0.3f}, At(0.2f, 0.15f, 0));
    builder.Pop();
}

/// The back wall's panel and the room's badge on it.
void Sign(MeshBuilder& builder, Icon icon, const glm::vec4& color, const glm::vec2& size) {
    // The badge's place is its lowest point, so a badge 1.25 across reaches from 1.7 to 2.95 above
    // the floor. The z keeps it 0.2 in front of the room's back edge.
    Shapes::Badge(builder, icon, color, 1.25f, At(0, 1.7f, size.y * 0.5f - 0.2f));
}

// What tells one room from another at a glance: the floor's colour, the accent shared by the front
// strip, the sign and most office chairs, and the sign's icon.
struct Look {
    glm::vec4 floor;
    glm::vec4 accent;
    Icon icon;
};

// Gives the look of a room. None breaks out of the switch and gets the fallback at the end, so the
// caller has a usable look for any value.
Look LookOf(RoomId room) {
    switch (room) {
        case RoomId::PowerRoom: return {Rgb(0xFBE7B0), Orange, Icon::Bolt};
        case RoomId::Marketing: return {Rgb(0xF7C9D4), Red, Icon::Megaphone};
        case RoomId::Conveyor: return {Rgb(0xCFE3F7), Blue, Icon::Gear};
        case RoomId::Loader: return {Rgb(0xFAD3B0), GoldDark, Icon::Forklift};
        case RoomId::TruckParking: return {Rgb(0xC4ECE6), Teal, Icon::Truck};
        case RoomId::Contracts: return {Rgb(0xE2D3F5), Purple, Icon::Scroll};
        case RoomId::BankInstant: return {Rgb(0xD3EFC4), GreenDark, Icon::Coins};
        case RoomId::BankBoost: return {Rgb(0xEADDC8), Rgb(0x7340C0), Icon::Rocket};
        case RoomId::None: break;
    }
    return {HallFloor, Navy, Icon::Plus};
}

// Furnishes a room whose origin is the middle of its floor, with the back wall at +z. `stage` must
// be 0 to 3, because Marketing uses it as an index into arrays of four. The anchors below keep
// props 0.6 inside the edges: a room 5 wide and 4 deep gives left = -1.9, right = 1.9 and back =
// 1.4.
void Props(MeshBuilder& builder, RoomId room, int stage, const glm::vec2& size) {
    const float back = size.y * 0.5f - 0.6f;  // along the back wall
    const float left = -size.x * 0.5f + 0.6f, right = size.x * 0.5f - 0.6f;
    const Look look = LookOf(room);
    switch (room) {
        case RoomId::PowerRoom:
            // The generator gets its second drum at stage 2 and is left out at stage 3, when the
            // turbine takes the same spot.
            if (stage < 3) Generator(builder, stage >= 2, At(left + 0.2f, 0, back - 0.3f));
            if (stage >= 1) {
                Batteries(builder, 3, At(right - 0.1f, 0, back - 1.6f).Turned(0, -90, 0));
                Paint(builder, SteelDark).Box({1.4f, 0.9f, 0.1f}, 0.04f, At(-0.1f, 1.1f, size.y * 0.5f - 0.12f));
                Paint(builder, Gold);  // a wall of gauges
                // The badges hang 0.18 in from the back edge, just clear of the panel, whose front
                // face is at 0.17.
                for (float x : {-0.5f, -0.1f, 0.3f})
                    Shapes::Badge(builder, Icon::Bolt, Gold, 0.3f, At(x - 0.1f, 1.4f, size.y * 0.5f - 0.18f));
            }
            if (stage == 3) {
                Turbine(builder, At(left + 0.2f, 0, back - 0.3f));
                Batteries(builder, 3, At(0.2f, 0, back - 3.0f).Turned(0, 180, 0));
            }
            Paint(builder, Navy).Box({0.5f, 1.0f, 0.3f}, 0.05f, At(right - 0.1f, 0, back + 0.2f));  // a switchboard
            // The switchboard's indicator is red at stages 0 and 1 and gold from stage 2.
            Paint(builder, stage >= 2 ? Gold : Red)
                .Box({0.1f, 0.3f, 0.04f}, 0.01f, At(right - 0.1f, 0.55f, back + 0.04f));
            break;
        case RoomId::Marketing:
            Shapes::Desk(builder, true, At(0.2f, 0, -0.2f));
            Shapes::Chair(builder, look.accent, At(0.2f, 0, -0.9f));
            // The stage picks the poster's colour directly, from Blue at stage 0 to Teal at stage
            // 3.
            Easel(builder, std::array{Blue, Gold, Purple, Teal}[stage],
                  At(left + 0.1f, 0, back - 0.4f).Turned(0, 20, 0));
            if (stage >= 1) {  // a billboard of the latest campaign, and a megaphone on a stand
                Paint(builder, Navy);
                for (float x : {-0.6f, 0.6f}) builder.Box({0.08f, 1.1f, 0.08f}, 0.02f, At(x - 0.2f, 0, back - 1.7f));
                Paint(builder, White).Box({1.5f, 0.8f, 0.08f}, 0.04f, At(-0.2f, 1.0f, back - 1.7f));
                // The index is the stage itself, not the stage minus one, so the first billboard,
                // at stage 1, is Gold.
                Paint(builder, std::array{Red, Gold, Teal, Purple}[stage])
                    .Box({1.3f, 0.6f, 0.04f}, 0.02f, At(-0.2f, 1.1f, back - 1.76f));
                Paint(builder, Navy).Cylinder(0.04f, 1.1f, 0, 6, At(right, 0, back - 1.2f));
                Paint(builder, White).Cone(0.08f, 0.26f, 0.45f, 10, At(right, 1.15f, back - 1.0f).Turned(-80, 0, 0));
            }
            if (stage >= 2) {  // a screen wall with the latest advert
                Paint(builder, Navy).Box({1.3f, 0.8f, 0.08f}, 0.03f, At(0.3f, 1.3f, size.y * 0.5f - 0.12f));
                Coat(builder, Palette::Screen).Box({1.18f, 0.68f, 0.02f}, 0, At(0.3f, 1.36f, size.y * 0.5f - 0.17f));
                // The scale acts along the sofa's own length before the turn, shortening it from
                // 1.5 to 1.2 without changing its depth or height.
                Sofa(builder, Teal, At(left + 0.3f, 0, -1.6f).Turned(0, 90, 0).Scaled({0.8f, 1, 1}));
            }
            if (stage == 3) {
                Coat(builder, Glow)
                    .Tube(0.4f, 0.34f, 0.06f, 16, At(-0.6f, 2.45f, size.y * 0.5f - 0.2f).Turned(-90, 0, 0));
                Paint(builder, Gold).Cylinder(0.12f, 0.3f, 0.03f, 8, At(right, 0.76f, -0.3f));
                Shapes::Plant(builder, At(right, 0, -1.7f));
            }
            break;
        case RoomId::Conveyor:
            Shapes::Desk(builder, true, At(0, 0, -0.3f));
            Shapes::Chair(builder, look.accent, At(0, 0, -1.0f));
            // The belt lies at 0.72, the height of the block drawn next, and the gate over it
            // starts at 0.82, the belt's top. Move the three together.
            Paint(builder, Belt).Box({0.9f, 0.1f, 0.3f}, 0.02f, At(left + 0.1f, 0.72f, back - 0.5f));  // a model line
            Paint(builder, Wall).Box({1.0f, 0.72f, 0.5f}, 0.04f, At(left + 0.1f, 0, back - 0.5f));
            Paint(builder, Gold).Box({0.1f, 0.35f, 0.4f}, 0.02f, At(left + 0.1f, 0.82f, back - 0.5f));
            Paint(builder, Blue).Box({1.2f, 0.8f, 0.03f}, 0.01f, At(0.5f, 1.1f, size.y * 0.5f - 0.08f));  // blueprint
            // A quarter turn makes the shelf's length run along the side wall.
            Shelf(builder, At(right, 0, back - 1.4f).Turned(0, -90, 0));
            break;
        case RoomId::Loader:
            Shapes::Desk(builder, true, At(0, 0, -0.3f));
            Shapes::Chair(builder, look.accent, At(0, 0, -1.0f));
            Shapes::Pallet(builder, {1.1f, 1.0f}, At(left + 0.1f, 0, back - 0.4f));
            // A pallet is 0.15 high, hence the y of both cartons. The second is turned 10 degrees
            // so that the pair looks stacked by hand.
            Shapes::Carton(builder, {0.5f, 0.4f, 0.45f}, At(left - 0.1f, 0.15f, back - 0.4f));
            Shapes::Carton(builder, {0.45f, 0.4f, 0.45f}, At(left + 0.35f, 0.15f, back - 0.35f).Turned(0, 10, 0));
            Paint(builder, Gold)
                .Box({0.7f, 0.5f, 0.04f}, 0.02f, At(right - 0.1f, 1.1f, size.y * 0.5f - 0.08f));  // key board
            Shelf(builder, At(right, 0, back - 1.4f).Turned(0, -90, 0));
            break;
        case RoomId::TruckParking:
            Shapes::Desk(builder, true, At(0, 0, -0.3f));
            Shapes::Chair(builder, look.accent, At(0, 0, -1.0f));
            Paint(builder, White).Box({1.3f, 0.9f, 0.04f}, 0.02f, At(-0.2f, 1.0f, size.y * 0.5f - 0.08f));  // route map
            // The routes lie 0.11 in from the back edge, in front of the map's face at 0.10, so
            // they are not buried in it.
            Paint(builder, Red).Box({0.9f, 0.05f, 0.02f}, 0, At(-0.3f, 1.5f, size.y * 0.5f - 0.11f).Turned(0, 0, 25));
            Paint(builder, Teal)
                .Box({0.8f, 0.05f, 0.02f}, 0, At(-0.1f, 1.35f, size.y * 0.5f - 0.11f).Turned(0, 0, -15));
            Paint(builder, Orange).Cone(0.16f, 0.03f, 0.45f, 8, At(left, 0, -1.4f));  // a traffic cone
            Cabinet(builder, Steel, 3, At(right, 0, back - 0.6f));
            break;
        case RoomId::Contracts:
            Shapes::Desk(builder, false, At(0, 0, -0.3f));
            Shapes::Chair(builder, look.accent, At(0, 0, -1.0f));
            Cabinet(builder, Steel, 4, At(left, 0, back - 0.2f));
            // Set 0.6 from its neighbour; with a width of 0.55 that leaves a gap of 0.05.
            Cabinet(builder, Steel, 4, At(left + 0.6f, 0, back - 0.2f));
            // The desk's top is at 0.75, so the stamp stands on it.
            Paint(builder, RedDark).Cylinder(0.08f, 0.18f, 0.02f, 8, At(0.45f, 0.75f, -0.45f));  // the stamp
            Shapes::Plant(builder, At(right, 0, back - 0.3f));
            break;
        case RoomId::BankInstant:
            Vault(builder, At(0.2f, 0, back - 0.1f));
            GoldBars(builder, 3, At(left + 0.1f, 0, -1.2f));
            CashStacks(builder, At(right - 0.2f, 0, -0.8f));
            break;
        case RoomId::BankBoost:
            ChartBoard(builder, At(0, 1.0f, size.y * 0.5f - 0.1f));
            Paint(builder, Navy).Cylinder(0.35f, 0.5f, 0.05f, 10, At(left + 0.2f, 0, -0.6f));  // a pedestal
            // The pedestal is 0.5 high, so the body and the fins start at that height. The nose is
            // 0.01 wider than the body to cover its end.
            Paint(builder, White).Capsule(0.18f, 0.8f, 10, At(left + 0.2f, 0.5f, -0.6f));      // and its rocket
            Paint(builder, Red).Cone(0.19f, 0.0f, 0.3f, 10, At(left + 0.2f, 1.2f, -0.6f));
            Paint(builder, Red);
            for (float x : {-0.18f, 0.18f}) builder.Box({0.06f, 0.3f, 0.2f}, 0.02f, At(left + 0.2f + x, 0.5f, -0.6f));
            CashStacks(builder, At(right - 0.2f, 0, -0.8f));
            break;
        case RoomId::None: break;
    }
}

}  // namespace

// Furnished relies on this too: a room for which it is false is built at stage 0 whatever stage is
// asked for. A room that gains stages in Props must be added here as well.
bool IsUpgradable(RoomId room) {
    return room == RoomId::PowerRoom || room == RoomId::Marketing;
}

namespace {

// The common path of Room and EmptyRoom. An empty `stage` means a room without props; floor,
// strip, sign and the worker's spots are made in either case.
Model Furnished(RoomId room, std::optional<int> stage, const glm::vec2& size) {
    const Look look = LookOf(room);
    MeshBuilder builder;
    Paint(builder, look.floor).Box({size.x - 0.1f, 0.03f, size.y - 0.1f}, 0.01f);
    // A strip along the open front edge, 0.005 higher than the floor so that the two surfaces do
    // not flicker through each other.
    Paint(builder, look.accent).Box({size.x - 0.1f, 0.035f, 0.12f}, 0, At(0, 0, -size.y * 0.5f + 0.12f));
    // Tests whether a stage was given, not its value, so stage 0 is furnished too.
    if (stage) Props(builder, room, IsUpgradable(room) ? *stage : 0, size);
    Sign(builder, look.icon, look.accent, size);
    Model model;
    model.body = builder.Build();
    // The three parts have empty meshes and only mark positions. They follow the room's size,
    // except for the desk spot, which stays at the fixed depth where Props puts the desks.
    model.Add(RoomPart::Desk, Mesh{}, {0, 0, -1.6f});  // behind the chair, clear of it
    model.Add(RoomPart::Shelf, Mesh{}, {size.x * 0.5f - 1.2f, 0, size.y * 0.5f - 1.8f});
    model.Add(RoomPart::Door, Mesh{}, {0, 0, -size.y * 0.5f + 0.3f});
    return model;
}

}  // namespace

Model Room(RoomId room, int stage, const glm::vec2& size) {
    return Furnished(room, stage, size);
}

// Passes no stage, which differs from stage 0: that would draw the first set of props.
Model EmptyRoom(RoomId room, const glm::vec2& size) {
    return Furnished(room, std::nullopt, size);
}

// Desk and chair form the body, while the manager, the box and the plus are separate parts so that
// each can be shown or hidden without rebuilding the rest.
Model ManagerSeat() {
    MeshBuilder desk;
    Shapes::Desk(desk, true);
    Shapes::Chair(desk, Navy, At(0, 0, -0.65f));
    Model model;
    model.body = desk.Build();
    MeshBuilder manager;
    People::SeatedPerson(manager, People::OfficeWorker(0), 0.46f, At(0, 0, -0.75f));
    // The manager's offset is already in the mesh, so the part sits at the origin. The box and the
    // plus are built around their own origin and are moved by the part's position instead.
    model.Add(ManagerSeatPart::Manager, manager.Build(), {0, 0, 0});
    MeshBuilder box;
    Paint(box, Green).Box({0.46f, 0.46f, 0.46f}, 0.1f);
    Paint(box, GreenDark).Box({0.5f, 0.06f, 0.5f}, 0.02f);
    // The box stands on the desk's top at 0.75 and is 0.46 high, so it ends at 1.21; the plus
    // floats just above it at 1.22.
    model.Add(ManagerSeatPart::CallBox, box.Build(), {-0.3f, 0.75f, 0});
    MeshBuilder plus;
    // Two crossed flat bars, so the plus lies on its back and reads from above.
    Paint(plus, White).Box({0.34f, 0.08f, 0.1f}, 0.02f).Box({0.1f, 0.08f, 0.34f}, 0.02f);
    model.Add(ManagerSeatPart::CallPlus, plus.Build(), {-0.3f, 1.22f, 0});
    return model;
}

}  // namespace Rooms
